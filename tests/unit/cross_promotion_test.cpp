// Cross-promotion: the list of the maker's other games from the local collector, the home icon's
// rotation and its downloaded pictures, the promoted game of the remote configuration, and the
// promotion panel.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "economy/save_coin.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/os/application.h"
#include "platform/os/device.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/custom_player_prefs.h"
#include "progress/variable_system.h"
#include "scenes/push_panel_builder.h"
#include "scenes/ui_factory.h"
#include "services/panel_push.h"
#include "services/popup_push.h"
#include "services/tesk_push_more_games.h"
#include "services/tesk_push_more_games_builder.h"
#include "sound/sound_service_builder.h"
#include "support/audio_record.h"
#include "support/collector.h"
#include "support/engine_fixture.h"
#include "support/service_config.h"
#include "telemetry/net_manager.h"
#include "telemetry/remote_config_data.h"
#include "telemetry/service_settings.h"

namespace {

using namespace Zenthar;
using testing_support::Collector;
using testing_support::CollectorOptions;

// The fixture gives the application this id, and the first link of kThreeGames carries it too.
// That match is what makes the list loader leave the game out.
constexpr const char* kOwnId = "com.zenthar.powerpath";
// Used both to force a status for the list and to recognise its requests among those started.
constexpr const char* kListPath = "/more_game/files/android.xml";

/// An 8 × 6 PNG of one colour, encoded as a server sends it.
std::string PngOf(Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    // The encoder writes into a fixed buffer of 64 KiB, ample for 48 pixels. The stream position
    // afterwards is the length of the file, and the string is cut to it.
    std::string bytes(64 * 1024, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The last argument 0 keeps the stream open, as its position is still read below.
    IMG_SavePNG_RW(surface, out, 0);
    bytes.resize(static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

/// One game of the list; its icon is a file the collector serves beside the list.
struct Game {
    std::string link;
    // Only the file name; AppXml and FileUrl put the address in front of it.
    std::string icon;
    std::string name;
};

/// Three games, this one among them; the collector has the icons of the other two.
const std::vector<Game> kThreeGames{
    {"https://play.google.com/store/apps/details?id=com.zenthar.powerpath", "own.png", "Powerpath"},
    {"https://play.google.com/store/apps/details?id=com.zenthar.tiles", "tiles.png", "Tile Tumble"},
    {"https://play.google.com/store/apps/details?id=com.zenthar.rope", "rope.png", "Rope Peg"}};

std::string AppXml(const Game& game) {
    // The collector replaces {url} with its own address when it serves the list, so the text can
    // be built before a collector exists.
    return "<app><link>" + game.link + "</link><icon>{url}/more_game/files/" + game.icon +
           "</icon><name>" + game.name + "</name></app>";
}

std::string ListXml(const std::vector<Game>& games) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<moregames>";
    for (const Game& game : games) xml += AppXml(game);
    return xml + "</moregames>";
}

/// A collector with the list of kThreeGames and its icons.
CollectorOptions ThreeGames() {
    return {.moreGames = ListXml(kThreeGames),
            .files = {{"tiles.png", PngOf(255, 0, 0)}, {"rope.png", PngOf(0, 255, 0)}}};
}

/// How many developer-log lines read exactly `line`.
long LogCount(const std::string& line) {
    const auto lines = platform::Log::Captured();
    // The comparison is exact, leading spaces included. The log keeps growing during a test, so
    // callers compare the count before and after an action.
    return std::count(lines.begin(), lines.end(), line);
}

/// A running game world whose HTTP client trusts the collectors a test starts.
class CrossPromotion : public testing::Test {
protected:
    // Much of this state is static and would carry over from an earlier test: the service
    // settings, the remote configuration and the opened links are emptied here. Links are recorded
    // instead of being handed to the system, and the fixed seed makes the random choice of icons
    // repeat from run to run.
    CrossPromotion() {
        world.engine.http().SetCaFile(Collector::certificate());
        VeloNetWork::ServiceSettings::Set({});
        platform::Device::SetApplication(kOwnId, "1.0");
        platform::Application::SetOpensThroughSystem(false);
        platform::Application::TakeOpenedUrls();
        platform::Log::StartCapture();
        platform::Random::Seed(11);
        RemoteConfigManager::Forget();
    }
    ~CrossPromotion() override {
        // The settings are static and may still hold the address of this test's collector, which
        // stops with the fixture.
        VeloNetWork::ServiceSettings::Set({});
        RemoteConfigManager::Forget();
    }

    /// Starts a collector with these answers (stopping the previous one) and points the game's
    /// services at it.
    void Serve(CollectorOptions options) {
        // Without this reset the new collector would start before the assignment destroyed the old
        // one.
        collector.reset();
        collector = std::make_unique<Collector>(std::move(options));
        VeloNetWork::ServiceSettings::Set(testing_support::SettingsFor(*collector));
    }
    /// The address of a file the collector serves beside the list.
    std::string FileUrl(const std::string& name) const {
        // Valid only after Serve, since there is no collector before it.
        return collector->url() + "/more_game/files/" + name;
    }

    /// Runs frames until `done` answers true. The collector answers in wall-clock time, so each
    /// frame also gives it a moment; after ten seconds the test fails.
    void RunUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the first frame, so one that already holds runs no frame.
        // It is called once more for the assertion and must therefore bear repeated calls.
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            world.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed assertion leaves only this function; the test that called it goes on.
        ASSERT_TRUE(done());
    }
    /// Runs the exchanges in flight to their end and lets the routines that wait on them go on.
    void Settle() {
        RunUntil([this] { return world.engine.http().InFlight() == 0; });
        world.Frames(2);
    }
    /// The list loader's wait of 1 s, then its request.
    void LoadList() {
        // At 60 frames a second, 61 frames are the full second and one more, so the request has
        // started before Settle looks for exchanges in flight.
        world.Frames(61);
        Settle();
    }

    /// The remote configuration promotes a game, as an answer does.
    void Promote(const std::string& link, const std::string& icon = "",
                 const std::string& name = "") {
        RemoteConfigData config;
        config.data.Push_Adr_isOpenShow = true;
        config.data.Push_Adr_linkGame = link;
        config.data.Push_Adr_linkIcon = icon;
        config.data.Push_Adr_nameGame = name;
        // The configuration is stored before the callback runs, because the callback passes no
        // arguments and its listeners have to find the new values already in place.
        RemoteConfigManager::SetConfig(config);
        VeloNetWork::NetManager::OnCallback.Invoke();
    }

    /// A picture in the middle of a canvas, as the home icon.
    platform::Image* CreateIcon() {
        // Both anchors are 0.5, which centres the 400 by 400 picture. The download test relies on
        // this when it reads the pixel in the middle of the screen.
        platform::Canvas* canvas = ui::CreateCanvas("Canvas");
        return ui::CreateImage("imgMoreGame", canvas->transform(), "",
                               {{0.5f, 0.5f}, {}, {400, 400}});
    }

    /// Outlives the world, so that the engine drops its exchanges before the collector stops.
    std::unique_ptr<Collector> collector;
    testing_support::EngineFixture world;
};

TEST_F(CrossPromotion, AListWithThisGameAmongThreeRotatesTheHomeIconAmongTheOtherTwo) {
    Serve(ThreeGames());
    const std::vector<Game>& games = kThreeGames;
    Tesk_PushMoreGames* promotion = CreateTeskPushMoreGames();
    int loaded = 0;
    Tesk_PushMoreGames::CbLoadMoregame.Add(*platform::GameObject::Create("HomeIcon"),
                                           [&] { ++loaded; });
    LoadList();
    EXPECT_EQ(promotion->IdGame, kOwnId);
    // The first of the three games is this one and is missing here. Links, icons and names are
    // parallel lists, so index 0 is Tile Tumble in each of them.
    ASSERT_EQ(promotion->linkApp, (std::vector<std::string>{games[1].link, games[2].link}));
    ASSERT_EQ(promotion->linkIcon,
              (std::vector<std::string>{FileUrl(games[1].icon), FileUrl(games[2].icon)}));
    EXPECT_EQ(promotion->lstNamegames, (std::vector<std::string>{"Tile Tumble", "Rope Peg"}));
    EXPECT_EQ(loaded, 1);

    platform::Image* icon = CreateIcon();
    promotion->RandomIconMoregame(icon);
    std::set<std::string> shown;
    // Each turn of 300 frames is 5 seconds, the time between two changes of the icon. The first
    // pick is there right after the call, so the loop reads before it runs frames.
    for (int change = 0; change < 12; ++change) {
        shown.insert(promotion->urlMoregames);
        // The icon address and the link must come from the same index, or a tap would open a
        // different game from the one pictured.
        EXPECT_EQ(promotion->urlIconMoreGames, promotion->linkIcon[promotion->_numb]);
        world.Frames(300);
    }
    // Equality of the sets demands both games and rules out this one.
    EXPECT_EQ(shown, (std::set<std::string>{games[1].link, games[2].link}));
    Settle();
    ASSERT_TRUE(icon->sprite);
    EXPECT_TRUE(icon->sprite->bytes) << "the downloaded picture is on the icon";
    // 8 is the width PngOf gives its pictures, so the sprite is the downloaded one.
    EXPECT_EQ(icon->sprite->width, 8);

    // The tap opens exactly one address, that of the game picked last.
    promotion->OnClickMoreGame();
    EXPECT_EQ(platform::Application::TakeOpenedUrls(),
              std::vector<std::string>{promotion->urlMoregames});
}

TEST_F(CrossPromotion, AListThatFailsLogsWhyAndAnAppMissingAChildEndsTheListThere) {
    const std::vector<Game>& games = kThreeGames;
    // This entry sits between two complete ones. The game before it is kept and the one after it
    // is never reached, which gives the count of 1 in the last case.
    const std::string missingIcon = "<app><link>https://x/?id=b</link><name>B</name></app>";
    // An empty logLine means that the case does not check the log; games is the number of links
    // left in the list.
    const struct Case {
        const char* what;
        CollectorOptions answer;
        std::string logLine;
        size_t games;
    } cases[] = {
        {"an empty body", {.moreGames = ""}, "don't load!", 0},
        {"no list on the host", {}, "don't load!", 0},
        // "forced 500" is no XML: had the body been read, " something else!" would be logged.
        {"an error status, though the list is there",
         {.moreGames = ListXml(games), .responses = {{"GET", kListPath, 500}}},
         "don't load!",
         0},
        {"no XML", {.moreGames = "<moregames><app>"}, " something else!", 0},
        {"an app without its icon",
         {.moreGames =
              "<moregames>" + AppXml(games[1]) + missingIcon + AppXml(games[2]) + "</moregames>"},
         "",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Serve(c.answer);
        // Several cases expect the same line in one running capture, so only the increase tells
        // whether this case logged it.
        const long logged = c.logLine.empty() ? 0 : LogCount(c.logLine);
        Tesk_PushMoreGames* promotion = CreateTeskPushMoreGames();
        int loaded = 0;
        Tesk_PushMoreGames::CbLoadMoregame.Add(promotion->gameObject(), [&] { ++loaded; });
        LoadList();
        if (!c.logLine.empty()) {
            EXPECT_EQ(LogCount(c.logLine), logged + 1);
        }
        EXPECT_EQ(promotion->linkApp.size(), c.games);
        // The callback stays silent even in the last case, where one game was kept before the list
        // broke off.
        EXPECT_EQ(loaded, 0);
        // The component must be gone before the next turn. While it lives it stays the current
        // one, and the next one created would remove itself as a newcomer.
        platform::Destroy(&promotion->gameObject());
        world.Frames(1);
    }
}

TEST_F(CrossPromotion, ThePromotedGamesPackageIsTheLinksPartAfterItsIdQuery) {
    Tesk_PushMoreGames* promotion = CreateTeskPushMoreGames();
    EXPECT_TRUE(promotion->CheckDownloadedGame()) << "nothing is promoted before the configuration";
    // The cases run in order on one component. The second link has no id query, so linkPush
    // changes while packagePush keeps the package of the first. In the last, com.maker/idle loses
    // its /id and the rest closes up to com.makerle.
    const struct Case {
        std::string link;
        std::string package;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.maker.hero", "com.maker.hero"},
        {"https://example.com/games/rope", "com.maker.hero"},  // no "?id=": kept as it was
        {"market://details?id=com.maker.rope", "com.maker.rope"},
        {"https://s.example/?id=com.maker/idle", "com.makerle"},  // every "/id" goes too
    };
    for (const Case& c : cases) {
        Promote(c.link, "https://icons.example/hero.png", "Hero Run");
        EXPECT_EQ(promotion->linkPush, c.link);
        EXPECT_EQ(promotion->packagePush, c.package) << c.link;
    }
    EXPECT_TRUE(promotion->isPush);
    EXPECT_EQ(promotion->linkIconPush, "https://icons.example/hero.png");
    EXPECT_EQ(promotion->nameGame, "Hero Run");
    // A game is now promoted and its package has not been recorded as downloaded, so the answer
    // turns from true to false.
    EXPECT_FALSE(promotion->CheckDownloadedGame());
}

TEST_F(CrossPromotion, RandomIconMoregameTwiceKeepsOneRotationChangingEveryFiveSeconds) {
    Serve(ThreeGames());
    Tesk_PushMoreGames* promotion = CreateTeskPushMoreGames();
    LoadList();
    // Empties the record of started requests, so that those read later belong to the rotation.
    platform::HttpClient::Current().TakeStarted();
    platform::Image* icon = CreateIcon();
    promotion->RandomIconMoregame(icon);
    promotion->RandomIconMoregame(icon);
    // 12 seconds take in the changes at 0, 5 and 10 s and end before the one at 15 s.
    world.Frames(12 * 60);
    int iconRequests = 0;
    for (const auto& started : platform::HttpClient::Current().TakeStarted())
        iconRequests += std::ranges::count(promotion->linkIcon, started.url) > 0;
    // The two calls cause four icon requests but a count of 3, so the second call starts the count
    // afresh. Two rotations running side by side would have asked for more icons.
    EXPECT_EQ(promotion->count, 3) << "changes at 0, 5 and 10 s";
    EXPECT_EQ(iconRequests, 1 + 3) << "the first rotation's change, then the second rotation's";
}

TEST_F(CrossPromotion, AnIconDownloadThatFailsLeavesThePreviousPicture) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
        R"(<rect width="10" height="10" fill="#00FF00"/></svg>)";
    std::string huge = PngOf(255, 0, 0);
    // A PNG has 8 bytes of signature, then 4 of chunk length and 4 of chunk type, so the width and
    // height start at offset 16, four bytes each with the high byte first. The explicit length is
    // needed because the first byte is zero.
    huge.replace(16, 8, std::string("\x00\x01\x86\xA0\x00\x01\x86\xA0", 8));  // 100000 × 100000
    // Drawing this one would take minutes: it is refused before it is first rasterised.
    const std::string dashed =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circle cx="5" cy="5" )"
        R"(r="4" stroke="#F00" stroke-dasharray="0.00001 0.00001"/></svg>)";
    Serve({.files = {{"red.png", PngOf(255, 0, 0)},
                     {"green.svg", svg},
                     {"text", "not a picture"},
                     {"huge.png", huge},
                     {"dashed.svg", dashed}}});
    // The rows depend on each other: red replaces the initial blue, green replaces red, and each
    // later file fails, so green must stay. The entry named missing is not served at all.
    const struct Case {
        const char* file;
        SDL_Color shown;
    } cases[] = {
        {"red.png", {255, 0, 0, 255}},  {"green.svg", {0, 255, 0, 255}}, {"text", {0, 255, 0, 255}},
        {"huge.png", {0, 255, 0, 255}}, {"missing", {0, 255, 0, 255}},
        {"dashed.svg", {0, 255, 0, 255}}, {"dashed.svg", {0, 255, 0, 255}},
    };
    Tesk_PushMoreGames* promotion = CreateTeskPushMoreGames();
    platform::Image* icon = CreateIcon();
    // Blue occurs in none of the files, so the red expected first can come only from a finished
    // download.
    icon->sprite = platform::Sprite::FromBytes(PngOf(0, 0, 255), "blue.png");
    ASSERT_TRUE(icon->sprite);
    platform::OffscreenTarget target;
    platform::RenderSystem renderer(target.renderer());
    // Starts the capture afresh, as the refusals are counted over all the rows below.
    platform::Log::StartCapture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The address is set directly, without a remote configuration, and CreateIconPush
        // downloads from it.
        promotion->linkIconPush = FileUrl(c.file);
        promotion->CreateIconPush(icon);
        Settle();
        renderer.Render();
        SDL_Surface* surface = target.surface();
        // The pitch is in bytes and the pixels are 32 bits wide, hence the division by 4. On a
        // surface 100 pixels wide with a pitch of 400, row 50 starts at index 50 * 400 / 4 = 5000,
        // and its middle pixel is 5050.
        const auto pixel = static_cast<const Uint32*>(
            surface->pixels)[platform::Screen::height() / 2 * surface->pitch / 4 +
                             platform::Screen::width() / 2];
        SDL_Color drawn{};
        SDL_GetRGB(pixel, surface->format, &drawn.r, &drawn.g, &drawn.b);
        EXPECT_EQ(drawn.r, c.shown.r);
        EXPECT_EQ(drawn.g, c.shown.g);
        EXPECT_EQ(drawn.b, c.shown.b);
    }
    const auto refused = std::ranges::count_if(platform::Log::Captured(), [&](const auto& line) {
        return line.find(FileUrl("dashed.svg") + ": picture refused") != std::string::npos;
    });
    EXPECT_EQ(refused, 1) << "logged once, though downloaded twice";
}

TEST_F(CrossPromotion, ANewcomerRemovesItselfWithoutSubscribingAndTheFirstOutlivesSceneChanges) {
    Serve({});
    // Every load of this scene creates the component again, which is how newcomers arise while the
    // first one lives on.
    platform::SceneManager::Register("CrossPromotionTest.Scene", [] { CreateTeskPushMoreGames(); });
    platform::SceneManager::LoadFirstScene("CrossPromotionTest.Scene");
    world.Frames(1);
    // A Ref turns false once its object is destroyed, so it can be tested where a plain pointer
    // would dangle.
    const platform::Ref<Tesk_PushMoreGames> first = Tesk_PushMoreGames::current;
    ASSERT_TRUE(first);

    Tesk_PushMoreGames* newcomer = CreateTeskPushMoreGames();
    const platform::Ref<Tesk_PushMoreGames> newcomerRef = newcomer;
    // The update is sent before the next frame, while the newcomer still exists. Its empty package
    // therefore shows that it did not subscribe, not merely that it was gone.
    Promote("https://play.google.com/store/apps/details?id=com.maker.hero");
    EXPECT_EQ(first->packagePush, "com.maker.hero");
    EXPECT_EQ(newcomer->packagePush, "") << "a newcomer never follows the updates";
    world.Frames(1);
    EXPECT_FALSE(newcomerRef);

    // Loads the same scene again: the first one must survive the change, and the one this load
    // creates must give way to it.
    platform::SceneManager::LoadScene("CrossPromotionTest.Scene");
    platform::HttpClient::Current().TakeStarted();
    // 90 frames are 1.5 seconds, longer than the loader's wait of 1 s. The first one's request
    // falls into this span, and so would that of a newcomer that had kept running.
    world.Frames(90);
    EXPECT_EQ(Tesk_PushMoreGames::current, first);
    int promotions = 0;
    // Goes through every object of the engine, so a newcomer that was no longer current but still
    // alive would be counted.
    for (platform::GameObject* object : world.engine.Objects())
        promotions += object->GetComponent<Tesk_PushMoreGames>() != nullptr;
    EXPECT_EQ(promotions, 1);
    int listRequests = 0;
    for (const auto& started : platform::HttpClient::Current().TakeStarted())
        listRequests += started.url.find(kListPath) != std::string::npos;
    EXPECT_EQ(listRequests, 1) << "the first one's list, none from the newcomers";
}

/// The button of that object name under `root`.
platform::Button* FindButton(platform::GameObject& root, const std::string& name) {
    for (platform::Button* button : root.GetComponentsInChildren<platform::Button>(true))
        if (button->gameObject().name() == name) return button;
    return nullptr;
}

TEST_F(CrossPromotion, ThePanelsDownloadButtonPaysTheBonusFollowsTheLinkAndCloses) {
    const std::string link = "https://play.google.com/store/apps/details?id=com.maker.hero";
    Serve({.files = {{"hero.png", PngOf(255, 0, 0)}}});
    CreateSoundMusicManager();
    Tesk_PushMoreGames* promotion = CreateTeskPushMoreGames();
    world.Frames(1);
    Promote(link, FileUrl("hero.png"), "Hero Run");
    platform::Canvas* canvas = ui::CreateCanvas("Canvas");
    auto* counter = ui::CreateText("txtCoin", canvas->transform(), "", 48, {})
                        ->gameObject()
                        .AddComponent<SaveCoin>();
    // The counter sits on the text's own object but still needs its txtCoin set before it can show
    // anything.
    counter->txtCoin = counter->GetComponent<platform::Text>();
    VariableSystem::SetCoins(40);

    PanelPush* panel = BuildPanelPush(canvas->transform(), counter);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "built hidden";
    ASSERT_FALSE(promotion->CheckDownloadedGame());
    panel->Show();
    PopupPush* popup = panel->popupPush.get();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->txtPush->text(), "Hero Run");
    world.Frames(30);
    EXPECT_EQ(popup->transform().localPosition().y, 0) << "slid into place";
    // 30 frames are half a second, so at 99 degrees a second the lights have turned 49.5 degrees,
    // one each way. The angle of the second is expected as -49.5 and not wrapped round to 310.5.
    EXPECT_NEAR(popup->light1->transform().localEulerAngles().z, 99 * 0.5f, 0.01f);
    EXPECT_NEAR(popup->light2->transform().localEulerAngles().z, -99 * 0.5f, 0.01f);
    Settle();
    EXPECT_TRUE(popup->imgPush->sprite->bytes) << "the promoted game's icon is downloaded";

    // Drops the sounds recorded so far, so that the list checked below holds only those of the two
    // presses.
    testing_support::TakeSoundLines();
    const long exits = LogCount("exit push");
    platform::Button* download = FindButton(panel->gameObject(), "PopupPush._OnClickDownload");
    ASSERT_TRUE(download);
    ASSERT_TRUE(FindButton(panel->gameObject(), "PanelPush.OnClick_Exit"));
    download->Press();
    download->Press();  // a second tap while the popup slides away pays nothing
    // The bonus is paid once for two presses. The single link, the one new log line and the two
    // sounds below likewise show that the second press did nothing.
    EXPECT_EQ(VariableSystem::Coins(), 40 + popup->coinBonus);
    // The key is pushDownloaded_ followed by the promoted package. With this record
    // CheckDownloadedGame answers true, and the game no longer counts as one to promote.
    EXPECT_EQ(CustomPlayerPrefs::GetInt("pushDownloaded_com.maker.hero"), 1);
    EXPECT_TRUE(promotion->CheckDownloadedGame());
    EXPECT_EQ(platform::Application::TakeOpenedUrls(), std::vector<std::string>{link});
    EXPECT_EQ(LogCount("exit push"), exits + 1);
    EXPECT_EQ(testing_support::TakeSoundLines(),
              (std::vector<std::string>{"oneshot clipClickButton 1", "oneshot clipClickExit 1"}));

    // 20 frames, a third of a second, cover both the slide out of sight and the count from 40 to
    // 140. The panel is switched off by then, and the popup rests kHiddenDrop below its place.
    world.Frames(20);
    EXPECT_FALSE(panel->isShow);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(popup->transform().localPosition().y, -PopupPush::kHiddenDrop);
    EXPECT_EQ(counter->txtCoin->text(), "140") << "the counter counted the bonus up";
}

}  // namespace
