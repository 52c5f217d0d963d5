/*
 * Gives the game's screens one place to call for ads, rating and links. Ad calls are forwarded to
 * Tesk_Ads::Current, and links come from the service settings, except linkPush. Rating has two
 * stages: InitReviewAndroid requests a handle that arrives later in OnReviewHandle, and RateInApp
 * spends it, falling back to the store page when there is none.
 */
#include "services/tesk_interface.h"

#include "platform/base/log.h"
#include "platform/core/instance.h"
#include "platform/core/time.h"
#include "platform/os/application.h"
#include "platform/os/device.h"
#include "services/tesk_ads.h"
#include "services/while_alive.h"
#include "telemetry/service_settings.h"

namespace Zenthar {
namespace {

const VeloNetWork::ServiceSettings& Settings() {
    return VeloNetWork::ServiceSettings::Current();
}

/// Opens `url` unless the build left it empty.
void OpenSetting(const std::string& url) {
    if (!url.empty()) platform::Application::OpenURL(url);
}

}  // namespace

platform::Ref<Tesk_Interface> Tesk_Interface::current;

void Tesk_Interface::Awake() {
    platform::KeepFirstInstance(current, this);
}

void Tesk_Interface::ShowRewardAds(std::function<void()> callback, const std::string& /*where*/,
                                   int32_t /*level*/) {
    if (Tesk_Ads* ads = Tesk_Ads::Current.get()) ads->ShowRewardedVideo(std::move(callback));
}

void Tesk_Interface::LoadBanner(BannerPosition position) {
    Tesk_Ads* ads = Tesk_Ads::Current.get();
    if (!ads) return;
    // Tesk_Ads::LoadBanner ignores a value that is neither TOP nor BOTTOM, so such a value is
    // turned into BOTTOM first.
    ads->LoadBanner(position == BannerPosition::TOP ? BannerPosition::TOP : BannerPosition::BOTTOM);
}

void Tesk_Interface::ShowBanner(const std::string& /*where*/, int32_t /*level*/) {
    if (Tesk_Ads* ads = Tesk_Ads::Current.get()) ads->ShowBanner();
}

void Tesk_Interface::DestroyBanner() {
    if (Tesk_Ads* ads = Tesk_Ads::Current.get()) ads->DestroyBanner();
}

void Tesk_Interface::RateInApp() {
    // The handle arrives asynchronously, so a call made before OnReviewHandle has run also ends at
    // the store page.
    if (!reviewHandle || !reviewClient) {
        OpenUpdate();
        return;
    }
    reviewClient->LaunchReviewFlow(*reviewHandle,
                                   WhileAlive(this, &Tesk_Interface::OnReviewFlowDone));
}

void Tesk_Interface::ShowReviewInApp() {
    RateInApp();
}

void Tesk_Interface::OnReviewFlowDone(const std::string& error) {
    // Dropped on success and on error alike, so another in-app review needs a new
    // InitReviewAndroid; until then RateInApp opens the store page.
    reviewHandle.reset();
    if (!error.empty()) platform::Log::Info("Error Rate");
}

void Tesk_Interface::InitReviewAndroid() {
    if (!reviewClient) reviewClient = platform::InAppReviewClient::Create();
    reviewClient->RequestReviewFlow(WhileAlive(this, &Tesk_Interface::OnReviewHandle));
}

void Tesk_Interface::OnReviewHandle(std::optional<platform::ReviewHandle> handle,
                                    const std::string& error) {
    // A failed request stores an empty handle too, replacing one prepared earlier.
    reviewHandle = handle;
    if (!handle) {
        platform::Log::Warning("In-app review not prepared: {}", error);
        return;
    }
    platform::Log::Info("Init Success");
}

void Tesk_Interface::OpenUpdate() {
    const std::string& store = Settings().storeDetailsUrl;
    if (store.empty()) return;
    // For the identifier com.maker.game this appends "?id=com.maker.game", so the setting must not
    // carry a query of its own.
    platform::Application::OpenURL(store + "?id=" + platform::Device::ApplicationIdentifier());
}

void Tesk_Interface::OpenMoreGame() {
    OpenSetting(Settings().developerPageUrl);
}

void Tesk_Interface::OnOpenGamePush() {
    // This is the component's own field, not the linkPush that Tesk_PushMoreGames fills from the
    // remote configuration.
    OpenSetting(linkPush);
}

void Tesk_Interface::JoinGroup() {
    const float noted = platform::Time::timeSinceLevelLoad();
    OpenSetting(Settings().communityAppUrl);
    if (platform::Time::timeSinceLevelLoad() - noted <= 1) OpenSetting(Settings().communityWebUrl);
}

}  // namespace Zenthar
