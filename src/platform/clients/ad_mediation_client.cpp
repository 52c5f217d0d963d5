/*
 * Keeps the one mediation client in use and raises paired video events for derived clients, in a
 * fixed order.
 */
#include "platform/clients/ad_mediation_client.h"

#include "platform/clients/scripted_ad_client.h"

namespace platform {
namespace {

std::unique_ptr<AdMediationClient>& Slot() {
    static std::unique_ptr<AdMediationClient> client;
    return client;
}

}  // namespace

AdMediationClient& AdMediationClient::Current() {
    // Built on demand, so this also refills the slot after SetCurrent(null).
    if (!Slot()) Slot() = std::make_unique<ScriptedAdClient>();
    return *Slot();
}

void AdMediationClient::SetCurrent(std::unique_ptr<AdMediationClient> client) {
    // Destroys the previous client; references obtained earlier from Current() then dangle.
    Slot() = std::move(client);
}

void AdMediationClient::ReportVideoShown() {
    rewardedVideoOpened.Invoke();
    rewardedVideoStarted.Invoke();
}

void AdMediationClient::ReportVideoEarned() {
    rewardedVideoEnded.Invoke();
    rewardedVideoRewarded.Invoke(kRewardName);
}

}  // namespace platform
