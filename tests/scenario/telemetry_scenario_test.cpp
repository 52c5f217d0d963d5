// The game against the local collector over HTTPS: the launch's device announcement and remote
// configuration, secrets kept out of every output, --offline, a server that never answers, and one
// whose configuration is far too large.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "platform/base/log.h"
#include "support/collector.h"
#include "support/game_fixture.h"
#include "support/run_game.h"
#include "support/service_config.h"
#include "support/temp_dir.h"
#include "telemetry/remote_config_data.h"

namespace {

using namespace testing_support;

/// Every one of the seventeen values away from its default.
constexpr const char* kEveryKeyAnswer =
    R"({"code":"200","msg":"ok","data":{"Ads_IndexShowAds":4,"Ads_LevelStartAds":5,"Ads_TimeAutoShow":30,)"
    R"("Push_Adr_isOpenShow":true,"Push_Adr_linkIcon":"https://cdn.example/icon.png",)"
    R"("Push_Adr_linkGame":"https://store.example/details?id=com.example.other","Push_Adr_nameGame":"Other Game",)"
    R"("Push_indexShow":3,"Rate_indexShow":4,"Push_Ios_isOpenShow":true,"Push_Ios_linkIcon":"i",)"
    R"("Push_Ios_linkGame":"g","Push_Ios_nameGame":"n","Push_levelStartShow":6,"Rate_levelStartShow":7,)"
    R"("Version_Adr":1.5,"Version_Ios":2.25,"extra":"ignored"}})";

// net_idle comes before the dump so that the answers have arrived when the stored configuration is
// read; its timeout keeps a stuck request from holding the script. With one dump in the script,
// States() must have one entry, which the tests assert before they index it.
constexpr const char* kLaunchScript = R"([
    {"cmd":"start"}, {"cmd":"wait","seconds":3}, {"cmd":"net_idle","timeout":10},
    {"cmd":"dump","keys":["sc_remote_config"]}, {"cmd":"quit"}])";

/// A headless launch with the settings pointing at `collector`.
GameRun Launch(const Collector& collector, const TempDir& dir,
               std::vector<std::string> flags = {}) {
    // The settings must be on disk before the run, because the game finds them through the
    // POWERPATH_CONFIG variable. The data folder lies inside the test's own TempDir, so tests
    // share neither a device id nor a log.
    WriteSettingsFile(SettingsFor(collector), dir.path() / "services.json");
    std::vector<std::string> args{"--headless", "--data-dir", (dir.path() / "data").string(),
                                  "--script", dir.Write("launch.json", kLaunchScript).string()};
    // The extra flags go after the fixed ones, so a test can add --offline without repeating the
    // rest.
    args.insert(args.end(), flags.begin(), flags.end());
    return RunGame(args, {"POWERPATH_CONFIG=" + (dir.path() / "services.json").string()});
}

// Returns the whole file as text. A file that cannot be opened gives an empty string and no error.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the first request with this method and exactly this path; the query is kept in a field
// of its own and plays no part. The pointer leads into the caller's vector, so that vector must
// outlive its use.
const CollectedRequest* Find(const std::vector<CollectedRequest>& requests,
                             const std::string& method, const std::string& path) {
    for (const CollectedRequest& request : requests)
        if (request.method == method && request.path == path) return &request;
    return nullptr;
}

TEST(TelemetryLaunch, AnnouncesTheDeviceAndStoresTheRemoteConfiguration) {
    Collector collector({.remoteConfig = kEveryKeyAnswer});
    TempDir dir;
    const GameRun run = Launch(collector, dir);
    ASSERT_EQ(run.exitStatus, 0) << run.err;

    const auto requests = collector.Requests();
    const CollectedRequest* announcement = Find(requests, "POST", "/api/user.jsp");
    ASSERT_TRUE(announcement);
    // The empty default turns a missing header into a failed comparison instead of an exception.
    EXPECT_EQ(announcement->headers.value("access-key", ""), kTestAccessKey);
    EXPECT_EQ(announcement->headers.value("transfer-encoding", ""), "chunked");
    const auto body = nlohmann::json::parse(announcement->body);
    EXPECT_EQ(body["player_id"], body["player_name"]);
    // Compares the first 36 characters of the file, so whatever follows them, such as a line end,
    // does not matter.
    EXPECT_EQ(ReadAll(dir.path() / "data" / "device-id").substr(0, 36), body["player_id"]);

    const CollectedRequest* config = Find(requests, "GET", "/api/remote_config.jsp");
    ASSERT_TRUE(config);
    // The expected query is built from the id in the announcement, which ties the two requests to
    // the same player.
    EXPECT_EQ(config->query,
              "player_id=" + body["player_id"].get<std::string>() + "&environment=RELEASED");
    EXPECT_EQ(config->headers.value("access-key", ""), kTestAccessKey);

    const auto states = run.States();
    ASSERT_EQ(states.size(), 1u);
    // The expected value is the answer passed through Parse and ToJson, because the raw answer
    // also carries the code, the message and an extra key that do not belong in the stored form.
    EXPECT_EQ(states[0]["keys"]["sc_remote_config"],
              Zenthar::RemoteConfigData::Parse(kEveryKeyAnswer)->ToJson());

    // The secrets reach the collector and nothing else.
    const std::string everything =
        run.out + run.err + ReadAll(dir.path() / "data" / "powerpath.log");
    EXPECT_EQ(everything.find(kTestAccessKey), std::string::npos);
    EXPECT_EQ(everything.find(kTestApiKey), std::string::npos);
    const auto& started = states[0]["requests"];
    // The address is searched for a fragment, since the collector's host stands before it and the
    // player id follows.
    EXPECT_TRUE(std::any_of(started.begin(), started.end(), [](const nlohmann::json& r) {
        return r["method"] == "GET" &&
               r["url"].get<std::string>().find("/api/remote_config.jsp?player_id=") !=
                   std::string::npos;
    }));
}

TEST(TelemetryLaunch, AnEnvironmentOverrideReplacesTheFilesAddress) {
    Collector collector({.remoteConfig = kEveryKeyAnswer});
    TempDir dir;
    VeloNetWork::ServiceSettings settings = SettingsFor(collector);
    // Names under .invalid are reserved and do not resolve, so a request can reach the collector
    // only if the environment variable has replaced this address.
    settings.remoteApiHost = "https://unused.invalid";
    WriteSettingsFile(settings, dir.path() / "services.json");
    // Calls RunGame directly, because Launch writes its own settings file and passes just one
    // variable.
    const GameRun run = RunGame(
        {"--headless", "--data-dir", (dir.path() / "data").string(), "--script",
         dir.Write("launch.json", kLaunchScript).string()},
        {"POWERPATH_CONFIG=" + (dir.path() / "services.json").string(),
         "POWERPATH_REMOTE_API_HOST=" + collector.url()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(Find(collector.Requests(), "GET", "/api/remote_config.jsp"), nullptr);
}

TEST(TelemetryLaunch, OfflineOpensNoSocketAndKeepsTheDefaults) {
    Collector collector({.remoteConfig = kEveryKeyAnswer});
    TempDir dir;
    const GameRun run = Launch(collector, dir, {"--offline"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // The settings still name a running collector that would answer, so an empty list comes from
    // the flag and not from a missing address.
    EXPECT_TRUE(collector.Requests().empty());
    const auto states = run.States();
    ASSERT_EQ(states.size(), 1u);
    // Nothing may have read the configuration yet; if something did, it holds the defaults.
    const auto& stored = states[0]["keys"]["sc_remote_config"];
    if (!stored.is_null()) {
        EXPECT_EQ(stored, Zenthar::RemoteConfigData{}.ToJson());
    }
    // Every request is still reported, failed at once.
    EXPECT_GE(states[0]["requests"].size(), 2u);
}

TEST(TelemetryLaunch, AServerThatNeverAnswersFailsTheFetchAfterFiveSecondsWhileFramesRun) {
    // Only the configuration request is left hanging; the path is listed by name.
    Collector collector({.hangs = {"/api/remote_config.jsp"}});
    // Here the game runs inside the test process and not as a child, so the settings are set in
    // memory, before the fixture starts. They outlive the fixture and are put back to empty at the
    // end.
    VeloNetWork::ServiceSettings::Set(SettingsFor(collector));
    platform::Log::StartCapture();
    {
        // The inner block ends the game before the settings are reset below.
        GameFixture game;
        game.Script(R"([{"cmd":"start"}])");
        const auto start = std::chrono::steady_clock::now();
        auto longest = std::chrono::steady_clock::duration::zero();
        int frames = 0;
        // Reads the captured lines afresh at each call, as the failure shows itself to the test
        // only through the log.
        auto failed = [] {
            const auto lines = platform::Log::Captured();
            return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
                return line.find("failed remote callback: ") != std::string::npos;
            });
        };
        // The limit of 15 s ends the loop if the failure never comes; the assertion after it then
        // reports that.
        while (!failed() && std::chrono::steady_clock::now() - start < std::chrono::seconds(15)) {
            const auto before = std::chrono::steady_clock::now();
            game.session().Frame();
            // Times the frame alone, without the sleep below, so a frame that blocked on the
            // network would show up here.
            longest = std::max(longest, std::chrono::steady_clock::now() - before);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const auto waited = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(failed());
        EXPECT_GE(waited, std::chrono::seconds(5));
        // 100 frames in 5 s allow 50 ms a frame, sleep included. That is a loose floor for a slow
        // machine, yet out of reach if a frame waited for the server.
        EXPECT_GE(frames, 100);
        std::cout << "hanging fetch: " << frames << " frames, longest "
                  << std::chrono::duration<double, std::milli>(longest).count() << " ms\n";
    }
    VeloNetWork::ServiceSettings::Set({});
}

TEST(TelemetryLaunch, AnOversizedRemoteConfigurationIsRefusedAndNeitherStoredNorLogged) {
    // Valid JSON that would change a value, two megabytes long.
    const std::string oversized = R"({"code":"200","msg":")" + std::string(2 * 1024 * 1024, 'x') +
                                  R"(","data":{"Rate_indexShow":4}})";
    Collector collector({.remoteConfig = oversized});
    TempDir dir;
    const GameRun run = Launch(collector, dir);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // Makes sure the game did ask, so that the unchanged configuration below comes from refusing
    // the answer.
    ASSERT_TRUE(Find(collector.Requests(), "GET", "/api/remote_config.jsp"));

    const auto states = run.States();
    ASSERT_EQ(states.size(), 1u);
    const auto& stored = states[0]["keys"]["sc_remote_config"];
    // Either nothing has been stored or it equals the defaults; a Rate_indexShow taken from the
    // answer would show up as a difference unless 4 were the default.
    if (!stored.is_null()) {
        EXPECT_EQ(stored, Zenthar::RemoteConfigData{}.ToJson());
    }
    const std::string log = ReadAll(dir.path() / "data" / "powerpath.log");
    // The limit of 1048576 bytes is half of the 2097152 bytes of padding alone.
    EXPECT_NE(log.find(": answer larger than 1048576 bytes"), std::string::npos);
    EXPECT_NE(log.find("failed remote callback: "), std::string::npos);
    // 64 KiB is a 32nd of the padding, so a log that held the answer would be far over it.
    EXPECT_LT(log.size(), 64u * 1024);
}

}  // namespace
