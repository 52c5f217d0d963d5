#include "board/player_properties.h"

#include <string>

#include "platform/core/instance.h"
#include "platform/render/text_mesh.h"

namespace Zenthar {

platform::Ref<PlayerProperties> PlayerProperties::instance;

void PlayerProperties::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PlayerProperties::SetAmount(int32_t value) {
    amount_ = value;
    if (txtamount) txtamount->SetText(std::to_string(value));
}

void PlayerProperties::ChangeHealth(int32_t HP, bool ix) {
    max = amount_ + HP;
    StartCoroutine(PlusHP(HP, ix));
}

platform::Coroutine PlayerProperties::PlusHP(int32_t HP, bool ix) {
    // 1 / HP in whole numbers: a second when HP is 1, else the next frame.
    const bool slow = HP == 1;
    while (ix ? amount_ < max : max < amount_) {
        SetAmount(amount_ + (ix ? 2 : -2));
        if (slow)
            co_await platform::WaitForSeconds(1);
        else
            co_await platform::NextFrame();
    }
}

}  // namespace Zenthar
