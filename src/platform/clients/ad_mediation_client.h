#pragma once
#include <memory>
#include <string>

#include "platform/core/event.h"

namespace platform {

/// Why the mediation client could not show or load an advert.
struct AdError {
    int code = 0;
    std::string description;
};

/// The banner sizes a mediation client offers.
enum class BannerSize { Standard };

/// Where a banner stands on the screen, numbered as mediation clients number them.
enum class BannerPlacement { Top = 1, Bottom = 2 };

/// An ad-mediation client: rewarded videos shown on request and a banner. What happens to a
/// video or a banner is told by the events, always on the main thread.
class AdMediationClient {
public:
    /// The reward our own clients grant.
    static constexpr const char* kRewardName = "Reward";

    virtual ~AdMediationClient() = default;

    /// The client the game uses: a ScriptedAdClient until another is set.
    static AdMediationClient& Current();
    /// Uses `client` from now on; null puts a fresh ScriptedAdClient in its place.
    static void SetCurrent(std::unique_ptr<AdMediationClient> client);

    /// The device's advertiser identifier ("" where it has none).
    virtual std::string AdvertiserId() = 0;
    /// Checks that the client is set up to serve adverts, and logs what it finds.
    virtual void ValidateIntegration() = 0;
    /// Whether rewards are reported by the client itself rather than by a server call.
    virtual void SetClientSideCallbacks(bool enabled) = 0;
    /// The user the adverts are served to.
    virtual void SetUserId(const std::string& userId) = 0;
    /// Starts serving adverts for the application `appKey` names.
    virtual void Init(const std::string& appKey) = 0;
    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) = 0;

    /// Whether a rewarded video can be shown now.
    virtual bool IsRewardedVideoAvailable() = 0;
    /// Shows a rewarded video; the events below tell how it goes.
    virtual void ShowRewardedVideo() = 0;

    /// Loads a banner and shows it once loaded: bannerLoaded or bannerLoadFailed follows.
    virtual void LoadBanner(BannerSize size, BannerPlacement placement) = 0;
    /// Shows the loaded banner again after HideBanner.
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    /// Rewarded videos became available (true) or ran out (false).
    Event<bool> rewardedVideoAvailabilityChanged;
    Event<> rewardedVideoOpened;
    Event<> rewardedVideoClosed;
    Event<> rewardedVideoStarted;
    Event<> rewardedVideoEnded;
    /// The player earned the reward named.
    Event<const std::string&> rewardedVideoRewarded;
    Event<const AdError&> rewardedVideoShowFailed;
    /// The player tapped the video; carries the reward's name.
    Event<const std::string&> rewardedVideoClicked;

    Event<> bannerLoaded;
    Event<const AdError&> bannerLoadFailed;
    Event<> bannerClicked;
    /// A tap on the banner opened a screen over the game, and that screen closed.
    Event<> bannerScreenPresented;
    Event<> bannerScreenDismissed;
    /// A tap on the banner took the player out of the game.
    Event<> bannerLeftApplication;

protected:
    /// A video opened and started playing.
    void ReportVideoShown();
    /// The video played to its end and earned its reward.
    void ReportVideoEarned();
};

}  // namespace platform
