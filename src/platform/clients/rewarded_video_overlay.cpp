/*
 * Builds a canvas of placeholder images and texts, then runs it as a small state machine on
 * remaining_. Create ties the close button to OnClick_Close, while Update counts remaining_ down
 * and, in the frame it reaches zero, swaps the texts and runs onEarned_. Closing early leaves the
 * reward callback uncalled and runs onClosed_ alone.
 */
#include "platform/clients/rewarded_video_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/clients/client_ui.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

using client_ui::Box;

constexpr Color kDim{0.03f, 0.03f, 0.06f, 0.94f};
constexpr Color kScreen{0.18f, 0.22f, 0.32f, 1};
constexpr Color kLight{0.92f, 0.92f, 0.95f, 1};
constexpr Color kDark{0.1f, 0.1f, 0.12f, 1};

std::string CountdownText(float remaining) {
    // Rounds up, so 4.2 seconds left reads "5" and 0.3 still reads "1".
    return std::to_string(static_cast<int>(std::ceil(remaining)));
}

}  // namespace

RewardedVideoOverlay* RewardedVideoOverlay::Create(std::function<void()> onEarned,
                                                   std::function<void()> onClosed) {
    Canvas* canvas = client_ui::CreateKeptCanvas("RewardedVideoOverlay", kSortingOrder);
    auto* overlay = canvas->gameObject().AddComponent<RewardedVideoOverlay>();
    overlay->onEarned_ = std::move(onEarned);
    overlay->onClosed_ = std::move(onClosed);

    Transform& root = canvas->transform();
    // The dark screen catches every tap, so nothing of the game behind it reacts.
    client_ui::AddImage("Dim", root, kDim, client_ui::Filling(), /*catchesTaps=*/true);
    Image* video = client_ui::AddImage("Video", root, kScreen,
                                       {.size = {960, 540}, .position = {0, 200}}, false);
    Text* label =
        client_ui::AddText("Label", video->transform(), "VIDEO", 120, kLight, client_ui::Filling());
    label->bold = true;
    // Update uses countdown_ and caption_ without a null check, so both must be set before its
    // first call.
    overlay->countdown_ = client_ui::AddText("Countdown", root, CountdownText(kSeconds), 160,
                                             kLight, {.size = {400, 220}, .position = {0, -250}});
    overlay->caption_ = client_ui::AddText("Caption", root, "Watch to the end to earn the reward",
                                           44, kLight, {.size = {1000, 90}, .position = {0, -420}});

    // Anchors and pivot at {1, 1} put the button's own corner on the screen's; the position then
    // moves it 40 units inward on both axes.
    const Box corner{.anchorMin = {1, 1},
                     .anchorMax = {1, 1},
                     .pivot = {1, 1},
                     .size = {140, 140},
                     .position = {-40, -40}};
    Image* close = client_ui::AddImage(kCloseButtonName, root, kLight, corner, true);
    client_ui::AddText("Text", close->transform(), "×", 100, kDark, client_ui::Filling());
    auto* button = close->gameObject().AddComponent<Button>();
    button->AddListener([overlay] { overlay->OnClick_Close(); });
    overlay->closeButton_ = button;
    return overlay;
}

// The overlay stays on screen after this: it still counts down and can be closed, but nobody is
// told.
void RewardedVideoOverlay::Detach() {
    onEarned_ = nullptr;
    onClosed_ = nullptr;
}

void RewardedVideoOverlay::Update() {
    // Zero is final: later frames stop here, so the reward is given once.
    if (earned()) return;
    // Held at zero: with 0.01 left and a step of 0.02, the result is 0, not -0.01.
    remaining_ = std::max(0.0f, remaining_ - Time::unscaledDeltaTime());
    if (!earned()) {
        countdown_->SetText(CountdownText(remaining_));
        return;
    }
    ShowEarned();
    if (onEarned_) onEarned_();
}

void RewardedVideoOverlay::ShowEarned() {
    countdown_->SetText("");
    caption_->SetText("Reward earned: close the video");
}

void RewardedVideoOverlay::OnClick_Close() {
    // Destroy only marks the object until the end of the frame, so a second click could still
    // arrive; it must not close twice.
    if (gameObject().isPendingDestroy()) return;
    // Moved to a local because Detach clears the member. It runs last, when the overlay is already
    // marked for removal.
    const auto closed = std::move(onClosed_);
    Detach();
    Destroy(&gameObject());
    if (closed) closed();
}

}  // namespace platform
