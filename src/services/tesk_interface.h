#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/clients/in_app_review_client.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "services/banner_position.h"

namespace Zenthar {

/// The one facade the game's screens call for rewarded videos, the banner, rating, store links
/// and the community group. It keeps the first instance: a later one destroys its own object.
/// Calls that need Tesk_Ads do nothing while there is none.
class Tesk_Interface : public platform::Component {
public:
    /// The live instance.
    static platform::Ref<Tesk_Interface> current;

    /// The address OnOpenGamePush opens; empty unless set.
    std::string linkPush;
    /// The platform's in-app review client, made by InitReviewAndroid.
    std::unique_ptr<platform::InAppReviewClient> reviewClient;
    /// A prepared review handle; it serves one rating.
    std::optional<platform::ReviewHandle> reviewHandle;

    /// Shows a rewarded video; `callback` runs later, once, when the player earned the reward and
    /// closed the video, and never otherwise. `where` and `level` are accepted and not used.
    void ShowRewardAds(std::function<void()> callback, const std::string& where, int32_t level);
    /// Loads a standard banner at the top for TOP, at the bottom for anything else.
    void LoadBanner(BannerPosition position);
    /// Displays the banner if one has loaded, else loads one at the bottom.
    void ShowBanner(const std::string& where, int32_t level);
    /// Hides the banner.
    void DestroyBanner();
    /// Launches the in-app review with a prepared handle, else opens the store page.
    void RateInApp();
    void ShowReviewInApp();
    /// Prepares an in-app review handle.
    void InitReviewAndroid();
    /// Opens this application's page in the store.
    void OpenUpdate();
    /// Opens the maker's developer page in the store.
    void OpenMoreGame();
    /// Opens `linkPush` when it is not empty.
    void OnOpenGamePush();
    /// Opens the maker's community group in its app and, unless the app took over for more than
    /// a second, on the web.
    void JoinGroup();

    void Awake() override;

private:
    void OnReviewHandle(std::optional<platform::ReviewHandle> handle, const std::string& error);
    void OnReviewFlowDone(const std::string& error);
};

}  // namespace Zenthar
