#pragma once
#include "platform/clients/ad_mediation_client.h"
#include "platform/core/ref.h"

namespace platform {

class GameObject;
class RewardedVideoOverlay;

/// The windowed game's mediation client: every video is available and plays as a full-screen
/// overlay with a countdown (opened, started; at the end of the countdown ended, rewarded; closed
/// when the player closes it); the banner is a strip drawn by the game itself.
class DesktopAdClient : public AdMediationClient {
public:
    DesktopAdClient() = default;
    /// Takes the overlay and the strip away with it.
    ~DesktopAdClient() override;

    /// The video now showing, or null.
    RewardedVideoOverlay* overlay() const { return overlay_.get(); }
    /// The banner strip's root, or null before a banner has loaded.
    GameObject* banner() const { return banner_.get(); }

    std::string AdvertiserId() override { return ""; }
    void ValidateIntegration() override;
    void SetClientSideCallbacks(bool /*enabled*/) override {}
    void SetUserId(const std::string& /*userId*/) override {}
    void Init(const std::string& /*appKey*/) override {}
    void OnApplicationPause(bool /*paused*/) override {}
    bool IsRewardedVideoAvailable() override { return true; }
    /// Shows the overlay; a request while it shows changes nothing.
    void ShowRewardedVideo() override;
    /// Builds the strip at `placement` (in place of any earlier one); it loads at once.
    void LoadBanner(BannerSize size, BannerPlacement placement) override;
    void DisplayBanner() override;
    void HideBanner() override;

private:
    Ref<RewardedVideoOverlay> overlay_;
    Ref<GameObject> banner_;
};

}  // namespace platform
