/*
 * Drives the ad mediation client and turns its events into two flags, isWatchedVideo and
 * isLoadedBanner. Start configures the client, subscribes and requests the first banner. A reward
 * takes three steps: ShowRewardedVideo stores the callback, the rewarded event sets
 * isWatchedVideo, and the closed event runs the callback if that flag is set. The bannerLoaded
 * event sets isLoadedBanner, after which ShowBanner displays instead of loading.
 */
#include "services/tesk_ads.h"

#include "platform/base/log.h"
#include "platform/clients/ad_mediation_client.h"
#include "services/while_alive.h"
#include "telemetry/service_settings.h"

namespace Zenthar {
namespace {

platform::AdMediationClient& Client() {
    return platform::AdMediationClient::Current();
}

/// A listener that only writes `line` to the developer log.
std::function<void()> LogLine(const char* line) {
    // Captures the pointer and not a copy of the text, so `line` must live as long as the
    // listener; the string literals passed below do.
    return [line] { platform::Log::Info("{}", line); };
}

}  // namespace

platform::Ref<Tesk_Ads> Tesk_Ads::Current;

void Tesk_Ads::Awake() {
    // Overwrites without a check, unlike Tesk_Interface, which keeps its first instance.
    Current = this;
}

void Tesk_Ads::Start() {
    platform::AdMediationClient& client = Client();
    client.AdvertiserId();
    client.ValidateIntegration();
    client.SetClientSideCallbacks(true);
    const auto& settings = VeloNetWork::ServiceSettings::Current();
    client.SetUserId(settings.adUserId);
    client.Init(settings.adAppKey);
    Subscribe();
    // Comes after Subscribe so that OnBannerAdLoaded is already listening when this banner
    // arrives.
    LoadBanner(BannerPosition::BOTTOM);
}

void Tesk_Ads::Subscribe() {
    platform::AdMediationClient& client = Client();
    client.rewardedVideoAvailabilityChanged.AddListener([](bool available) {
        platform::Log::Info("Rewarded video availability changed: {}", available);
    });
    client.rewardedVideoOpened.AddListener(LogLine("Rewarded video opened"));
    client.rewardedVideoClosed.AddListener(WhileAlive(this, &Tesk_Ads::OnRewardedVideoAdClosed));
    client.rewardedVideoStarted.AddListener(LogLine("Rewarded video started"));
    client.rewardedVideoEnded.AddListener(LogLine("Rewarded video ended"));
    client.rewardedVideoRewarded.AddListener(
        WhileAlive(this, &Tesk_Ads::OnRewardedVideoAdRewarded));
    client.rewardedVideoShowFailed.AddListener([](const platform::AdError& error) {
        platform::Log::Warning("Rewarded video show failed, code: {}, description: {}", error.code,
                               error.description);
    });
    client.rewardedVideoClicked.AddListener([](const std::string& reward) {
        platform::Log::Info("Rewarded video clicked, reward: {}", reward);
    });

    client.bannerLoaded.AddListener(WhileAlive(this, &Tesk_Ads::OnBannerAdLoaded));
    client.bannerLoadFailed.AddListener([](const platform::AdError& error) {
        platform::Log::Warning("Banner load failed, code: {}, description: {}", error.code,
                               error.description);
    });
    client.bannerClicked.AddListener(LogLine("Banner clicked"));
    client.bannerScreenPresented.AddListener(LogLine("Banner screen presented"));
    client.bannerScreenDismissed.AddListener(LogLine("Banner screen dismissed"));
    client.bannerLeftApplication.AddListener(LogLine("Banner left the application"));
}

void Tesk_Ads::OnApplicationPause(bool paused) {
    Client().OnApplicationPause(paused);
}

void Tesk_Ads::ShowRewardedVideo(std::function<void()> callback) {
    platform::AdMediationClient& client = Client();
    // Returns before anything is stored, so a refused request leaves the previous callback and
    // flag untouched.
    if (!client.IsRewardedVideoAvailable()) {
        platform::Log::Info("Rewarded video not available");
        return;
    }
    client.ShowRewardedVideo();
    // Forgets the reward of an earlier video; otherwise closing this one early would still run its
    // callback.
    isWatchedVideo = false;
    RewardedCompleteCallback = std::move(callback);
}

void Tesk_Ads::OnRewardedVideoAdRewarded(const std::string& /*reward*/) {
    // Only noted here; the callback waits for OnRewardedVideoAdClosed.
    isWatchedVideo = true;
}

void Tesk_Ads::OnRewardedVideoAdClosed() {
    // The stored callback and the flag stay as they are until the next show request.
    if (isWatchedVideo && RewardedCompleteCallback) RewardedCompleteCallback();
}

void Tesk_Ads::OnBannerAdLoaded() {
    isLoadedBanner = true;
}

void Tesk_Ads::LoadBanner(BannerPosition position) {
    // Without this check the choice below would turn an unknown value into Bottom.
    if (position != BannerPosition::TOP && position != BannerPosition::BOTTOM) return;
    const auto placement = position == BannerPosition::TOP ? platform::BannerPlacement::Top
                                                           : platform::BannerPlacement::Bottom;
    Client().LoadBanner(platform::BannerSize::Standard, placement);
}

void Tesk_Ads::ShowBanner() {
    if (isLoadedBanner) {
        Client().DisplayBanner();
        return;
    }
    LoadBanner(BannerPosition::BOTTOM);
}

void Tesk_Ads::DestroyBanner() {
    // Only hides: isLoadedBanner stays true, so a later ShowBanner displays without loading again.
    Client().HideBanner();
}

}  // namespace Zenthar
