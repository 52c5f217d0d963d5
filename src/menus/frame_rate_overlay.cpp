/*
 * Gathers frames and unscaled seconds, then divides by the time really gathered rather than the
 * nominal half second: 31 frames in 0.52 s give 59.6, shown as 60 fps.
 */
#include "menus/frame_rate_overlay.h"

#include <cmath>
#include <string>

#include "platform/core/time.h"
#include "platform/ui/text.h"

namespace HackGameUI {

void FrameRateOverlay::OnEnable() {
    frames_ = 0;
    seconds_ = 0;
}

void FrameRateOverlay::Update() {
    ++frames_;
    seconds_ += platform::Time::unscaledDeltaTime();
    if (seconds_ < kSampleSeconds) return;
    const long perSecond = std::lround(static_cast<float>(frames_) / seconds_);
    if (txtFrameRate) txtFrameRate->SetText(std::to_string(perSecond) + " fps");
    frames_ = 0;
    seconds_ = 0;
}

}  // namespace HackGameUI
