#pragma once
#include <string>
#include <vector>

#include "platform/clients/ad_mediation_client.h"

namespace platform {

/// The mediation client of tests and script runs. It records what the game asks of it; videos are
/// available unless told otherwise; a shown video stays showing until Finish or Close. Every
/// event can also be raised directly through the client's events, in any order.
class ScriptedAdClient : public AdMediationClient {
public:
    /// The current client when it is a scripted one, else null.
    static ScriptedAdClient* Current();

    /// One banner the game asked to load.
    struct BannerLoad {
        BannerSize size;
        BannerPlacement placement;
        friend bool operator==(const BannerLoad&, const BannerLoad&) = default;
    };

    /// The video now showing is watched to the end: ended, rewarded, then closed. False (and
    /// nothing happens) when none is showing.
    bool Finish();
    /// The video now showing is closed early: closed only. False when none is showing.
    bool Close();
    /// A rewarded video is showing.
    bool IsShowing() const { return showing_; }

    /// Whether videos are available from now on (they are at first).
    void SetRewardedVideoAvailable(bool available) { available_ = available; }

    // What the game asked.
    int advertiserIdRequests() const { return advertiserIdRequests_; }
    bool integrationValidated() const { return integrationValidated_; }
    bool clientSideCallbacks() const { return clientSideCallbacks_; }
    const std::string& userId() const { return userId_; }
    /// The key Init was given ("" before).
    const std::string& appKey() const { return appKey_; }
    /// Every pause state passed on, oldest first.
    const std::vector<bool>& pauseStates() const { return pauseStates_; }
    /// How many videos the game asked to show.
    int showRequests() const { return showRequests_; }
    const std::vector<BannerLoad>& bannerLoads() const { return bannerLoads_; }
    /// A banner is on the screen: loaded or displayed, and not hidden since.
    bool isBannerShown() const { return bannerShown_; }

    std::string AdvertiserId() override;
    void ValidateIntegration() override { integrationValidated_ = true; }
    void SetClientSideCallbacks(bool enabled) override { clientSideCallbacks_ = enabled; }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void Init(const std::string& appKey) override { appKey_ = appKey; }
    void OnApplicationPause(bool paused) override { pauseStates_.push_back(paused); }
    bool IsRewardedVideoAvailable() override { return available_; }
    /// Opens and starts a video; without one available, reports the show as failed. A request
    /// while a video shows changes nothing.
    void ShowRewardedVideo() override;
    /// Records the load; the banner loads at once.
    void LoadBanner(BannerSize size, BannerPlacement placement) override;
    void DisplayBanner() override { bannerShown_ = true; }
    void HideBanner() override { bannerShown_ = false; }

private:
    bool available_ = true;
    bool showing_ = false;
    int advertiserIdRequests_ = 0;
    bool integrationValidated_ = false;
    bool clientSideCallbacks_ = false;
    std::string userId_;
    std::string appKey_;
    std::vector<bool> pauseStates_;
    int showRequests_ = 0;
    std::vector<BannerLoad> bannerLoads_;
    bool bannerShown_ = false;
};

}  // namespace platform
