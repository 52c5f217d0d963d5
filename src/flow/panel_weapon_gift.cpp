/*
 * Offers one weapon the player does not own and gives it either at once or after a reward video.
 * The win screen decides when the panel opens from the number of first completions, whereas this
 * panel decides the terms from the level number. Show draws the index into randomWeapon, and
 * SET_Weapon later gives that same index, so it must not change while the panel is open.
 */
#include "flow/panel_weapon_gift.h"

#include "flow/end_screen.h"
#include "flow/no_net_work.h"
#include "flow/panel_win.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "presentation/light_rays.h"
#include "progress/variable_system.h"
#include "progress/weapons.h"
#include "services/tesk_interface.h"
#include "services/while_alive.h"
#include "sound/sound_music_manager.h"
#include "telemetry/log_manager.h"

namespace Zenthar {
namespace {

bool IsVideoLevel(int level) {
    // Levels 10 and 20 qualify, while 15 does not.
    return level % PanelWeaponGift::kVideoLevels == 0;
}

}  // namespace

void PanelWeaponGift::Update() {
    LightRays::Turn(light1.get(), light2.get());
}

void PanelWeaponGift::Show() {
    // Draws again until the index is not owned, so it ends only if such a weapon exists.
    // PanelWin::OfferWeapon checks this before it schedules the panel.
    do {
        randomWeapon = platform::Random::Range(0, Weapons::Count());
    } while (Weapons::IsBought(randomWeapon));
    const int level = EndScreen::CurrentLevel();
    // The picture list may be shorter than the catalogue; a weapon beyond its end is offered
    // without a picture.
    platform::Image* picture = randomWeapon < static_cast<int32_t>(listImageWeapon.size())
                                   ? listImageWeapon[randomWeapon].get()
                                   : nullptr;
    if (level == kFreeLevel) {
        ShowPicture(picture);
    } else if (IsVideoLevel(level)) {
        ShowPicture(imgADS.get());
        ShowPicture(picture);
    }
    platform::Log::Info("eandom weapon: {}", randomWeapon);
    PanelBase::Show();
}

void PanelWeaponGift::ShowPicture(platform::Image* picture) {
    if (picture) picture->gameObject().SetActive(true);
}

void PanelWeaponGift::OnClickGet() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButton();
    const int level = EndScreen::CurrentLevel();
    if (level == kFreeLevel) {
        SET_Weapon();
    } else if (IsVideoLevel(level)) {
        WatchForWeapon(level);
    }
}

void PanelWeaponGift::WatchForWeapon(int level) {
    if (NoNetWork::ShowIfUnreachable()) return;
    if (Tesk_Interface* services = Tesk_Interface::current.get())
        services->ShowRewardAds(WhileAlive(this, &PanelWeaponGift::SET_Weapon), "reward_GetSkill_",
                                level);
    VeloNetWork::LogManager::LogAds(VeloNetWork::AdsType::RewardedVideo, "GetWeapon", level);
}

void PanelWeaponGift::DontGetWeapon() {
    Hide();
}

void PanelWeaponGift::SET_Weapon() {
    Weapons::SetIsBought(randomWeapon, true);
    Weapons::SetIsUsing(randomWeapon);
    // The name must be stored before GetWeapon runs, because arming the hero reads it back from
    // VariableSystem.
    VariableSystem::Set_Wepon(Weapons::GetNameWeapon(randomWeapon));
    if (panelWin) panelWin->GetWeapon(true, 0);
    Hide();
}

}  // namespace Zenthar
