/*
 * Rolls the hero's power toward a target in steps of 2, mostly one step a frame, and rewrites the
 * number over his head at each step.
 */
#include "board/player_properties.h"

#include "board/power_label.h"
#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<PlayerProperties> PlayerProperties::instance;

void PlayerProperties::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PlayerProperties::SetAmount(int32_t value) {
    amount_ = value;
    if (txtamount) ShowPower(*txtamount, value);
}

void PlayerProperties::ChangeHealth(int32_t HP, bool ix) {
    max = amount_ + HP;
    StartCoroutine(PlusHP(HP, ix));
}

// The sign of `HP` must agree with `ix`: from 10, an `HP` of -4 counts down through 8 to 6, while
// a positive one with `ix` false changes nothing.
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
