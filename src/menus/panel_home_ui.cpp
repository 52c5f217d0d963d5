/*
 * Runs the home screen: it fills in the level label, the notification dots, the coin counter and
 * the mode buttons, and leads to the sub-screens. ConfigDataInHomeUI does the refresh, once from
 * Start and again on each Show, so changes made in a sub-screen appear on return. Most sub-screens
 * open through the Open helper, which hides this panel before showing the next. Two outside
 * signals also redraw parts of it: a loaded list of promoted games changes the icon, and a
 * language change rewrites the level label.
 */
#include "menus/panel_home_ui.h"

#include <algorithm>
#include <string>

#include "economy/save_coin.h"
#include "localization/localization_manager.h"
#include "localization/notification_center.h"
#include "menus/daily_gift_day.h"
#include "menus/popup_loading_lv.h"
#include "platform/core/instance.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/idle_object_ui.h"
#include "presentation/light_rays.h"
#include "progress/game_manager.h"
#include "progress/levels.h"
#include "progress/variable_system.h"
#include "services/banner_position.h"
#include "services/tesk_interface.h"
#include "services/tesk_push_more_games.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
platform::Ref<PanelHomeUI> PanelHomeUI::instance;

void PanelHomeUI::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PanelHomeUI::Start() {
    // Asked for once directly, since a list that loaded before OnEnable subscribed would not
    // announce itself again for this panel.
    OnCbLoadMorgames();
    ConfigDataInHomeUI();
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->MusicHome();
    LevelConfig::_LevelConfig();
    if (Tesk_Interface* services = Tesk_Interface::current.get())
        services->LoadBanner(BannerPosition::BOTTOM);
    NotificationCenter::DefaultCenter().AddObserver(this, "ChangeLanguage");
}

void PanelHomeUI::Update() {
    LightRays::Turn(img.get(), nullptr);
}

void PanelHomeUI::OnEnable() {
    // Registered under this panel so that OnDisable can remove it by the same key; the callback
    // captures this and must not outlive the panel.
    Tesk_PushMoreGames::CbLoadMoregame.Add(*this, [this] { OnCbLoadMorgames(); });
}

void PanelHomeUI::OnDisable() {
    Tesk_PushMoreGames::CbLoadMoregame.Remove(*this);
}

void PanelHomeUI::Show() {
    PanelBase::Show();
    ConfigDataInHomeUI();
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButtonExit();
}

void PanelHomeUI::Hide() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButton();
    PanelBase::Hide();
}

void PanelHomeUI::ConfigDataInHomeUI() {
    ShowLevelCurrent();
    Noti_DailyGift();
    Noti_Achievement();
    if (SaveCoin* coin = Coin.get()) coin->InitCoin(0);
    ShowModes();
}

void PanelHomeUI::ShowModes() {
    for (size_t mode = 0; mode < btnMode.size(); ++mode) {
        // Without any frame sprites the button keeps the picture it has.
        if (platform::Button* button = btnMode[mode].get())
            if (auto* frame = button->GetComponent<platform::Image>();
                frame && !sprFrameMode.empty())
                frame->sprite = sprFrameMode[0];
        // Icons come in pairs, so modes 0, 1 and 2 read entries 0, 2 and 4. With only 4 entries,
        // mode 2 fails the bound check and keeps its icon.
        if (platform::Image* icon = imgMode[mode].get(); icon && 2 * mode < sprIconMode.size())
            icon->sprite = sprIconMode[2 * mode];
    }
}

namespace {

/// Shows or hides a button's dot and switches its pulse with it.
void ShowDot(platform::Button* button, platform::Image* dot, bool shown) {
    if (dot) dot->gameObject().SetActive(shown);
    // The dot is already switched by now, so a missing button costs only the pulse.
    if (!button) return;
    if (auto* pulse = button->GetComponent<IdleObjectUI>()) pulse->SetEnabled(shown);
}

/// Shows `panel` after the click (when `click`), hiding the home screen first.
void Open(PanelHomeUI& home, PanelBase* panel, bool click) {
    // Checked before anything is hidden, so a button whose screen is not set leaves the home
    // screen in place.
    if (!panel) return;
    if (click)
        if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButton();
    home.Hide();
    panel->Show();
}

}  // namespace

void PanelHomeUI::Noti_DailyGift() {
    if (!btnDaily) return;
    ShowDot(btnDaily.get(), imgNotiDaily.get(), DailyGiftDue());
}

void PanelHomeUI::Noti_Achievement() {
    // One pair out of the five is enough, and equality counts: 10 against 10 lights the dot, 9
    // against 10 does not.
    const bool claimable =
        VariableSystem::DefeatGianted() >= VariableSystem::DefeatGiant() ||
        VariableSystem::RescurePrincessed() >= VariableSystem::RescurePrincess() ||
        VariableSystem::SlayDragoned() >= VariableSystem::SlayDragon() ||
        VariableSystem::SaveHostaged() >= VariableSystem::SaveHostage() ||
        VariableSystem::Spented() >= VariableSystem::Spent();
    ShowDot(btnAchievement.get(), imgNotiAchievement.get(), claimable);
}

void PanelHomeUI::OnCbLoadMorgames() {
    if (Tesk_PushMoreGames* more = Tesk_PushMoreGames::current.get())
        if (imgIconGame) more->RandomIconMoregame(imgIconGame.get());
}

void PanelHomeUI::_OnClickMoregames() {
    if (Tesk_PushMoreGames* more = Tesk_PushMoreGames::current.get()) more->OnClickMoreGame();
}

bool PanelHomeUI::OnNotification(const Notification& notification) {
    // Other notifications are reported as not handled.
    if (notification.name != "ChangeLanguage") return false;
    ShowLevelCurrent();
    return true;
}

void PanelHomeUI::ShowLevelCurrent() {
    const LocalizationManager* localization = LocalizationManager::instance.get();
    if (!txtLevelCurrent || !localization) return;
    // Past the catalogue's end the label stays on the last level: level 51 of 50 shows as 50.
    const int32_t shown = std::min(Game_Manager::GetLevel(), Levels::Count());
    txtLevelCurrent->SetText(localization->GetLocalizedValue(Key::Level) + " " +
                             std::to_string(shown));
}

void PanelHomeUI::OnClick_Start() {
    Hide();
    if (PopupLoadingLV* loading = popupLoadingLV.get()) loading->LoadButton();
}

void PanelHomeUI::OnClick_SelectLV() {
    Open(*this, panelSelectLV.get(), true);
}

void PanelHomeUI::OnClick_Setting() {
    Open(*this, panelSetting.get(), true);
}

void PanelHomeUI::OnClick_DailyGift() {
    Open(*this, dailyGift.get(), true);
}

void PanelHomeUI::OnClick_Achievement() {
    Open(*this, achievement.get(), true);
}

void PanelHomeUI::OnClick_ShopWeaponHero() {
    Open(*this, panelChoseWeaponHero.get(), false);
}

void PanelHomeUI::ShowPanelCommingSoon() {
    if (PanelBase* soon = panelCommingSoon.get()) soon->Show();
}

void PanelHomeUI::OnClick_Fort() {
    Hide();
}

void PanelHomeUI::ShowHackGame() {
    if (PanelBase* hack = panelHackGame.get()) hack->Show();
}

}  // namespace Zenthar
