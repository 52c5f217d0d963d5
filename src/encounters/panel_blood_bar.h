#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Image;
class Slider;
struct Sprite;
class Text;
}  // namespace platform

namespace Zenthar {

/// The health bars of a duel: the hero's and his opponent's power, each on a bar with its
/// portrait. Both bars drain by the weaker side's power over 1.5 s, so the weaker bar runs empty.
class PanelBloodBar : public PanelBase {
public:
    /// The first one to wake.
    static platform::Ref<PanelBloodBar> instance;

    platform::Ref<platform::Text> txtHero, txtBoss;
    platform::Ref<platform::Slider> sliderHero, sliderBoss;
    platform::Ref<platform::Image> imgHero, imgBoss;
    int32_t healthBoss = 0;
    int32_t healthHero = 0;
    /// Scene data only; nothing reads them.
    float speed_Change = 0, speed_Change_1 = 0, speed_Change_2 = 0;

    void Awake() override;
    void Update() override;
    /// Shows the bars, reading both sides' powers and portraits. A level's first duel shows
    /// them once; a duel that leaves a second boss standing hides them, and the next one reads
    /// its own sides.
    void Show() override;
    /// Both bars start losing the smaller of the two powers over 1.5 s.
    void SliderBooldBar();
    /// Starts draining `slider` and `label` from `current` by `HP_Lost` over `duration` seconds,
    /// in steps of 2 above 100 and of 1 otherwise; with nothing to drain (no loss, a loss smaller
    /// than a step, or a bar at 0) the bar takes its end value at once.
    void Change(platform::Slider& slider, platform::Text& label, int32_t current, int32_t HP_Lost,
                float duration);

private:
    /// One bar's drain under way.
    struct Drain {
        platform::Ref<platform::Slider> slider;
        platform::Ref<platform::Text> label;
        int32_t top = 0;
        int32_t target = 0;
        int32_t step = 1;
        float interval = 0;
        float elapsed = 0;
    };

    /// Reads the two sides: the hero, and the first boss or giant still standing.
    void ReadSides();
    /// The opponent's side reads `health` and shows `portrait`.
    void ReadFoe(int32_t health, const std::shared_ptr<const platform::Sprite>& portrait);
    /// The bar at `health` of `top`, its label showing `health`.
    static void ShowHealth(platform::Slider& slider, platform::Text& label, int32_t health,
                           int32_t top);
    static void Advance(Drain& drain, float seconds);

    std::vector<Drain> drains_;
};

}  // namespace Zenthar
