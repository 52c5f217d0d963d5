#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Text;
}

namespace HackGameUI {

/// The developer panel's debug overlay: the frames drawn per second, counted over half a second
/// of unscaled time while the overlay shows.
class FrameRateOverlay : public platform::Component {
public:
    static constexpr float kSampleSeconds = 0.5f;

    /// Shows "<N> fps".
    platform::Ref<platform::Text> txtFrameRate;

    void OnEnable() override;
    void Update() override;

private:
    int32_t frames_ = 0;
    float seconds_ = 0;
};

}  // namespace HackGameUI
