#include "menus/panel_home_ui.h"

#include <algorithm>
#include <string>

#include "economy/save_coin.h"
#include "localization/localization_manager.h"
#include "localization/notification_center.h"
#include "menus/popup_loading_lv.h"
#include "platform/core/instance.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/light_rays.h"
#include "progress/game_manager.h"
#include "progress/levels.h"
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
    if (SaveCoin* coin = Coin.get()) coin->InitCoin(0);
}

void PanelHomeUI::OnCbLoadMorgames() {
    if (Tesk_PushMoreGames* more = Tesk_PushMoreGames::current.get())
        if (imgIconGame) more->RandomIconMoregame(imgIconGame.get());
}

void PanelHomeUI::_OnClickMoregames() {
    if (Tesk_PushMoreGames* more = Tesk_PushMoreGames::current.get()) more->OnClickMoreGame();
}

bool PanelHomeUI::OnNotification(const Notification& notification) {
    if (notification.name != "ChangeLanguage") return false;
    ShowLevelCurrent();
    return true;
}

void PanelHomeUI::ShowLevelCurrent() {
    const LocalizationManager* localization = LocalizationManager::instance.get();
    if (!txtLevelCurrent || !localization) return;
    const int32_t shown = std::min(Game_Manager::GetLevel(), Levels::Count());
    txtLevelCurrent->SetText(localization->GetLocalizedValue(Key::Level) + " " +
                             std::to_string(shown));
}

void PanelHomeUI::OnClick_Start() {
    Hide();
    if (PopupLoadingLV* loading = popupLoadingLV.get()) loading->LoadButton();
}

}  // namespace Zenthar
