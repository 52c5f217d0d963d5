// The rewarded video, the banner and the mediation start-up, through the facade as the game's
// screens call it, over the scripted mediation client.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/clients/scripted_ad_client.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "services/service_facade.h"
#include "services/tesk_ads.h"
#include "services/tesk_interface.h"
#include "support/engine_fixture.h"
#include "telemetry/service_settings.h"

namespace {

using platform::BannerPlacement;
using platform::BannerSize;
using platform::GameObject;
using platform::ScriptedAdClient;
using Zenthar::BannerPosition;
using Zenthar::Tesk_Ads;
using Zenthar::Tesk_Interface;

const std::string kAppKey = "1a2b3c4d5";
const std::string kUserId = "powerplayer";

/// A fresh scripted client, made the current one.
ScriptedAdClient& FreshClient() {
    auto client = std::make_unique<ScriptedAdClient>();
    // The reference is taken before the pointer is moved away. The client itself stays where it is
    // on the heap, so the reference holds for as long as this client is the current one.
    ScriptedAdClient& fresh = *client;
    platform::AdMediationClient::SetCurrent(std::move(client));
    return fresh;
}

/// The facade object of a running game over a fresh scripted client, started by one frame.
class ServicesAds : public testing::Test {
protected:
    // The settings must be in place before StartFacade, since the start-up reads the key and the
    // user from them.
    ServicesAds() {
        VeloNetWork::ServiceSettings settings;
        settings.adAppKey = kAppKey;
        settings.adUserId = kUserId;
        VeloNetWork::ServiceSettings::Set(settings);
    }
    // The settings and the current client are shared by the whole program, so both are put back
    // for the tests that follow. This body runs before the members are destroyed, so the engine
    // still exists while the client is removed.
    ~ServicesAds() override {
        VeloNetWork::ServiceSettings::Set({});
        platform::AdMediationClient::SetCurrent(nullptr);
    }
    void StartFacade() {
        Zenthar::CreateServiceFacade();
        world.Frames(1);
    }
    /// Asks the facade for a video that counts its rewards in `rewards`.
    void Request(int& rewards) {
        // The callback holds a reference to the caller's counter, so the counter must live until
        // the video has been settled or the request replaced.
        Tesk_Interface::current->ShowRewardAds([&rewards] { ++rewards; }, "reward_Hint", 3);
    }

    // Declared before `world`, so the scripted client is already the current one when the engine
    // is constructed.
    ScriptedAdClient& client = FreshClient();
    testing_support::EngineFixture world;
};

TEST_F(ServicesAds, StartUpInitialisesTheClientWithTheBuildsKeyAndUserAndLoadsABottomBanner) {
    StartFacade();
    EXPECT_EQ(client.advertiserIdRequests(), 1);
    EXPECT_TRUE(client.integrationValidated());
    EXPECT_TRUE(client.clientSideCallbacks());
    EXPECT_EQ(client.userId(), kUserId);
    EXPECT_EQ(client.appKey(), kAppKey);
    const std::vector<ScriptedAdClient::BannerLoad> bottom{
        {BannerSize::Standard, BannerPlacement::Bottom}};
    // The whole list is compared, so a second load or another size or place would fail.
    EXPECT_EQ(client.bannerLoads(), bottom);
    EXPECT_TRUE(Tesk_Ads::Current->isLoadedBanner);
}

// The events are raised by hand, so they can come in any order. All rows share one facade: a late
// "rewarded" that stayed in force after the third row would show up as a wrong payment at the
// "closed" of the fourth.
TEST_F(ServicesAds, TheRewardIsGrantedOnlyWhenTheRewardedEventComesBeforeTheClosedEvent) {
    struct Row {
        const char* name;
        std::vector<const char*> events;
        int rewards;
    };
    const std::vector<Row> rows{
        {"rewarded, closed", {"rewarded", "closed"}, 1},
        {"closed alone", {"closed"}, 0},
        {"closed, then rewarded", {"closed", "rewarded"}, 0},
        {"everything but rewarded", {"opened", "started", "ended", "clicked", "closed"}, 0},
    };
    StartFacade();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int rewards = 0;
        Request(rewards);
        // The loop variable is a std::string made from the C string, so the comparisons below look
        // at the text and not at addresses.
        for (const std::string event : row.events) {
            if (event == "rewarded") client.rewardedVideoRewarded.Invoke("coins");
            if (event == "closed") client.rewardedVideoClosed.Invoke();
            if (event == "opened") client.rewardedVideoOpened.Invoke();
            if (event == "started") client.rewardedVideoStarted.Invoke();
            if (event == "ended") client.rewardedVideoEnded.Invoke();
            if (event == "clicked") client.rewardedVideoClicked.Invoke("coins");
        }
        // The frame gives anything put off until later the chance to run before the rewards are
        // counted.
        world.Frames(1);
        EXPECT_EQ(rewards, row.rewards);
    }
}

TEST_F(ServicesAds, AWatchedVideoRunsItsCallbackOnceAndAnEarlyCloseRunsNothing) {
    StartFacade();
    int watched = 0;
    Request(watched);
    EXPECT_TRUE(client.IsShowing());
    EXPECT_TRUE(client.Finish());
    EXPECT_FALSE(client.IsShowing());
    // The extra frames would expose a callback that is kept and run again.
    world.Frames(10);
    EXPECT_EQ(watched, 1);

    int closedEarly = 0;
    Request(closedEarly);
    EXPECT_TRUE(client.Close());
    EXPECT_FALSE(client.Close()) << "nothing is showing any more";
    EXPECT_EQ(closedEarly, 0);
    // The early close must not run the callback of the earlier, already paid request either.
    EXPECT_EQ(watched, 1);
}

TEST_F(ServicesAds, OfTwoRequestsInARowOnlyTheSecondCanBeGranted) {
    StartFacade();
    int first = 0;
    int second = 0;
    Request(first);
    Request(second);
    // Both requests reach the client, but the facade keeps one callback: the second replaces the
    // first, so the one finished video pays only the second.
    EXPECT_EQ(client.showRequests(), 2);
    client.Finish();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ServicesAds, WithoutAVideoAvailableTheRequestIsLoggedAndItsCallbackDropped) {
    platform::Log::StartCapture();
    StartFacade();
    int earlier = 0;
    // A normal video goes first, so that the count of show requests stands at 1 and its callback
    // is used up before availability is switched off.
    Request(earlier);
    client.Finish();
    ASSERT_EQ(earlier, 1);

    client.SetRewardedVideoAvailable(false);
    int dropped = 0;
    Request(dropped);
    EXPECT_EQ(client.showRequests(), 1) << "the client is not asked to show";
    const auto lines = platform::Log::Captured();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Rewarded video not available");
    // Raising both events by hand shows that the callback was really dropped, not kept for the
    // next video that comes along.
    client.rewardedVideoRewarded.Invoke("coins");
    client.rewardedVideoClosed.Invoke();
    EXPECT_EQ(dropped, 0);
}

TEST_F(ServicesAds, WithoutTeskAdsARewardRequestDoesNothing) {
    // The interface component is created alone, without CreateServiceFacade, so Tesk_Ads::Current
    // stays null and the request has nobody to pass it on.
    GameObject::Create("Tesk_Interface")->AddComponent<Tesk_Interface>();
    world.Frames(1);
    ASSERT_FALSE(Tesk_Ads::Current);
    int rewards = 0;
    Request(rewards);
    EXPECT_EQ(client.showRequests(), 0);
    EXPECT_FALSE(client.IsShowing());
    EXPECT_EQ(rewards, 0);
}

TEST_F(ServicesAds, TeskAdsIgnoresUnknownBannerPositionsWhileTheFacadeTakesThemForTheBottom) {
    struct Row {
        int position;
        std::vector<BannerPlacement> fromTeskAds;
        std::vector<BannerPlacement> fromFacade;
    };
    using enum BannerPlacement;
    // 0 and 7 match neither position. Tesk_Ads then loads nothing, while the facade falls back to
    // one bottom banner.
    const std::vector<Row> rows{
        {1, {Top}, {Top}}, {2, {Bottom}, {Bottom}}, {0, {}, {Bottom}}, {7, {}, {Bottom}}};
    StartFacade();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.position);
        // Runs one load and returns only the placements it added. If two loads were recorded
        // before and three after, only the entry at index 2 is returned.
        const auto placements = [&](auto load) {
            const size_t before = client.bannerLoads().size();
            load(static_cast<BannerPosition>(row.position));
            std::vector<BannerPlacement> loaded;
            for (size_t i = before; i < client.bannerLoads().size(); ++i)
                loaded.push_back(client.bannerLoads()[i].placement);
            return loaded;
        };
        EXPECT_EQ(placements([](BannerPosition p) { Tesk_Ads::Current->LoadBanner(p); }),
                  row.fromTeskAds);
        EXPECT_EQ(placements([](BannerPosition p) { Tesk_Interface::current->LoadBanner(p); }),
                  row.fromFacade);
    }
}

TEST_F(ServicesAds, ShowBannerDisplaysALoadedBannerAndLoadsOneAtTheBottomOtherwise) {
    StartFacade();
    Tesk_Interface::current->DestroyBanner();
    EXPECT_FALSE(client.isBannerShown());
    Tesk_Interface::current->ShowBanner("home", 1);
    EXPECT_TRUE(client.isBannerShown());
    // Destroying the banner took it off the screen, yet showing it needed no new load: the count
    // is still the one from start-up.
    EXPECT_EQ(client.bannerLoads().size(), 1u) << "the start-up banner had loaded";

    // Clearing the flag by hand puts ShowBanner on its other path, where it has to load a banner
    // first.
    Tesk_Ads::Current->isLoadedBanner = false;
    Tesk_Interface::current->ShowBanner("home", 1);
    ASSERT_EQ(client.bannerLoads().size(), 2u);
    EXPECT_EQ(client.bannerLoads().back().placement, BannerPlacement::Bottom);
}

TEST_F(ServicesAds, PauseAndResumeReachTheClient) {
    StartFacade();
    world.engine.SetApplicationPaused(true);
    world.engine.SetApplicationPaused(false);
    EXPECT_EQ(client.pauseStates(), (std::vector<bool>{true, false}));
}

// Builders are shared by the whole test program: the names are this file's own.
const std::string kHome = "ServicesAds.Home";
const std::string kPlay = "ServicesAds.Play";

// Each scene builds the facade twice and four scenes are built, counting the first, so creation is
// asked for eight times. One Tesk_Ads must be left, with one start-up behind it.
TEST_F(ServicesAds, AfterThreeSceneChangesOneTeskAdsRemainsAndAWatchedVideoPaysOnce) {
    for (const std::string& name : {kHome, kPlay})
        platform::SceneManager::Register(name, [] {
            Zenthar::CreateServiceFacade();
            Zenthar::CreateServiceFacade();
        });
    platform::SceneManager::LoadFirstScene(kHome);
    world.Frames(1);
    for (const std::string& next : {kPlay, kHome, kPlay}) {
        platform::SceneManager::LoadScene(next);
        world.Frames(1);
    }
    ASSERT_EQ(platform::SceneManager::GetActiveScene().name, kPlay);

    int teskAds = 0;
    // The engine's whole object list is searched, because Tesk_Ads::Current would show one
    // instance even if duplicates were alive.
    for (const GameObject* object : world.engine.Objects())
        if (object->GetComponent<Tesk_Ads>()) ++teskAds;
    EXPECT_EQ(teskAds, 1);
    EXPECT_EQ(client.bannerLoads().size(), 1u) << "one start-up";

    int rewards = 0;
    Request(rewards);
    // The video is watched only after all the scene changes, to show that the surviving instance
    // still hears the client and pays a single time.
    client.Finish();
    world.Frames(1);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
