/*
 * Runs the promotion popup from slide-in to payout. Show takes the name and icon from
 * Tesk_PushMoreGames::current, then moves the popup to its place. A download tap pays the coins,
 * has Tesk_PushMoreGames record and open the link, and closes through the parent PanelPush, whose
 * OnClick_Exit calls Hide back here.
 */
#include "services/popup_push.h"

#include "economy/save_coin.h"
#include "platform/anim/tween.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/light_rays.h"
#include "progress/variable_system.h"
#include "services/panel_push.h"
#include "services/tesk_push_more_games.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

void SlideTo(platform::Transform& transform, platform::Vector3 place) {
    // A slide replaces one still running the other way.
    platform::Tween::KillAll(transform.gameObject());
    platform::Tween::LocalMove(transform, place, PopupPush::kSlideSeconds);
}

}  // namespace

platform::Ref<PopupPush> PopupPush::instance;

void PopupPush::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PopupPush::Update() {
    LightRays::Turn(light1.get(), light2.get());
}

void PopupPush::Show() {
    Tesk_PushMoreGames* promotion = Tesk_PushMoreGames::current.get();
    // Without a promotion the name is blanked and the icon keeps its picture.
    if (platform::Text* text = txtPush.get()) text->SetText(promotion ? promotion->nameGame : "");
    if (promotion) promotion->CreateIconPush(imgPush.get());
    PanelBase::Show();
    SlideTo(transform(), {0, 0, 0});
}

void PopupPush::Hide() {
    // Cleared before the slide starts, because _OnClickDownload tests this flag while the popup is
    // still on screen.
    isShow = false;
    // With a drop of 1200 the target is (0, -1200, 0); Show slides back to the origin.
    SlideTo(transform(), {0, -kHiddenDrop, 0});
}

void PopupPush::_OnClickDownload() {
    // A second tap while the popup slides away would pay the bonus twice.
    if (!isShow) return;
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButton();
    VariableSystem::AddCoins(coinBonus);
    if (SaveCoin* counter = Coin.get()) counter->InitCoin(coinBonus);
    if (Tesk_PushMoreGames* promotion = Tesk_PushMoreGames::current.get())
        promotion->OnDownloadedGame();
    if (PanelPush* panel = gameObject().GetComponentInParent<PanelPush>()) panel->OnClick_Exit();
}

void PopupPush::ShowImagePush() {
    if (platform::Image* icon = imgPush.get()) icon->gameObject().SetActive(true);
}

}  // namespace Zenthar
