#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Text;
}

namespace Zenthar {

/// A coin counter: shows the coin balance, counting up to it after a payment.
class SaveCoin : public platform::Component {
public:
    /// The first counter created (a removed one counts as absent).
    static platform::Ref<SaveCoin> instance;

    /// Shows the balance.
    platform::Ref<platform::Text> txtCoin;

    void Awake() override;

    /// Refreshes the counter. With `Plus` ≠ 0 the caller has already added `Plus` to the balance
    /// and the counter counts up from the old balance; with 0 it counts up from 0.
    void InitCoin(int32_t Plus);

    /// The number the counter shows now.
    int64_t Shown() const { return shown_; }

private:
    platform::Coroutine PlusCoin(int32_t plus);
    platform::Coroutine increaseCoin();
    void SetShown(int64_t value);

    int64_t shown_ = 0;
    platform::RoutineHandle counting_;
};

}  // namespace Zenthar
