#pragma once
#include <cstdint>
#include <optional>

#include "platform/anim/tween.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace Zenthar {

/// The coin shower after a payment: for 2 s, eleven coins fly from the reward into the coin
/// frame while the balance beside it counts up to the new one, under two turning rays.
class PanelAddCoin : public PanelBase {
public:
    /// Seconds the shower stays.
    static constexpr float kShowSeconds = 2;
    /// Seconds between two coins.
    static constexpr float kCoinInterval = 0.1f;

    /// The turning rays.
    platform::Ref<platform::Image> light1, light2;
    /// Where the coins fly to (its origin) and where they set off from.
    platform::Ref<platform::RectTransform> parent;
    platform::Ref<platform::RectTransform> imgCoinParent;
    /// The coin frame, which pulses while coins are coming.
    platform::Ref<platform::Image> FrameCoin;
    /// The coin picture copied for each flying coin, and the latest copy.
    platform::Ref<platform::Image> imgCoin;
    platform::Ref<platform::Image> imgCoinINI;
    /// Coins let out in this shower.
    int i = 0;
    /// How fast a coin flies, in canvas units per second.
    float speed = 1500;
    /// The balance counting up.
    platform::Ref<platform::Text> txtCoin;
    /// The payer's reward text ("+100"); the shower counts that many coins up.
    platform::Ref<platform::Text> txtCoinGift;

    void Update() override;

    /// Starts the shower for the reward the caller has already paid; hides 2 s later.
    void Show() override;

private:
    platform::Coroutine SpawnCoins();
    platform::Coroutine Fly(platform::Ref<platform::Image> coin);
    platform::Coroutine CountUp(int64_t from, int reward);
    /// A new copy of the coin picture at the start of the flight.
    platform::Image* CopyCoin();
    void StartFrameTween();
    void PauseFrameTween();

    std::optional<platform::Tween> frameTween_;
    platform::RoutineHandle spawning_, counting_;
};

}  // namespace Zenthar
