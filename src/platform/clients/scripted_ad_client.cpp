/*
 * Acts out an ad service in memory: requests are recorded, and their events are raised before the
 * call returns. Each change of showing_ comes before the events it causes, so a handler that asks
 * IsShowing sees the new state.
 */
#include "platform/clients/scripted_ad_client.h"

namespace platform {

ScriptedAdClient* ScriptedAdClient::Current() {
    return dynamic_cast<ScriptedAdClient*>(&AdMediationClient::Current());
}

bool ScriptedAdClient::Finish() {
    if (!showing_) return false;
    showing_ = false;
    ReportVideoEarned();
    rewardedVideoClosed.Invoke();
    return true;
}

bool ScriptedAdClient::Close() {
    if (!showing_) return false;
    showing_ = false;
    rewardedVideoClosed.Invoke();
    return true;
}

std::string ScriptedAdClient::AdvertiserId() {
    ++advertiserIdRequests_;
    return "";
}

void ScriptedAdClient::ShowRewardedVideo() {
    // Counted before the checks, so refused and failed requests are included.
    ++showRequests_;
    if (showing_) return;
    if (!available_) {
        rewardedVideoShowFailed.Invoke({509, "No ads to show"});
        return;
    }
    showing_ = true;
    ReportVideoShown();
}

void ScriptedAdClient::LoadBanner(BannerSize size, BannerPlacement placement) {
    bannerLoads_.push_back({size, placement});
    bannerShown_ = true;
    bannerLoaded.Invoke();
}

}  // namespace platform
