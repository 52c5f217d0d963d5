#pragma once
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "services/banner_position.h"

namespace platform {
struct AdError;
}

namespace Zenthar {

/// The wrapper of the ad-mediation client: starts it, shows rewarded videos and the banner, and
/// passes the application's pause and resume on. The game reaches it through `Current`.
class Tesk_Ads : public platform::Component {
public:
    /// The most recently created instance.
    static platform::Ref<Tesk_Ads> Current;

    /// The client reported the rewarded event for the video now showing.
    bool isWatchedVideo = false;
    /// What runs when a rewarded video closes after being earned; replaced on every show.
    std::function<void()> RewardedCompleteCallback;
    /// A banner has finished loading.
    bool isLoadedBanner = false;

    /// Shows a rewarded video with `callback` as its reward; without a video available the
    /// request is logged and `callback` dropped.
    void ShowRewardedVideo(std::function<void()> callback);
    /// Loads a standard banner at `position`; a value that is neither TOP nor BOTTOM is ignored.
    void LoadBanner(BannerPosition position);
    /// Displays the banner if one has loaded, else loads one at the bottom.
    void ShowBanner();
    void DestroyBanner();

    void Awake() override;
    /// Starts the mediation client with the build's key and user, listens to its events and
    /// loads a bottom banner.
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void Subscribe();
    void OnRewardedVideoAdRewarded(const std::string& reward);
    void OnRewardedVideoAdClosed();
    void OnBannerAdLoaded();
};

}  // namespace Zenthar
