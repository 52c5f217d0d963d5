// The transport component and NetManager without a server: the remote-configuration address,
// the launch, a second transport, starting afresh, the stored flag and the network diagnostic.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/net/http_client.h"
#include "platform/os/device.h"
#include "progress/custom_player_prefs.h"
#include "support/engine_fixture.h"
#include "telemetry/check_network.h"
#include "telemetry/log_manager.h"
#include "telemetry/net_manager.h"
#include "telemetry/net_monobehavior.h"
#include "telemetry/service_settings.h"

namespace {

using namespace VeloNetWork;

// Compares whole lines, so a trailing space or a colour tag in the expected text counts.
bool Logged(const std::string& line) {
    for (const std::string& logged : platform::Log::Captured())
        if (logged == line) return true;
    return false;
}

/// An offline device: every request fails at once, but is still recorded as started.
class NetComponent : public testing::Test {
protected:
    // The settings, the application and the offline state are in place before any test calls
    // Place, because the component takes its environment from them as soon as it is added. The
    // address table is keyed by the application's identifier, so the identifier set here must
    // match its entry.
    NetComponent() {
        platform::Log::ToNowhere();
        platform::Log::StartCapture();
        NetManager::Destroy();
        ServiceSettings settings;
        settings.remoteApiHost = "https://api.example.test:8443";
        settings.environment = "DEV";
        settings.gameUris = {{"com.example.powerpath", "https://log.example.test:8443/?apikey=k"}};
        ServiceSettings::Set(settings);
        platform::Device::SetApplication("com.example.powerpath", "3.1");
        platform::Device::SetOffline(true);
    }
    // Settings and device state belong to the process and not to the fixture, so they are put back
    // for the tests that follow.
    ~NetComponent() override {
        NetManager::Destroy();
        ServiceSettings::Set({});
        platform::Device::SetApplication("", "");
        platform::Device::SetOffline(false);
    }

    // The engine owns the component. A test that expects it to be removed must hold it in a Ref,
    // as a plain pointer would be left dangling.
    static NetMonobehavior* Place() {
        return platform::GameObject::Create("NetMonobehavior")->AddComponent<NetMonobehavior>();
    }
    // Lists the requests begun since the last call as "METHOD address", in order. Taking them
    // empties the record, so a second call reports only what came after the first.
    static std::vector<std::string> Started() {
        std::vector<std::string> started;
        for (const auto& request : platform::HttpClient::Current().TakeStarted())
            started.push_back(request.method + " " + request.url);
        return started;
    }

    testing_support::EngineFixture world;
};

TEST_F(NetComponent, TheRemoteConfigurationAddressAddsAKeyOnlyWhenThereIsOne) {
    NetMonobehavior* net = Place();
    // Already set right after the component is added, before any frame has run.
    EXPECT_EQ(net->eviroment, Evironment::DEV);
    const std::string start = "https://api.example.test:8443/api/remote_config.jsp?player_id=" +
                              platform::Device::UniqueIdentifier();
    // With an empty key the whole "&key=" part is left out, not sent with an empty value.
    EXPECT_EQ(net->RemoteConfigUrl(""), start + "&environment=DEV");
    // The address is built from the field at the time of the call, so the change shows in the next
    // one.
    net->eviroment = Evironment::RELEASED;
    EXPECT_EQ(net->RemoteConfigUrl("Rate indexShow"),
              start + "&key=Rate indexShow&environment=RELEASED");
}

TEST_F(NetComponent,
       StartingAnnouncesTheDeviceThenAsksForTheConfigurationAndASecondTransportDoesNot) {
    Place();
    world.Frames(1);
    const std::string device = platform::Device::UniqueIdentifier();
    // Compared as an ordered list: the device is announced first, then the configuration is
    // requested. Both appear although the device is offline.
    EXPECT_EQ(Started(), (std::vector<std::string>{
                             "POST https://api.example.test:8443/api/user.jsp",
                             "GET https://api.example.test:8443/api/remote_config.jsp?player_id=" +
                                 device + "&environment=DEV"}));
    // The address is logged with its key masked; the line must match in full.
    EXPECT_TRUE(Logged("Start Connect With: https://log.example.test:8443/?apikey=***"));
    EXPECT_EQ(NetManager::Instance().version, "3.1");

    // A Ref turns false once its object is destroyed, which is how the newcomer's removal is seen.
    platform::Ref<NetMonobehavior> newcomer = Place();
    world.Frames(2);
    EXPECT_FALSE(newcomer);
    // The first transport's requests were taken above, so anything found here would come from the
    // newcomer.
    EXPECT_TRUE(Started().empty());
}

TEST_F(NetComponent, AnApplicationMissingFromTheTableGetsAnEmptyEndpoint) {
    // Replaces the identifier set by the fixture, and has to come before the frame in which the
    // transport looks up its address.
    platform::Device::SetApplication("com.example.unknown", "3.1");
    Place();
    world.Frames(1);
    // The line ends with a space, since the empty address follows it.
    EXPECT_TRUE(Logged("Start Connect With: "));
    EXPECT_EQ(NetManager::Instance().uri, "");
}

TEST_F(NetComponent, DestroyStartsNetManagerAfreshFromItsInitialFields) {
    Place();
    world.Frames(1);
    // Starting the transport has replaced the initial "PC", so the check after Destroy can tell a
    // new instance from the old one.
    EXPECT_EQ(NetManager::Instance().platform, "android");
    NetManager::Destroy();
    const NetManager& fresh = NetManager::Instance();
    EXPECT_EQ(fresh.uri, "");
    EXPECT_EQ(fresh.platform, "PC");
    EXPECT_EQ(fresh.version, "1.0");
    EXPECT_EQ(fresh.country, "EN");
}

TEST_F(NetComponent, APostThatCannotStartIsLoggedAndGoesNowhere) {
    NetMonobehavior* net = Place();
    // An inactive object cannot run coroutines, and the post needs one.
    net->gameObject().SetActive(false);
    // Called only to discard what placing the component may have begun, so that the check below
    // sees the post alone.
    Started();
    // The refusal does not reach the caller: the facade call returns normally, and the exception's
    // text ends up in the log.
    LogManager::LogAds(AdsType::RewardedVideo, "EndGame_Skip", 6);
    EXPECT_TRUE(Started().empty());
    EXPECT_TRUE(
        Logged("<color=#0092cc>Send --- Exception: Coroutine couldn't be started because the game "
               "object 'NetMonobehavior' is inactive</color>"));
}

TEST_F(NetComponent, IsOpenPushLogIsAStoredFlagThatDefaultsToOn) {
    EXPECT_TRUE(NetMonobehavior::IsOpenPushLog());
    NetMonobehavior::SetIsOpenPushLog(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Zenthar::CustomPlayerPrefs::GetInt("keyIsOpenPushLog", -1), 0);
    EXPECT_FALSE(NetMonobehavior::IsOpenPushLog());
    // Written past the setter, so the next check shows that the getter reads the stored value.
    Zenthar::CustomPlayerPrefs::SetInt("keyIsOpenPushLog", 1);
    EXPECT_TRUE(NetMonobehavior::IsOpenPushLog());
}

TEST_F(NetComponent, CheckNetworkLogsTheLastReachabilityEveryFrame) {
    platform::GameObject::Create("CheckNetwork")->AddComponent<CheckNetwork>();
    world.Frames(2);
    platform::Device::SetOffline(false);
    world.Frames(2);
    std::vector<std::string> lines;
    for (const std::string& line : platform::Log::Captured())
        if (line.starts_with("Internet : ")) lines.push_back(line);
    // Four frames give four lines, each showing the state found one frame earlier. The first is
    // empty because nothing had been looked up yet, and the third still says "Not Reachable."
    // although the device went online just before it.
    EXPECT_EQ(lines, (std::vector<std::string>{"Internet : ", "Internet : Not Reachable.",
                                               "Internet : Not Reachable.",
                                               "Internet : Reachable via Local Area Network."}));
}

}  // namespace
