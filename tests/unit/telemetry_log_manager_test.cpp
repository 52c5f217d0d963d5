// The log facade: what each call puts on the wire, before and after the transport has started.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/net/http_client.h"
#include "progress/levels.h"
#include "support/engine_fixture.h"
#include "telemetry/log_manager.h"
#include "telemetry/net_manager.h"

namespace {

using namespace VeloNetWork;
using Zenthar::LevelDifficulty;

// Each test starts with a new NetManager and an empty home for its log lines, because both are
// shared by the whole process. The records are checked through the captured log and, where the
// request matters, through the HTTP client.
class LogFacade : public testing::Test {
protected:
    // The engine fixture is a member, so it already stands when this body runs. Dropping
    // NetManager here keeps fields set by an earlier test, such as a country, out of the bodies
    // compared below.
    LogFacade() {
        NetManager::Destroy();
        platform::Log::ToNowhere();
        platform::Log::StartCapture();
    }
    // Runs before the members are destroyed, so NetManager goes while the engine fixture is still
    // there.
    ~LogFacade() override { NetManager::Destroy(); }

    /// The body of the last record posted, after its `clientTime`: the send log line carries it.
    static std::string LastBodyAfterClientTime() {
        // The time differs on every run, so the pattern skips its digits and captures what follows
        // the comma. That is why the expected bodies lack the opening brace but keep the closing
        // one.
        static const std::regex line(R"(<color=#0092cc>\{"clientTime":\d+,(.*)</color>)");
        const std::vector<std::string> lines = platform::Log::Captured();
        // The capture grows with every call in a test, so the search runs from the newest line
        // backwards.
        for (auto at = lines.rbegin(); at != lines.rend(); ++at) {
            std::smatch match;
            if (std::regex_match(*at, match, line)) return match[1];
        }
        // No record was announced; the empty text fails the comparison in the caller.
        return "";
    }

    testing_support::EngineFixture world;
};

TEST_F(LogFacade, BeforeTheTransportStartsRecordsCarryItsInitialFieldsAndGoToAnEmptyAddress) {
    const struct {
        void (*log)();
        const char* body;
    } cases[] = {
        {[] {
             LogManager::LogLevel(3, LevelDifficulty::Normal, 12, PassLevelStatus::Pass,
                                  "NormalMode");
         },
         R"("level":3,"difficulty":"normal","duration":12,"status":"pass","where":"NormalMode",)"
         R"("country":"EN","version":"1.0","platform":"PC"})"},
        {[] {
             LogManager::LogLevel(9, LevelDifficulty::God, 0, PassLevelStatus::FailAfterPassed, "");
         },
         R"("level":9,"difficulty":"god","duration":0,"status":"failafterpassed","where":"",)"
         R"("country":"EN","version":"1.0","platform":"PC"})"},
        {[] {
             LogManager::LogResource(FlowType::source, "WinGame//RewardCoin_ADS", "coin", 150, 4);
         },
         R"("flowType":"source","itemType":"wingame//rewardcoin_ads","itemId":"","currency":"coin",)"
         R"("amount":150,"level":4,"country":"EN","version":"1.0","platform":"PC"})"},
        // Lowered by Unicode's rules for no particular language; the currency is left alone.
        {[] { LogManager::LogResource(FlowType::sink, "ÉPÉE Ñ", "Coin", 5, 1); },
         R"("flowType":"sink","itemType":"épée ñ","itemId":"","currency":"Coin",)"
         R"("amount":5,"level":1,"country":"EN","version":"1.0","platform":"PC"})"},
        {[] { LogManager::LogAds(AdsType::RewardedVideo, "WinGame", 5); },
         R"("sessionId":"","type":"RewardedVideo","adId":"","adSource":"","adName":"",)"
         R"("adWhere":"WinGame","level":5,"country":"EN","version":"1.0","platform":"PC"})"},
    };
    // The expected bodies show what the facade changes: difficulty, status and item type are
    // lowered, while the ad type, the ad's place and the currency keep their case.
    for (const auto& sample : cases) {
        sample.log();
        EXPECT_EQ(LastBodyAfterClientTime(), sample.body);
        // Taken in every round, so that a request is counted only for the call that began it; the
        // check for exactly one depends on this.
        const auto started = platform::HttpClient::Current().TakeStarted();
        // Stops the test when nothing was started, since the next lines read the first entry.
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].method, "POST");
        EXPECT_EQ(started[0].url, "");
    }
}

TEST_F(LogFacade, RecordsTakeTheDeviceFieldsNetManagerHoldsWhenTheyAreBuilt) {
    NetManager& net = NetManager::Instance();
    // The fields are set on the shared instance before the call, and no transport is placed. The
    // expected body therefore shows that the record reads them from NetManager when it is made.
    net.country = "VN";
    net.version = "2.5";
    net.platform = "android";
    LogManager::LogAds(AdsType::Interstitial, "Hint_GamePlayTowerMode", 8);
    EXPECT_EQ(
        LastBodyAfterClientTime(),
        R"("sessionId":"","type":"Interstitial","adId":"","adSource":"","adName":"",)"
        R"("adWhere":"Hint_GamePlayTowerMode","level":8,"country":"VN","version":"2.5","platform":"android"})");
}

TEST_F(LogFacade, EachPostIsAnnouncedByTheTimeTheKindAndTheBody) {
    LogManager::LogAds(AdsType::RewardedVideo, "GamePlay_Skip", 2);
    const std::vector<std::string> lines = platform::Log::Captured();
    // Guards the step back by three below, which would otherwise leave the vector's range.
    ASSERT_GE(lines.size(), 3u);
    // One post writes three lines in this order, and the body must be the very last line captured.
    const auto last = lines.end() - 3;
    // Only the shape of the time is checked, since its value changes from run to run.
    EXPECT_TRUE(std::regex_match(
        last[0], std::regex(R"(<color=#0092cc>\d{4}-\d\d-\d\d \d\d:\d\d:\d\d</color>)")))
        << last[0];
    // The kind is announced by the record's type name, not by its event name.
    EXPECT_EQ(last[1], "<color=#0092cc>CSAdLog</color>");
    EXPECT_TRUE(last[2].starts_with("<color=#0092cc>{\"clientTime\":")) << last[2];
}

}  // namespace
