#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"

namespace platform {
class TextMesh;
}

namespace Zenthar {

class PlayerAnimation;
class PlayerTranform;

/// The hero's power number, shown above his head; the first one created registers.
class PlayerProperties : public platform::Component {
public:
    static platform::Ref<PlayerProperties> instance;

    platform::Ref<platform::TextMesh> txtamount;
    /// The tower-mode mover, on tower boards only.
    platform::Ref<PlayerTranform> playerTranform;
    platform::Ref<PlayerAnimation> playAnim;
    /// Where the counting routine stops.
    int32_t max = 0;
    /// Not read.
    float speedPlus = 0;

    int32_t Amount() const { return amount_; }
    /// Also writes the number above the hero.
    void SetAmount(int32_t value);

    /// Counts the shown power by 2 toward `amount + HP`: up when `ix`, down otherwise.
    void ChangeHealth(int32_t HP, bool ix);

    void Awake() override;

private:
    platform::Coroutine PlusHP(int32_t HP, bool ix);

    int32_t amount_ = 0;
};

}  // namespace Zenthar
