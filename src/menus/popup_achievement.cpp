/*
 * Drives five achievement rows from one table that pairs each row with its counters, steps and
 * words. OnLoad() writes the texts and bars, and CheckMission() sets which rows can be claimed.
 * Claim() pays a ready row, raises its target and reward, then runs both again so the row shows
 * its new goal. The row index ties the table, the finishMission array and the claim methods
 * together, so their orders must agree.
 */
#include "menus/popup_achievement.h"

#include <cstdint>
#include <string>

#include "economy/save_coin.h"
#include "localization/key.h"
#include "localization/localization_manager.h"
#include "menus/finish_mission.h"
#include "menus/popup_motion.h"
#include "platform/base/log.h"
#include "platform/core/instance.h"
#include "platform/text/case_mapping.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/utils.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

/// What makes one achievement: its stored counters, how far a claim moves its target and its
/// reward, and the two words around the target in its description.
struct Achievement {
    // Accessors rather than values: the table is a compile-time constant while the counters change
    // during play, so each use reads them afresh.
    int32_t (*progress)();
    int32_t (*target)();
    void (*setTarget)(int32_t);
    int32_t targetStep;
    int32_t rewardStep;
    Key before;
    Key after;
};

/// In the order of the rows.
constexpr Achievement kAchievements[PopupAchievement::kRows] = {
    {VariableSystem::DefeatGianted, VariableSystem::DefeatGiant, VariableSystem::SetDefeatGiant, 30,
     25, Key::DefeatBoss, Key::Time},
    {VariableSystem::SaveHostaged, VariableSystem::SaveHostage, VariableSystem::SetSaveHostage, 20,
     25, Key::SaveHos, Key::Time},
    {VariableSystem::RescurePrincessed, VariableSystem::RescurePrincess,
     VariableSystem::SetRescurePrincess, 5, 10, Key::RescurePrin, Key::Time},
    {VariableSystem::SlayDragoned, VariableSystem::SlayDragon, VariableSystem::SetSlayDragon, 3, 10,
     Key::KillDragons, Key::Time},
    {VariableSystem::Spented, VariableSystem::Spent, VariableSystem::SetSpent, 2000, 25, Key::Use,
     Key::GoldMoney},
};

/// The bar's value, 0 to 100. A target of 0 is reached from the start, so its bar shows full
/// rather than dividing by zero.
float BarValue(int32_t progress, int32_t target) {
    if (target == 0) return 100;
    // Divides as floats, since integer division would turn 100 / 30 into 3. A progress of 15
    // toward 30 gives about 50.
    return 100.0f / static_cast<float>(target) * static_cast<float>(progress);
}

/// The localized word in capitals.
std::string Word(const LocalizationManager& localization, Key key) {
    return platform::UpperCase(localization.GetLocalizedValue(key),
                               LocalizationManager::CurrentLocale());
}

}  // namespace

platform::Ref<PopupAchievement> PopupAchievement::instance;

void PopupAchievement::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PopupAchievement::Start() {
    CheckMission();
}

void PopupAchievement::Show() {
    // Rows are filled and their buttons set before the panel appears, so it does not open with old
    // values.
    OnLoad();
    CheckMission();
    PanelBase::Show();
    PopupMotion::SlideTo(transform(), -30);
}

void PopupAchievement::Hide() {
    // Only starts the slide; the base Hide() is not called, so this popup's own panel state is
    // left alone.
    PopupMotion::SlideTo(transform(), PopupMotion::kHiddenY);
}

void PopupAchievement::OnLoad() {
    for (size_t row = 0; row < kRows; ++row) {
        FinishMission* mission = finishMission[row].get();
        if (!mission) continue;
        const int32_t progress = kAchievements[row].progress();
        const int32_t target = kAchievements[row].target();
        if (mission->txtprocess)
            mission->txtprocess->SetText(std::to_string(progress) + "/" + std::to_string(target));
        if (mission->slider) mission->slider->SetValue(BarValue(progress, target));
    }
    SetLocallize();
}

void PopupAchievement::SetLocallize() {
    const LocalizationManager* localization = LocalizationManager::instance.get();
    // Without a manager the descriptions keep the text they have.
    if (!localization) return;
    for (size_t row = 0; row < kRows; ++row) {
        FinishMission* mission = finishMission[row].get();
        if (!mission || !mission->txtAmount) continue;
        const Achievement& achievement = kAchievements[row];
        mission->txtAmount->SetText(Word(*localization, achievement.before) + " " +
                                    std::to_string(achievement.target()) + " " +
                                    Word(*localization, achievement.after));
    }
}

void PopupAchievement::CheckMission() {
    // Equality is enough: 30 of 30 is ready. A target of 0 is ready from the start, matching its
    // full bar.
    for (size_t row = 0; row < kRows; ++row)
        if (FinishMission* mission = finishMission[row].get())
            mission->SetReady(kAchievements[row].progress() >= kAchievements[row].target());
}

void PopupAchievement::ClaimDefeatGiant() {
    // The number is the row in kAchievements; reordering the table means changing these claims as
    // well.
    Claim(0);
}

void PopupAchievement::ClaimSaveHostage() {
    Claim(1);
}

void PopupAchievement::ClaimRescurePrincess() {
    Claim(2);
}

void PopupAchievement::ClaimSlayDragon() {
    Claim(3);
}

void PopupAchievement::ClaimSpent() {
    Claim(4);
}

void PopupAchievement::Claim(size_t row) {
    FinishMission* mission = finishMission[row].get();
    // Relies on the state CheckMission() last gave the row, not on a new comparison of the
    // counters.
    if (!mission || !mission->IsReady()) {
        platform::Log::Info("Chua hoan thanh nhiem vu");
        return;
    }
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->Clam();
    const Achievement& achievement = kAchievements[row];
    // The reward lives only in its label; a label that is not a number pays nothing.
    const int32_t reward =
        mission->txtGift ? Core::Util::Utils::GetInt(mission->txtGift->text()) : 0;
    VariableSystem::SetCoins(VariableSystem::Coins() + reward);
    if (SaveCoin* coin = Coin.get()) coin->InitCoin(reward);
    // The progress is not reset. In the first row, 45 toward 30 becomes 45 toward 60; at 70 the
    // raised target is already met, so the row can be claimed again at once.
    achievement.setTarget(achievement.target() + achievement.targetStep);
    if (mission->txtGift)
        mission->txtGift->SetText(std::to_string(reward + achievement.rewardStep));
    // Both run after the target is raised, so the bar, the description and the button reflect the
    // new goal.
    OnLoad();
    CheckMission();
}

}  // namespace Zenthar
