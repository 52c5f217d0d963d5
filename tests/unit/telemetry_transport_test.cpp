// The telemetry transport against the local collector over HTTPS: the launch's announcement and
// remote-configuration request, record posts, how answers and failures are taken, and what the
// log shows of them (escaped and shortened).

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/os/device.h"
#include "support/collector.h"
#include "support/engine_fixture.h"
#include "telemetry/cs_level_log.h"
#include "telemetry/log_manager.h"
#include "telemetry/net_manager.h"
#include "telemetry/net_monobehavior.h"
#include "telemetry/remote_config_data.h"
#include "telemetry/service_settings.h"

namespace {

using namespace VeloNetWork;
using testing_support::CollectedRequest;
using testing_support::Collector;
using testing_support::CollectorOptions;
using Zenthar::RemoteConfigManager;

// The device is given this identifier and the settings file the record address under it, so the
// two must match for the transport to find Endpoint().
constexpr const char* kApplication = "com.example.powerpath";
// Travels in the access-key header of the launch requests, so it must not turn up in a captured
// log line.
constexpr const char* kAccessKey = "0b1c2d3e-4f50-4172-8394-a5b6c7d8e9f0";
// Travels inside the record address itself, so a log line that prints the address has to mask it.
constexpr const char* kApiKey = "Abc123SecretKeyOf32CharactersXyZ";

/// Every request the collector stored for `path`, oldest first.
std::vector<CollectedRequest> RequestsTo(const Collector& collector, const std::string& path) {
    // Copies are returned, so a test can go on using a request after Serve has replaced the
    // collector.
    std::vector<CollectedRequest> matching;
    for (const CollectedRequest& request : collector.Requests())
        if (request.path == path) matching.push_back(request);
    return matching;
}

size_t CountLines(const std::string& prefix) {
    // Each line adds 1 when it starts with the prefix and 0 otherwise. The count covers the whole
    // capture, so a test that waits for a new line compares it with a count taken beforehand.
    size_t count = 0;
    for (const std::string& line : platform::Log::Captured()) count += line.starts_with(prefix);
    return count;
}

// Compares whole lines, so an expected text has to include even the trailing space some messages
// end with.
bool Logged(const std::string& line) {
    for (const std::string& logged : platform::Log::Captured())
        if (logged == line) return true;
    return false;
}

/// A game whose settings point at the local server, with an engine and a captured log.
class Transport : public testing::Test {
protected:
    // The capture starts before anything that may log, and the certificate is set before the first
    // HTTPS request, as the client would otherwise refuse the collector.
    Transport() {
        platform::Log::ToNowhere();
        platform::Log::StartCapture();
        // The manager and the remote configuration are static and outlive a test, so they are
        // cleared here as well as in the destructor.
        NetManager::Destroy();
        RemoteConfigManager::Forget();
        world.engine.http().SetCaFile(Collector::certificate().string());
        // This answer does not mention "data", so the launch of a test that keeps it leaves the
        // stored configuration alone.
        Serve({.remoteConfig = "{}"});
        platform::Device::SetApplication(kApplication, "2.5");
        platform::Device::SetOffline(false);
    }
    // This body runs before the members are destroyed, so the manager goes while the engine and
    // the collector still exist.
    ~Transport() override {
        NetManager::Destroy();
        RemoteConfigManager::Forget();
        ServiceSettings::Set({});
        platform::Device::SetApplication("", "");
        platform::Device::SetOffline(false);
    }

    /// Starts a fresh collector answering as `options` say and points the settings at it.
    void Serve(CollectorOptions options) {
        // The old collector goes before the next one starts, so two never run side by side. What
        // it had recorded goes with it.
        server.reset();
        server = std::make_unique<Collector>(std::move(options));
        ServiceSettings settings;
        settings.accessKey = kAccessKey;
        settings.remoteApiHost = server->url();
        // The settings are rebuilt from the new collector's address. Tests that call Serve after
        // Launch rely on later configuration requests going there.
        settings.gameUris = {{kApplication, Endpoint()}};
        ServiceSettings::Set(settings);
    }

    // Needs a collector, so Serve must have run first.
    std::string Endpoint() const { return server->url() + "/log?apikey=" + kApiKey; }

    /// Runs frames until `done` holds; every exchange ends within its 5 s time-out.
    template <class Done>
    void RunUntil(Done done) {
        // Longer than a single exchange may take, so a request that times out still reports its
        // failure before the wait is given up.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            // Callbacks and log lines appear as frames run, so waiting without running them would
            // never finish.
            world.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves this function alone, so after a time-out the calling test still
        // runs its next lines. The captured log is printed to show how far the exchange got.
        ASSERT_TRUE(done()) << testing::PrintToString(platform::Log::Captured());
    }

    /// Places the transport as a scene does and waits for both launch requests to be answered.
    NetMonobehavior* Launch() {
        auto* net =
            platform::GameObject::Create("NetMonobehavior")->AddComponent<NetMonobehavior>();
        // Both counts must be exactly 1 over the whole capture, so a response logged before Launch
        // would make this wait run out.
        RunUntil(
            [] { return CountLines("Response-Send: ") == 1 && CountLines("Response-Get: ") == 1; });
        return net;
    }

    testing_support::EngineFixture world;
    std::unique_ptr<Collector> server;
};

TEST_F(Transport, TheLaunchAnnouncesTheDeviceWithTheAccessKeyThenAsksForTheWholeConfiguration) {
    Launch();
    // Checked first, so that a repeated or an extra request fails here and is not hidden by the
    // at(0) look-ups below.
    ASSERT_EQ(server->Requests().size(), 2u);
    const std::string& device = platform::Device::UniqueIdentifier();

    const CollectedRequest announcement = RequestsTo(*server, "/api/user.jsp").at(0);
    EXPECT_EQ(announcement.method, "POST");
    EXPECT_EQ(announcement.headers.value("access-key", ""), kAccessKey);
    EXPECT_EQ(announcement.headers.value("accept", ""), "text/json");
    EXPECT_EQ(announcement.headers.value("content-type", ""), "application/json");
    EXPECT_EQ(announcement.headers.value("transfer-encoding", ""), "chunked");
    // The ordered parser keeps the members as they were sent. The plain one sorts them by name,
    // and the comparison of keys below could then not check their order.
    const auto body = nlohmann::ordered_json::parse(announcement.body);
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"clientTime", "request_id", "player_id", "player_name",
                                        "version", "platform", "country", "timezone"}));
    // The request id is a run of digits followed directly by the device identifier, with nothing
    // between or after them.
    EXPECT_TRUE(
        std::regex_match(body["request_id"].get<std::string>(), std::regex("[0-9]+" + device)));
    EXPECT_EQ(body["player_id"], device);
    EXPECT_EQ(body["player_name"], device);
    EXPECT_EQ(body["version"], "2.5");
    EXPECT_EQ(body["platform"], "android");
    EXPECT_EQ(body["country"], platform::Device::RegionCode());
    EXPECT_EQ(body["timezone"], platform::Device::TimeZoneStandardName());

    const CollectedRequest fetch = RequestsTo(*server, "/api/remote_config.jsp").at(0);
    EXPECT_EQ(fetch.method, "GET");
    EXPECT_EQ(fetch.query, "player_id=" + device + "&environment=RELEASED");
    EXPECT_EQ(fetch.headers.value("access-key", ""), kAccessKey);

    // The launch also fills the manager's own fields: the record address is the one filed under
    // the application identifier, the rest comes from the device.
    const NetManager& net = NetManager::Instance();
    EXPECT_EQ(net.uri, Endpoint());
    EXPECT_EQ(net.version, "2.5");
    EXPECT_EQ(net.platform, "android");
    EXPECT_EQ(net.country, platform::Device::RegionCode());
}

TEST_F(Transport, ARecordPostCarriesNoAccessKeyAndTheLogNeverShowsASecret) {
    Launch();
    LogManager::LogAds(AdsType::RewardedVideo, "WinGame", 3);
    // Waits for the collector to hold the record, as LogAds returns before the post has been
    // answered.
    RunUntil([&] { return RequestsTo(*server, "/log").size() == 1; });
    const CollectedRequest record = RequestsTo(*server, "/log").at(0);
    EXPECT_EQ(record.method, "POST");
    EXPECT_EQ(record.query, std::string("apikey=") + kApiKey);
    EXPECT_FALSE(record.headers.contains("access-key"));
    EXPECT_EQ(record.headers.value("transfer-encoding", ""), "chunked");
    // The body is logged exactly as it was sent, inside a colour tag.
    EXPECT_TRUE(Logged("<color=#0092cc>" + record.body + "</color>"));

    // Masking replaces the value of apikey and leaves the rest of the address readable.
    EXPECT_TRUE(Logged("Start Connect With: " + server->url() + "/log?apikey=***"));
    // The capture also covers the launch, so this looks for the access key of its two requests as
    // well as the key of the record post.
    for (const std::string& line : platform::Log::Captured()) {
        EXPECT_EQ(line.find(kAccessKey), std::string::npos) << line;
        EXPECT_EQ(line.find(kApiKey), std::string::npos) << line;
    }
}

TEST_F(Transport, AFailedPostIsLoggedWithItsKeyMasked) {
    // Set before the component exists, so the launch requests fail as well and none of them
    // reaches the collector.
    platform::Device::SetOffline(true);
    platform::GameObject::Create("NetMonobehavior")->AddComponent<NetMonobehavior>();
    world.Frames(1);
    bool succeeded = false;
    CSLevelLog record;
    record.Send(Endpoint(), false, [&](const platform::HttpRequest&) { succeeded = true; });
    // No answer has to cross the network while the device is offline, so a fixed number of frames
    // is enough here.
    world.Frames(2);
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(
        Logged(server->url() +
               "/log?apikey=***: Cannot connect to destination host: the device is offline"));
    for (const std::string& line : platform::Log::Captured())
        EXPECT_EQ(line.find(kApiKey), std::string::npos) << line;
    // The failure comes from the device state and not from the collector, which is running and has
    // received nothing.
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(Transport, AGetAnsweredWithAnHttpErrorCallsTheErrorCallbackAndWarns) {
    NetMonobehavior* net = Launch();
    std::optional<std::string> error;
    bool succeeded = false;
    // The first callback is for success and the second for failure. A 404 must reach the second,
    // with the status line as its error text.
    net->Get(
        server->url() + "/missing", [&](const platform::HttpRequest&) { succeeded = true; },
        [&](const platform::HttpRequest& request) { error = request.error(); });
    RunUntil([&] { return error.has_value(); });
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(*error, "HTTP/1.1 404 Not Found");
    EXPECT_TRUE(Logged(server->url() + "/missing: HTTP/1.1 404 Not Found"));
}

TEST_F(Transport, APostAnsweredWithAnHttpErrorCountsAsSuccess) {
    // Replaces the collector before the launch, so that the launch requests and the post go to the
    // same one.
    Serve({.remoteConfig = "{}", .responses = {{"POST", "/broken", 500}}});
    Launch();
    // Zero doubles as "not called yet", since an answered request carries a non-zero status.
    long status = 0;
    CSLevelLog record;
    // Unlike Get, Send hands an answer with an error status to its success callback, so a caller
    // has to look at responseCode() itself.
    record.Send(server->url() + "/broken", false,
                [&](const platform::HttpRequest& request) { status = request.responseCode(); });
    RunUntil([&] { return status != 0; });
    EXPECT_EQ(status, 500);
    EXPECT_TRUE(Logged("Response-Send: forced 500 "));
}

TEST_F(Transport, ARemoteAnswerIsTakenOnlyWhenItMentionsDataAndReadsAsJson) {
    Launch();
    platform::GameObject* listener = platform::GameObject::Create("listener");
    int updates = 0;
    // Added after the launch, so the launch's own answer cannot be counted. The listener object is
    // the owner the callback is tied to.
    NetManager::OnCallback.Add(*listener, [&] { ++updates; });
    const struct {
        const char* answer;
        bool taken;
        int32_t rateLevelStartShow;  ///< 7 is the stored value, 3 the default
        int32_t pushIndexShow;       ///< 9 is the stored value, 2 the default
    } cases[] = {
        {R"({"code":"0","msg":"ok"})", false, 7, 9},
        {"", false, 7, 9},
        {"data, but not JSON", false, 7, 9},
        // "data" only inside msg passes the test; every value then takes its default.
        {R"({"code":"1","msg":"no data today"})", true, 3, 2},
        {R"({"data":{"Rate_levelStartShow":5}})", true, 5, 2},
    };
    // Each case stores 7 and 9, which differ from the defaults 3 and 2, so a kept value, a default
    // and a received value can be told apart. The last answer shows that a taken answer replaces
    // the whole configuration: it gives 5 for the first field, and the second becomes 2 instead of
    // staying 9.
    for (const auto& sample : cases) {
        Zenthar::RemoteConfigData stored;
        stored.data.Rate_levelStartShow = 7;
        stored.data.Push_indexShow = 9;
        RemoteConfigManager::SetConfig(stored);
        updates = 0;
        Serve({.remoteConfig = sample.answer});
        // Earlier answers are still in the capture, so the wait below is for one line more than
        // this.
        const size_t answered = CountLines("Response-Get: ");
        NetManager::Instance().LoadRemoteConfig("");
        RunUntil([&] { return CountLines("Response-Get: ") == answered + 1; });

        const Zenthar::DataRemote& data = RemoteConfigManager::Config().data;
        // The callback runs once for an answer that is taken and not at all for one that is
        // ignored.
        EXPECT_EQ(updates, sample.taken ? 1 : 0) << sample.answer;
        EXPECT_EQ(data.Rate_levelStartShow, sample.rateLevelStartShow) << sample.answer;
        EXPECT_EQ(data.Push_indexShow, sample.pushIndexShow) << sample.answer;
    }
}

TEST_F(Transport, AnAnswerReachesTheLogAsOneEscapedShortenedLine) {
    // 30 bytes that try to start a line of their own, then 300 of filler.
    Serve({.remoteConfig = "{\"data\":1}\n[error] forged\x1b[2K\r" + std::string(300, '.')});
    Launch();
    // The limit counts the bytes of the answer before escaping: 30 + 226 = 256 are kept and the
    // full length of 330 is appended. Escaping then makes the logged text longer than 256, as \x1b
    // alone takes four characters.
    const std::string logged =
        R"({"data":1}\n[error] forged\x1b[2K\r)" + std::string(226, '.') + "... (330 bytes)";
    EXPECT_TRUE(Logged("Response-Get: " + logged + " "));
    // The answer mentions "data" and so gets as far as the parser, which refuses it because text
    // follows the closing brace. The warning shortens it in the same way.
    EXPECT_TRUE(Logged("The remote configuration answer is not a JSON object: " + logged));
    // Covers the whole capture, so no other message may let a raw line break, carriage return or
    // escape character through either.
    for (const std::string& line : platform::Log::Captured())
        EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
}

}  // namespace
