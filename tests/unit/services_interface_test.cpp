// The facade's store, review and community operations, and its single-instance rule.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/clients/in_app_review_client.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/os/application.h"
#include "platform/os/device.h"
#include "services/tesk_interface.h"
#include "support/engine_fixture.h"
#include "telemetry/service_settings.h"

namespace {

using platform::ReviewHandle;
using platform::Application::TakeOpenedUrls;
using Strings = std::vector<std::string>;
using Zenthar::Tesk_Interface;

const std::string kStore = "https://store.example/details";
const std::string kDeveloper = "https://store.example/developer?id=Zenthar";
const std::string kGroupApp = "social://group/4242";
const std::string kGroupWeb = "https://social.example/groups/4242";
const std::string kAppId = "com.zenthar.powerpath";

/// A review service that hands out handles and answers launches with `launchError`, next frame.
class GrantingReviewClient : public platform::InAppReviewClient {
public:
    explicit GrantingReviewClient(std::string launchError) : launchError_(std::move(launchError)) {}
    void RequestReviewFlow(RequestDone done) override {
        // Posting the answer instead of calling done here means the caller gets it on a later
        // frame, so a test must run one frame before it looks for the handle.
        platform::Engine::Current().Post([done] { done(ReviewHandle{7}, ""); });
    }
    void LaunchReviewFlow(const ReviewHandle& /*handle*/, LaunchDone done) override {
        ++launches;
        // The error text is copied into the closure, so the delayed answer does not depend on this
        // client still being alive.
        platform::Engine::Current().Post([done, error = launchError_] { done(error); });
    }
    // Shared by all instances because the factory creates the client out of the test's reach. The
    // count outlives a test, so it is set to zero before use.
    static inline int launches = 0;

private:
    std::string launchError_;
};

class ServicesInterface : public testing::Test {
protected:
    ServicesInterface() {
        VeloNetWork::ServiceSettings settings;
        settings.storeDetailsUrl = kStore;
        settings.developerPageUrl = kDeveloper;
        settings.communityAppUrl = kGroupApp;
        settings.communityWebUrl = kGroupWeb;
        VeloNetWork::ServiceSettings::Set(settings);
        platform::Device::SetApplication(kAppId, "1.0");
        // Taking the list also empties it, so addresses opened earlier cannot be counted in this
        // test.
        TakeOpenedUrls();
        platform::Log::StartCapture();
    }
    // The settings, the application id and the review factory are process-wide, so they are put
    // back here or they would leak into the next test.
    ~ServicesInterface() override {
        VeloNetWork::ServiceSettings::Set({});
        platform::Device::SetApplication("", "");
        platform::InAppReviewClient::SetFactory(nullptr);
    }
    static bool Logged(const std::string& line) {
        for (const std::string& captured : platform::Log::Captured())
            if (captured == line) return true;
        return false;
    }

    // The engine must exist before the facade's object is created, so this member stays first.
    // Both are built before the constructor body stores the settings, so the facade has to read
    // them when it is called.
    testing_support::EngineFixture world;
    Tesk_Interface* facade =
        platform::GameObject::Create("Tesk_Interface")->AddComponent<Tesk_Interface>();
};

TEST_F(ServicesInterface, StoreAndGroupAddressesComeFromTheSettings) {
    facade->OpenUpdate();
    facade->OpenMoreGame();
    // linkPush has not been set yet, so this call opens nothing; the list below holds five
    // addresses for six calls.
    facade->OnOpenGamePush();
    facade->linkPush = "https://games.example/next";
    facade->OnOpenGamePush();
    // Joining opens two addresses, the application one first and then the web one.
    facade->JoinGroup();
    EXPECT_EQ(TakeOpenedUrls(), (Strings{kStore + "?id=" + kAppId, kDeveloper,
                                         "https://games.example/next", kGroupApp, kGroupWeb}));

    VeloNetWork::ServiceSettings::Set({});
    facade->OpenUpdate();
    facade->OpenMoreGame();
    facade->JoinGroup();
    EXPECT_EQ(TakeOpenedUrls(), Strings{}) << "an empty setting opens nothing";
}

TEST_F(ServicesInterface, RatingWithoutAPreparedHandleOpensTheStorePageAtOnce) {
    facade->RateInApp();
    facade->ShowReviewInApp();
    EXPECT_EQ(TakeOpenedUrls(), (Strings{kStore + "?id=" + kAppId, kStore + "?id=" + kAppId}));
}

// No factory is installed here, so the default client answers and no handle arrives.
TEST_F(ServicesInterface, OnDesktopThePreparationFailsAndRatingFallsBackToTheStore) {
    facade->InitReviewAndroid();
    world.Frames(1);
    EXPECT_FALSE(facade->reviewHandle);
    EXPECT_FALSE(Logged("Init Success"));
    facade->RateInApp();
    EXPECT_EQ(TakeOpenedUrls(), Strings{kStore + "?id=" + kAppId});
}

TEST_F(ServicesInterface, APreparedHandleServesOneInAppReviewAndAFailedFlowIsLogged) {
    platform::InAppReviewClient::SetFactory(
        [] { return std::make_unique<GrantingReviewClient>("the flow was cancelled"); });
    GrantingReviewClient::launches = 0;
    facade->InitReviewAndroid();
    world.Frames(1);
    ASSERT_TRUE(facade->reviewHandle);
    EXPECT_TRUE(Logged("Init Success"));

    facade->RateInApp();
    world.Frames(1);
    EXPECT_EQ(GrantingReviewClient::launches, 1);
    EXPECT_EQ(TakeOpenedUrls(), Strings{});
    // The handle is spent by the launch even though the flow failed, so the next rating goes to
    // the store page.
    EXPECT_FALSE(facade->reviewHandle);
    EXPECT_TRUE(Logged("Error Rate"));

    facade->RateInApp();
    EXPECT_EQ(TakeOpenedUrls(), Strings{kStore + "?id=" + kAppId});
}

TEST_F(ServicesInterface, ASecondFacadeDestroysItsOwnObject) {
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    const platform::Ref<platform::GameObject> second = platform::GameObject::Create("Second");
    second->AddComponent<Tesk_Interface>();
    world.Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Tesk_Interface::current.get(), facade);
}

}  // namespace
