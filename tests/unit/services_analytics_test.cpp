// The analytics and push-messaging start-up and what it logs of the messages it is given.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/clients/analytics_client.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "services/cloud_analytics.h"
#include "support/engine_fixture.h"

namespace {

using platform::DependencyStatus;
using platform::GameObject;
using Strings = std::vector<std::string>;
using Zenthar::Cloud_Analytics;

/// A client whose check answers `status` next frame, and which records the switches.
class RecordingAnalyticsClient : public platform::AnalyticsClient {
public:
    explicit RecordingAnalyticsClient(DependencyStatus status) : status_(status) {}
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        ++checks;
        // The answer is posted instead of given at once, so callers have to cope with a delay. The
        // status is copied into the task, which therefore does not need this client to be alive
        // when it runs.
        platform::Engine::Current().Post([done, status = status_] { done(status); });
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collection = enabled; }
    void SetTokenRegistrationOnInitEnabled(bool enabled) override { tokenRegistration = enabled; }

    int checks = 0;
    // Both switches start off, so a true value proves that the code under test turned them on.
    bool collection = false;
    bool tokenRegistration = false;

private:
    DependencyStatus status_;
};

// Replaces the current client. A test that calls this itself must use the returned reference from
// then on, not the fixture's `client`.
RecordingAnalyticsClient& UseClient(DependencyStatus status) {
    auto client = std::make_unique<RecordingAnalyticsClient>(status);
    RecordingAnalyticsClient& used = *client;
    platform::AnalyticsClient::SetCurrent(std::move(client));
    return used;
}

class ServicesAnalytics : public testing::Test {
protected:
    ServicesAnalytics() { platform::Log::StartCapture(); }
    ~ServicesAnalytics() override { platform::AnalyticsClient::SetCurrent(nullptr); }

    /// The log lines written while `act` runs.
    template <class Act>
    static Strings LinesOf(Act act) {
        // The number makes each mark unique across the tests of the program, so the search below
        // cannot stop at an older one.
        const std::string mark = "-- mark " + std::to_string(++marks) + " --";
        platform::Log::Info("{}", mark);
        act();
        const Strings all = platform::Log::Captured();
        // Searching backwards gives a reverse iterator whose base() is the element after the mark.
        // From the lines a, mark, b it points at b, so the mark itself is left out of the result.
        const auto at = std::find(all.rbegin(), all.rend(), mark);
        return Strings(at.base(), all.end());
    }
    Cloud_Analytics* Create(const std::string& name) {
        return GameObject::Create(name)->AddComponent<Cloud_Analytics>();
    }
    static inline int marks = 0;

    // Declared before `world`, so the client is in place before the engine and any component
    // exist.
    RecordingAnalyticsClient& client = UseClient(DependencyStatus::Available);
    testing_support::EngineFixture world;
};

TEST_F(ServicesAnalytics, AnAvailableClientIsSwitchedOnAndItsTokenLogged) {
    Cloud_Analytics* analytics = Create("Cloud_Analytics");
    // Two frames leave room for the component to start and for the posted answer to come back.
    const Strings started = LinesOf([&] { world.Frames(2); });
    EXPECT_EQ(client.checks, 1);
    EXPECT_TRUE(analytics->isReady());
    EXPECT_TRUE(client.collection);
    EXPECT_TRUE(client.tokenRegistration);
    EXPECT_EQ(started, Strings{"Messaging initialized"});
    EXPECT_EQ(LinesOf([&] { client.tokenReceived.Invoke("tok-123"); }),
              Strings{"Received Registration Token: tok-123"});
}

TEST_F(ServicesAnalytics, AnUnavailableClientIsLoggedByItsStatusAndLeftOff) {
    // The client has to be swapped before the component is created, so that the start-up check
    // goes to this one.
    RecordingAnalyticsClient& missing = UseClient(DependencyStatus::UnavailableMissing);
    Cloud_Analytics* analytics = Create("Cloud_Analytics");
    const Strings started = LinesOf([&] { world.Frames(2); });
    EXPECT_FALSE(analytics->isReady());
    EXPECT_FALSE(missing.collection);
    EXPECT_EQ(started, Strings{"Could not resolve all analytics dependencies: UnavailableMissing"});
    // A token that arrives at a client left off is not logged: the handlers take effect only after
    // a successful check.
    EXPECT_EQ(LinesOf([&] { missing.tokenReceived.Invoke("tok"); }), Strings{});
}

TEST_F(ServicesAnalytics, AMessageIsLoggedPartByPart) {
    Create("Cloud_Analytics");
    world.Frames(2);
    platform::PushMessage full;
    full.notification = platform::PushNotification{"New levels", "Ten boards await"};
    full.from = "sender-9";
    full.link = "https://games.example/levels";
    full.data = {{"level", "31"}, {"bonus", "coins"}};
    // The data entries are logged in key order, so bonus comes before level although level was
    // given first.
    EXPECT_EQ(LinesOf([&] { client.messageReceived.Invoke(full); }),
              (Strings{"Received a new message", "title: New levels", "body: Ten boards await",
                       "from: sender-9", "link: https://games.example/levels",
                       "data:", "  bonus: coins", "  level: 31"}));
    // Parts that are empty get no line, and without data the "data:" heading is left out too.
    EXPECT_EQ(LinesOf([&] { client.messageReceived.Invoke({}); }),
              Strings{"Received a new message"});
}

TEST_F(ServicesAnalytics, ASecondInstanceDestroysItselfAndTheFirstKeepsItsHandlers) {
    Cloud_Analytics* first = Create("First");
    world.Frames(2);
    // The Ref is taken while the object is alive; it turns false once the duplicate has destroyed
    // itself.
    const platform::Ref<GameObject> second = &Create("Second")->gameObject();
    world.Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(client.checks, 1);
    EXPECT_EQ(Cloud_Analytics::current.get(), first);
    // Exactly one line is expected. A duplicate that had added its own handler would log the token
    // twice, and one that removed the first's handler would leave none.
    EXPECT_EQ(LinesOf([&] { client.tokenReceived.Invoke("tok"); }),
              Strings{"Received Registration Token: tok"});
}

TEST_F(ServicesAnalytics, ADestroyedInstanceLogsNothingMore) {
    Cloud_Analytics* analytics = Create("Cloud_Analytics");
    world.Frames(2);
    platform::Destroy(&analytics->gameObject());
    // The frame lets the requested destruction be carried out before the event is raised.
    world.Frames(1);
    EXPECT_EQ(LinesOf([&] { client.tokenReceived.Invoke("tok"); }), Strings{});
}

}  // namespace
