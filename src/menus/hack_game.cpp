/*
 * Rewrites stored progress, then has the home screen read it again. The progress switches share
 * one path: store first, then RefreshHome, which redraws the home screen and, for a switch tied to
 * a sub-screen, that screen when it is open. Level changes go through UnlockUpTo, so that the
 * catalogue's flags follow the stored level. The skip setting, the overlay and the drag stay
 * outside that path and refresh nothing.
 */
#include "menus/hack_game.h"

#include <algorithm>
#include <limits>

#include "menus/panel_home_ui.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/os/device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "progress/custom_player_prefs.h"
#include "progress/game_manager.h"
#include "progress/levels.h"
#include "progress/variable_system.h"

namespace HackGameUI {

using Zenthar::CustomPlayerPrefs;
using Zenthar::KeyData;
using Zenthar::PanelHomeUI;
using Zenthar::VariableSystem;

namespace {

/// `value` + `amount`, held at the top of an int32 rather than wrapping.
int32_t Raised(int32_t value, int32_t amount) {
    // The sum is taken in 64 bits, since an int32 sum could overflow before the cap applies:
    // 2147483600 + 100 gives 2147483647. There is no lower bound; the callers add positive
    // constants.
    return static_cast<int32_t>(
        std::min<int64_t>(int64_t{value} + amount, std::numeric_limits<int32_t>::max()));
}

/// The home screen shows the stored numbers again, and so does `screen` when it is open over it.
void RefreshHome(platform::Ref<Zenthar::PanelBase> PanelHomeUI::*screen) {
    PanelHomeUI* home = PanelHomeUI::instance.get();
    if (!home) return;
    home->ConfigDataInHomeUI();
    // `screen` is a pointer to a member, so a caller can name a sub-screen without having the home
    // screen at hand; null means that no sub-screen is refreshed.
    Zenthar::PanelBase* open = screen ? (home->*screen).get() : nullptr;
    if (open && open->isShow) open->Show();
}

/// The unlocked level becomes `level`, the catalogue's flags follow it, and the level selection
/// shows it when open.
void UnlockUpTo(int32_t level) {
    // The level is stored before the flags are rebuilt, and both come before the refresh, so that
    // an open level selection redraws from the new values.
    Zenthar::Game_Manager::SetLevel(level);
    Zenthar::LevelConfig::_LevelConfig();
    RefreshHome(&PanelHomeUI::panelSelectLV);
}

}  // namespace

void HackGame::Show() {
    // Set without notifying, so that showing the stored value does not run the toggle's change
    // handlers.
    if (IsShowButtonSkip)
        IsShowButtonSkip->SetIsOnWithoutNotify(
            CustomPlayerPrefs::GetInt(KeyData::keyShowSkipButton) == 1);
    PanelBase::Show();
}

void HackGame::Hide() {
    PanelBase::Hide();
    CustomPlayerPrefs::SetInt(KeyData::keyHackClickLogo, 0);
    CustomPlayerPrefs::SetInt(KeyData::keyHackClickPlayer, 0);
}

void HackGame::Hint() {
    VariableSystem::SetHints(Raised(VariableSystem::Hints(), kHints));
    RefreshHome(nullptr);
}

void HackGame::Coin() {
    VariableSystem::AddCoins(kCoins);
    RefreshHome(nullptr);
}

void HackGame::Gem() {
    VariableSystem::SetGems(Raised(VariableSystem::Gems(), kGems));
    RefreshHome(nullptr);
}

void HackGame::OpenFullMap() {
    UnlockUpTo(std::min(kFullMapLevel, Zenthar::Levels::Count()));
}

void HackGame::FinishAchievement() {
    // The targets are read from the store rather than taken from the constants in Reset, and they
    // stay as they are.
    VariableSystem::SetDefeatGianted(VariableSystem::DefeatGiant());
    VariableSystem::SetRescurePrincessed(VariableSystem::RescurePrincess());
    VariableSystem::SetSlayDragoned(VariableSystem::SlayDragon());
    VariableSystem::SetSaveHostaged(VariableSystem::SaveHostage());
    VariableSystem::SetSpented(VariableSystem::Spent());
    RefreshHome(&PanelHomeUI::achievement);
}

void HackGame::NextDay() {
    // With the stored day equal to today, GiftDayReached holds through its first test, today >=
    // stored.
    VariableSystem::SetDateGift(platform::Device::DayOfYear());
    RefreshHome(&PanelHomeUI::dailyGift);
}

void HackGame::Reset() {
    // The flags are rebuilt with the level: flags left from the old progress would count a first
    // win of level 1 as a replay, which unlocks nothing.
    UnlockUpTo(1);
    VariableSystem::SetCoins(0);
    VariableSystem::SetGems(0);
    VariableSystem::SetHints(0);
    VariableSystem::SetDefeatGianted(0);
    VariableSystem::SetDefeatGiant(30);
    VariableSystem::SetRescurePrincessed(0);
    VariableSystem::SetRescurePrincess(5);
    VariableSystem::SetSlayDragoned(0);
    VariableSystem::SetSlayDragon(20);
    VariableSystem::SetSaveHostaged(0);
    VariableSystem::SetSaveHostage(3);
    VariableSystem::SetSpented(0);
    VariableSystem::SetSpent(2000);
    // Yesterday's number makes the gift due at once: on day 100 it stores 99, and 100 >= 99. On 1
    // January it stores 0, which passes as well.
    VariableSystem::SetDateGift(platform::Device::DayOfYear() - 1);
    VariableSystem::SetDate(1);
    RefreshHome(nullptr);
}

void HackGame::On_Click_ActiveDebug() {
    if (platform::GameObject* overlay = objDebug.get()) overlay->SetActive(!overlay->activeSelf());
}

void HackGame::ShowButtonSkip(bool isShowButotnSkip) {
    CustomPlayerPrefs::SetInt(KeyData::keyShowSkipButton, isShowButotnSkip ? 1 : 0);
}

void HackGame::OnDrag(const platform::PointerEvent& event) {
    const auto* rect = gameObject().GetComponent<platform::RectTransform>();
    const platform::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return;
    // Half the canvas size moves the origin from the centre to the bottom-left corner: on an 800 x
    // 600 canvas a pointer at the centre becomes (400, 300), and the panel lands at (60, -170).
    const platform::Vector2 pointer = canvas->FromScreen(event.position) + canvas->size() * 0.5f;
    tmp = {pointer.x - kDragHold.x, pointer.y - kDragHold.y, 0};
    transform().SetLocalPosition(tmp);
}

}  // namespace HackGameUI
