/*
 * Shows both sides' powers before a duel and then drains their bars together. Show reads the
 * powers and portraits, SliderBooldBar turns them into one Drain for each bar, and Update advances
 * these by the frame time. What a bar shows is worked out from the total time elapsed, so a slow
 * frame skips steps without making the drain longer.
 */
#include "encounters/panel_blood_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/player_manager.h"
#include "board/player_properties.h"
#include "encounters/boss_action_normal_mode.h"
#include "encounters/boss_manager.h"
#include "encounters/boss_properties.h"
#include "encounters/buyon_action_normal_mode.h"
#include "encounters/buyon_manager.h"
#include "encounters/buyon_properties.h"
#include "encounters/enemy_manager.h"
#include "platform/core/instance.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Zenthar {
namespace {

constexpr float kDrainSeconds = 1.5f;
/// Above this power a bar drains 2 at a time.
constexpr int32_t kFineDrainTop = 100;
/// No power above this shows on a bar while it drains.
constexpr int32_t kHighestShown = 10000;

/// The first entry of `list` still standing, or null.
template <class Manager>
Manager* First(const std::vector<platform::Ref<Manager>>& list) {
    return list.empty() ? nullptr : list.front().get();
}

}  // namespace

platform::Ref<PanelBloodBar> PanelBloodBar::instance;

void PanelBloodBar::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PanelBloodBar::Show() {
    PanelBase::Show();
    // A drain left from an earlier duel ended when its bars were hidden.
    drains_.clear();
    ReadSides();
}

void PanelBloodBar::ReadSides() {
    // Without a hero, healthHero keeps its earlier value and is still written to the label.
    if (const PlayerManager* hero = PlayerManager::instance.get()) {
        if (hero->playerProperties) healthHero = hero->playerProperties->Amount();
        if (imgHero && hero->sprHero) imgHero->sprite = hero->sprHero;
    }
    if (txtHero) txtHero->SetText(std::to_string(healthHero));
    const EnemyManager* enemies = EnemyManager::instance.get();
    if (!enemies) return;
    BossManager* boss = BossProperties::instance ? First(enemies->listBoss) : nullptr;
    if (boss && boss->bossProperties && boss->bossAction_NomalMode)
        ReadFoe(boss->bossProperties->Amount(), boss->bossAction_NomalMode->sprBoss);
    // The giant is read after the boss, so where both stand its power and portrait replace the
    // boss's.
    BuyonManager* giant = BuyonProperties::instance ? First(enemies->listBuyon) : nullptr;
    if (giant && giant->buyonProperties && giant->buyonAction_NormalMode)
        ReadFoe(giant->buyonProperties->Amount(), giant->buyonAction_NormalMode->sprbuyon);
}

void PanelBloodBar::ReadFoe(int32_t health,
                            const std::shared_ptr<const platform::Sprite>& portrait) {
    healthBoss = health;
    if (txtBoss) txtBoss->SetText(std::to_string(healthBoss));
    if (imgBoss && portrait) {
        imgBoss->sprite = portrait;
        imgBoss->SetNativeSize();
    }
}

void PanelBloodBar::SliderBooldBar() {
    // With the hero at 120 and the boss at 80 both lose 80, ending at 40 and 0.
    const int32_t lost = std::min(healthBoss, healthHero);
    drains_.clear();
    if (sliderHero && txtHero) Change(*sliderHero, *txtHero, healthHero, lost, kDrainSeconds);
    if (sliderBoss && txtBoss) Change(*sliderBoss, *txtBoss, healthBoss, lost, kDrainSeconds);
}

void PanelBloodBar::Change(platform::Slider& slider, platform::Text& label, int32_t current,
                           int32_t HP_Lost, float duration) {
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs its bounds in
    // order.
    Drain drain{&slider, &label, current, std::clamp(current - HP_Lost, 0, std::max(current, 0))};
    drain.step = current > kFineDrainTop ? 2 : 1;
    // Whole steps only: a loss of 80 from 120 makes 40 steps of 2, one every 0.0375 s. A loss of 1
    // from 150 makes none, so the bar jumps to 149.
    const int32_t steps = HP_Lost / drain.step;
    if (steps <= 0 || current <= 0) {
        ShowHealth(slider, label, drain.target, current);
        return;
    }
    drain.interval = duration / static_cast<float>(steps);
    Advance(drain, 0);
    drains_.push_back(drain);
}

void PanelBloodBar::Update() {
    // A finished drain stays in the list and keeps its bar at the target until drains_ is next
    // cleared.
    for (Drain& drain : drains_) Advance(drain, platform::Time::deltaTime());
}

void PanelBloodBar::Advance(Drain& drain, float seconds) {
    drain.elapsed += seconds;
    if (!drain.slider || !drain.label) return;
    // One step at the start and one more after every interval, down to the target.
    const auto taken = static_cast<int64_t>(std::floor(drain.elapsed / drain.interval)) + 1;
    // Draining from 120 to 40, 0.76 s gives 21 steps taken and shows 78. The target outranks the
    // cap, so a bar that ends at 12000 shows 12000. The sum is 64-bit because the step count goes
    // on growing after the target is reached.
    const int64_t health = std::max<int64_t>(
        drain.target, std::min<int64_t>(int64_t{drain.top} - taken * drain.step, kHighestShown));
    ShowHealth(*drain.slider, *drain.label, static_cast<int32_t>(health), drain.top);
}

void PanelBloodBar::ShowHealth(platform::Slider& slider, platform::Text& label, int32_t health,
                               int32_t top) {
    // A top of 0 gives an empty bar instead of a division by zero.
    slider.SetValue(top > 0 ? static_cast<float>(health) / static_cast<float>(top) : 0);
    label.SetText(std::to_string(health));
}

}  // namespace Zenthar
