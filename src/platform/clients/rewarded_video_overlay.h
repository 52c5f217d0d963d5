#pragma once
#include <functional>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {

class Button;
class Text;

/// The desktop's rewarded video: a dark screen over everything with a placeholder picture, a
/// countdown and a close button. The countdown runs on unscaled time, so a game that paused its
/// time still sees the video end. Closing before the countdown ends earns nothing.
class RewardedVideoOverlay : public Component {
public:
    /// How long the video plays, in seconds.
    static constexpr float kSeconds = 5;
    /// Above every canvas the game draws.
    static constexpr int kSortingOrder = 1 << 24;
    /// The close button's object name.
    static constexpr const char* kCloseButtonName = "RewardedVideoOverlay.OnClick_Close";

    /// Builds the overlay, kept across scene changes. `onEarned` runs when the countdown ends,
    /// `onClosed` when the player closes it (the overlay then removes itself).
    static RewardedVideoOverlay* Create(std::function<void()> onEarned,
                                        std::function<void()> onClosed);

    /// Seconds left on the countdown.
    float remaining() const { return remaining_; }
    /// The countdown has run out.
    bool earned() const { return remaining_ <= 0; }
    Button* closeButton() const { return closeButton_.get(); }

    /// Forgets both callbacks: whoever gave them is going away.
    void Detach();

    void Update() override;

private:
    void OnClick_Close();
    void ShowEarned();

    float remaining_ = kSeconds;
    std::function<void()> onEarned_;
    std::function<void()> onClosed_;
    Ref<Text> countdown_;
    Ref<Text> caption_;
    Ref<Button> closeButton_;
};

}  // namespace platform
