// The windowed game's own stand-ins for the platform services: the rewarded-video overlay, the
// banner strip, the analytics client's start, and opening addresses.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/log.h"
#include "platform/clients/analytics_client.h"
#include "platform/clients/desktop_ad_client.h"
#include "platform/clients/rewarded_video_overlay.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/os/application.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/input.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

using platform::DesktopAdClient;
using platform::Input;
using platform::RewardedVideoOverlay;
using Strings = std::vector<std::string>;

/// The desktop client over a running engine, with every video event it raises written down.
class DesktopAds : public testing::Test {
protected:
    DesktopAds() {
        platform::Screen::SetSize(540, 960);
        // The listeners do nothing but add to one list, so a test can check the order of the
        // events as well as their presence.
        client.rewardedVideoOpened.AddListener([this] { events.push_back("opened"); });
        client.rewardedVideoStarted.AddListener([this] { events.push_back("started"); });
        client.rewardedVideoEnded.AddListener([this] { events.push_back("ended"); });
        client.rewardedVideoRewarded.AddListener(
            [this](const std::string&) { events.push_back("rewarded"); });
        client.rewardedVideoClosed.AddListener([this] { events.push_back("closed"); });
    }
    /// Taps the overlay's close button where a player would.
    void PressClose() {
        const auto area =
            client.overlay()->closeButton()->GetComponent<platform::RectTransform>()->ScreenArea();
        // The press goes to the middle of the button's area on screen: an area starting at (400,
        // 20) and sized 100 by 40 gives (450, 40).
        const platform::Vector2 centre{area.min.x + area.size.x / 2, area.min.y + area.size.y / 2};
        // The target is checked before the press, so a button covered by something else fails here
        // and not later as a missing event. A failed ASSERT leaves only this helper; the calling
        // test goes on.
        ASSERT_EQ(Input::PressTarget(centre), &client.overlay()->closeButton()->gameObject());
        Input::PointerDown(centre);
        Input::PointerUp(centre);
        world.Frames(1);
    }
    // Turns seconds into frames at 60 a second, dropping any fraction of a frame: 0.1 becomes 6
    // frames.
    void Seconds(double seconds) { world.Frames(static_cast<int>(seconds * 60)); }

    testing_support::EngineFixture world;
    DesktopAdClient client;
    Strings events;
};

TEST_F(DesktopAds, ClosingBeforeTheCountdownEndsEarnsNothing) {
    client.ShowRewardedVideo();
    // Both events are raised inside ShowRewardedVideo itself, before any frame has run.
    EXPECT_EQ(events, (Strings{"opened", "started"}));
    // Stops one second short of the full countdown, so the close comes while time still remains.
    Seconds(RewardedVideoOverlay::kSeconds - 1);
    ASSERT_TRUE(client.overlay());
    EXPECT_GT(client.overlay()->remaining(), 0);
    PressClose();
    EXPECT_EQ(events, (Strings{"opened", "started", "closed"}));
    EXPECT_FALSE(client.overlay());
}

TEST_F(DesktopAds, TheCountdownRunsOnUnscaledTimeAndWaitingItOutEarnsTheReward) {
    // Scaled time stands still from here on, so only a countdown on unscaled time can reach its
    // end.
    platform::Time::SetTimeScale(0);
    client.ShowRewardedVideo();
    Seconds(RewardedVideoOverlay::kSeconds + 0.1);
    EXPECT_TRUE(client.overlay()->earned());
    EXPECT_EQ(events, (Strings{"opened", "started", "ended", "rewarded"}));
    // Two more seconds past the end must add no event: the overlay neither closes by itself nor
    // pays again.
    Seconds(2);
    EXPECT_EQ(events.size(), 4u) << "the video waits for the player to close it";
    PressClose();
    EXPECT_EQ(events, (Strings{"opened", "started", "ended", "rewarded", "closed"}));
}

TEST_F(DesktopAds, TheOverlayStaysOverSceneChangesAndASecondShowChangesNothing) {
    const std::string scene = "DesktopAds.Board";
    platform::SceneManager::Register(scene, [] { platform::GameObject::Create("board"); });
    platform::SceneManager::LoadFirstScene(scene);
    client.ShowRewardedVideo();
    // The pointer is kept only to be compared later. The same address after the scene change and
    // the second show means that no new overlay was made.
    RewardedVideoOverlay* overlay = client.overlay();
    platform::SceneManager::LoadScene(scene);
    world.Frames(1);
    client.ShowRewardedVideo();
    EXPECT_EQ(client.overlay(), overlay);
    // The second show must not raise "opened" and "started" again while the first video is still
    // up.
    EXPECT_EQ(events, (Strings{"opened", "started"}));
}

TEST_F(DesktopAds, TheBannerStripTakesNoTapsAndHidesOnRequest) {
    bool loaded = false;
    client.bannerLoaded.AddListener([&] { loaded = true; });
    client.LoadBanner(platform::BannerSize::Standard, platform::BannerPlacement::Bottom);
    world.Frames(1);
    ASSERT_TRUE(client.banner());
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(client.banner()->activeSelf());
    // The point is halfway across the 540 wide screen and 10 short of its 960 height. Null means
    // that nothing there would take the press.
    EXPECT_EQ(Input::PressTarget({270, 950}), nullptr);
    client.HideBanner();
    // Hiding only deactivates the strip. The object is kept, so DisplayBanner can bring it back
    // without another load.
    EXPECT_FALSE(client.banner()->activeSelf());
    client.DisplayBanner();
    EXPECT_TRUE(client.banner()->activeSelf());
}

TEST(DesktopAnalytics, TheDependenciesAreReportedAvailableNextFrame) {
    testing_support::EngineFixture world;
    // With no client set, Current() still has to return one that works: the platform's own
    // default.
    platform::AnalyticsClient::SetCurrent(nullptr);
    // The optional starts empty, which tells "not answered yet" apart from every real status.
    std::optional<platform::DependencyStatus> status;
    platform::AnalyticsClient::Current().CheckAndFixDependencies([&](auto s) { status = s; });
    EXPECT_FALSE(status);
    world.Frames(1);
    EXPECT_EQ(status, platform::DependencyStatus::Available);
}

TEST(OpenUrl, EveryAddressIsRecordedAndOneThatCouldPassAsAnOptionIsRefused) {
    platform::Log::StartCapture();
    // Counts all the refusals logged so far. The test compares counts before and after a call, so
    // lines already captured do not matter.
    const auto refusals = [] {
        const Strings lines = platform::Log::Captured();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.starts_with("Refused"); });
    };
    // Throws away addresses recorded by earlier tests, so that the list checked below holds only
    // this test's own.
    platform::Application::TakeOpenedUrls();
    const auto before = refusals();
    platform::Application::OpenURL("https://store.example/details?id=app");
    EXPECT_EQ(refusals(), before);
    // A leading dash is what command-line programs take for an option, so this must be refused
    // before any opener gets it.
    platform::Application::OpenURL("-x");
    EXPECT_EQ(refusals(), before + 1);
    // A refused address is still recorded, and in the order of the calls. Taking the list also
    // empties it, as the next check shows.
    EXPECT_EQ(platform::Application::TakeOpenedUrls(),
              (Strings{"https://store.example/details?id=app", "-x"}));
    EXPECT_EQ(platform::Application::TakeOpenedUrls(), Strings{});
}

TEST(OpenUrl, AnAddressHoldingAControlOrBidirectionalCharacterIsRefusedAndItsNeighboursAreNot) {
    struct Case {
        std::string address;
        bool refused;
    };
    const std::string site = "https://games.example/";
    // The rows cover the refused ranges U+200E to U+200F, U+202A to U+202E and U+2066 to U+2069 in
    // full. U+200D, U+202F and U+2065 lie directly beside them and must pass, so a range that is
    // one too wide fails. Ordinary accented letters pass too.
    const Case cases[] = {
        {site + "a\nb", true},      {site + "a\x7f", true},      {site + "\u200E", true},
        {site + "\u200F", true},    {site + "\u202A", true},     {site + "\u202B", true},
        {site + "\u202C", true},    {site + "\u202D", true},     {site + "evil\u202Egpj", true},
        {site + "\u2066", true},    {site + "\u2067", true},     {site + "\u2068", true},
        {site + "\u2069", true},    {site + "caf\u00E9", false}, {site + "a\u2010b", false},
        {site + "a\u202Fb", false}, {site + "a\u2065b", false},  {site + "a\u200Db", false},
    };
    platform::Log::StartCapture();
    for (const Case& row : cases) {
        // Only lines logged after this point are searched, so a refusal from an earlier row cannot
        // count for this one.
        const size_t before = platform::Log::Captured().size();
        platform::Application::OpenURL(row.address);
        const Strings lines = platform::Log::Captured();
        const bool refused =
            std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                        [](const std::string& line) { return line.starts_with("Refused"); });
        EXPECT_EQ(refused, row.refused) << row.address;
    }
    // Empties the record, so that these addresses do not turn up in a later test.
    platform::Application::TakeOpenedUrls();
}

TEST(OpenUrl, TheSystemOpenerGetsTheAddressAsItsOneArgumentWithoutAShell) {
    // A stand-in xdg-open first on the PATH writes down the arguments it was given.
    const testing_support::TempDir dir;
    // The script writes the number of its arguments and then each argument on a line. It writes to
    // a ".part" file and renames it at the end, so once the ".said" file exists it is complete.
    const auto opener = dir.Write("bin/xdg-open", R"(#!/bin/sh
printf '%s\n' "$#" "$@" > "$0.part" && mv "$0.part" "$0.said"
)");
    const std::filesystem::path said = opener.string() + ".said";
    // The file needs the execute permission, or the search through the PATH would not run it.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const char* searched = std::getenv("PATH");
    // The value is copied because setenv below may invalidate the pointer that getenv returned.
    const std::string path = searched ? searched : "/usr/bin:/bin";
    setenv("PATH", (opener.parent_path().string() + ":" + path).c_str(), 1);
    platform::Application::SetOpensThroughSystem(true);
    // A shell would split this at the semicolon and the spaces, expand $HOME and run the part in
    // backquotes. Arriving unchanged as one argument shows that no shell took part.
    const std::string address = "https://games.example/?a=1;touch $HOME/x `id` two words";
    platform::Application::OpenURL(address);
    // The system opener is switched on for this one call only, so other tests do not start real
    // programs.
    platform::Application::SetOpensThroughSystem(false);
    setenv("PATH", path.c_str(), 1);

    // The opener runs on its own; give it up to ten seconds to write.
    for (int i = 0; i < 1000 && !std::filesystem::exists(said); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // If the opener never wrote its file, this stream yields no lines and the comparison below
    // fails.
    std::ifstream file(said);
    Strings lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    EXPECT_EQ(lines, (Strings{"1", address}));
}

}  // namespace
