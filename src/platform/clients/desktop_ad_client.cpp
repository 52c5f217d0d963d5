/*
 * Plays adverts inside the game: it creates the overlay or strip, keeps a reference to it and
 * turns what happens into the base class's events. At most one of each is tracked at a time.
 */
#include "platform/clients/desktop_ad_client.h"

#include "platform/base/log.h"
#include "platform/clients/banner_strip.h"
#include "platform/clients/rewarded_video_overlay.h"
#include "platform/core/game_object.h"

namespace platform {

DesktopAdClient::~DesktopAdClient() {
    // The overlay's callbacks capture this client, so it is detached before being destroyed.
    if (RewardedVideoOverlay* showing = overlay_.get()) {
        showing->Detach();
        Destroy(&showing->gameObject());
    }
    if (GameObject* strip = banner_.get()) Destroy(strip);
}

void DesktopAdClient::ValidateIntegration() {
    Log::Info("Desktop adverts: rewarded videos and the banner are drawn by the game");
}

void DesktopAdClient::ShowRewardedVideo() {
    if (overlay_) return;
    overlay_ = RewardedVideoOverlay::Create([this] { ReportVideoEarned(); },
                                            [this] { rewardedVideoClosed.Invoke(); });
    // Reported once overlay_ is set, so handlers of the opened event already find the video
    // through overlay().
    ReportVideoShown();
}

void DesktopAdClient::LoadBanner(BannerSize /*size*/, BannerPlacement placement) {
    // Without this the earlier strip would stay on screen with nothing here pointing to it.
    if (GameObject* earlier = banner_.get()) Destroy(earlier);
    banner_ = BannerStrip::Create(placement);
    bannerLoaded.Invoke();
}

void DesktopAdClient::DisplayBanner() {
    // Does nothing until a banner has loaded.
    if (GameObject* strip = banner_.get()) strip->SetActive(true);
}

void DesktopAdClient::HideBanner() {
    if (GameObject* strip = banner_.get()) strip->SetActive(false);
}

}  // namespace platform
