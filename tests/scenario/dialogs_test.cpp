// The play canvas's small dialogs through the driver: the rating stars, the thanks and the
// no-network notice closing by themselves, the notice's tap filter, and every dialog holding
// taps back for its first moments.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "flow/control_canvas.h"
#include "menus/button_rate_star.h"
#include "menus/panel_no_net_work.h"
#include "menus/panel_rate.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/os/application.h"
#include "platform/os/device.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "services/panel_push.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"
#include "telemetry/service_settings.h"

namespace {

using namespace Zenthar;
using nlohmann::json;

// Drives the play canvas's small dialogs with scripted commands and checks what the state dumps
// say about them. The fixture builds a one-level game in a temporary overlay and loads level 1,
// then each test opens a dialog directly and lets scripted waits, presses and clicks move time on.
// A dump lists the shown panels by name, so most checks are about a name being present before a
// moment and gone after it. The service settings and the list of opened addresses are static state
// that outlives a single game, so the fixture sets or empties them around each test.
const std::string kStore = "https://store.example/details";

// The state must come from a "dump": indexing a const json object with a key it lacks is undefined
// in nlohmann::json, not an empty result.
bool Shows(const json& state, const std::string& panel) {
    const json& panels = state["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

class Dialogs : public testing::Test {
protected:
    // The level files and the store address are in place before the game is built. The last call
    // throws away addresses opened so far, since taking the list also empties it, and the rating
    // test compares the whole list.
    Dialogs() {
        testing_support::WriteLevels(overlay_, 1);
        VeloNetWork::ServiceSettings settings;
        settings.storeDetailsUrl = kStore;
        VeloNetWork::ServiceSettings::Set(settings);
        game_.emplace(overlay_.path());
        game_->Script(R"([{"cmd":"load_level","level":1},{"cmd":"frames","n":1}])");
        platform::Application::TakeOpenedUrls();
    }
    // Puts default settings back so that the store address does not reach tests outside this
    // fixture. The body runs before the members are destroyed, so the game still exists at this
    // point.
    ~Dialogs() override { VeloNetWork::ServiceSettings::Set({}); }

    static PanelRate& Rate() { return *ControlCanvas::instance->panelRate; }
    static PanelNoNetWork& Notice() { return *ControlCanvas::instance->panelNoNetWork; }
    // A star is lit when its image shows that star's own yellow sprite, so the count follows what
    // is drawn and not a stored rating.
    static int LitStars() {
        return static_cast<int>(std::count_if(
            Rate().listButtonRate.begin(), Rate().listButtonRate.end(), [](const auto& star) {
                return star->template GetComponent<platform::Image>()->sprite ==
                       star->imgStarYellow;
            }));
    }

    // Declared before the game so that it is destroyed after it: the game was given this folder's
    // path.
    testing_support::TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
};

TEST_F(Dialogs, OnlyTheLastStarStoresTheRatingAndEveryStarThanksASecondLater) {
    // Five stars come first on purpose: the row for three then also proves that neither the rating
    // key nor the opened address is carried over.
    const struct {
        int star;
        bool rates;
    } cases[] = {{5, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("star " + std::to_string(c.star));
        // The stars accept one tap per opening of the scene, so each row reloads the level as well
        // as clearing the key.
        game_->Script(R"([{"cmd":"set","key":"IsRate","int":0},{"cmd":"load_level","level":1},
            {"cmd":"frames","n":1}])");
        Rate().Show();
        // The first 0.5 s outlasts the time in which a new dialog refuses taps. The dumps fall 0.9
        // s and 1.1 s after the tap, on either side of the second at which the thanks replaces the
        // rating.
        const auto states = game_->Script(
            R"([{"cmd":"wait","seconds":0.5},
                {"cmd":"press","button":"PanelRate.CheckAmountStarRate#)" +
            std::to_string(c.star) + R"("},{"cmd":"wait","seconds":0.9},{"cmd":"dump"},
                {"cmd":"wait","seconds":0.2},{"cmd":"dump","keys":["IsRate"]}])");
        EXPECT_EQ(LitStars(), c.star);
        EXPECT_FALSE(Shows(states[0], "PopupThankRate"));
        EXPECT_TRUE(Shows(states[1], "PopupThankRate"));
        EXPECT_FALSE(Shows(states[1], "PopupRate"));
        EXPECT_EQ(states[1]["keys"]["IsRate"], c.rates ? 1 : 0);
        const std::vector<std::string> store{kStore +
                                             "?id=" + platform::Device::ApplicationIdentifier()};
        EXPECT_EQ(platform::Application::TakeOpenedUrls(),
                  c.rates ? store : std::vector<std::string>{})
            << "only five stars open the store's rating";
    }
}

TEST_F(Dialogs, TheStarsTakeOneTapPerOpeningOfTheScene) {
    Rate().Show();
    // Leaving 0.1 s after the tap closes the dialog before the thanks is due, so the second
    // opening meets stars that were already used in the same scene.
    const auto states = game_->Script(R"([{"cmd":"wait","seconds":0.5},
        {"cmd":"press","button":"PanelRate.CheckAmountStarRate#2"},{"cmd":"wait","seconds":0.1},
        {"cmd":"press","button":"PanelRate.OnClick_Exit"},{"cmd":"wait","seconds":0.3},
        {"cmd":"dump"}])");
    EXPECT_EQ(testing_support::OpenedPanels(states[0]), json::array());
    Rate().Show();
    game_->Script(R"([{"cmd":"wait","seconds":0.5}])");
    // A press on a button that cannot be used makes Script throw, so reaching the next statement
    // is the failure. The 0.5 s waited above rules out the opening guard as the cause of the
    // refusal.
    try {
        game_->Script(R"([{"cmd":"press","button":"PanelRate.CheckAmountStarRate#4"}])");
        ADD_FAILURE() << "a star took a second tap";
    } catch (const std::exception& refused) {
        EXPECT_NE(std::string(refused.what()).find("not interactable"), std::string::npos)
            << refused.what();
    }
}

TEST_F(Dialogs, TheThanksAndTheNoNetworkNoticeCloseBySixSecondsAfterOpening) {
    const struct {
        const char* popup;
        void (*open)();
    } cases[] = {
        {"PopupThankRate",
         [] {
             Rate().Show();
             Rate().ThankRate();
         }},
        {"PopupNoNetWork", [] { Notice().Show(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        c.open();
        // Brackets the closing time: still shown at 5.9 s, and no panel left open at 6.6 s. For
        // the thanks this also means that the rating beneath it has not come back.
        const auto states = game_->Script(R"([{"cmd":"wait","seconds":5.9},{"cmd":"dump"},
            {"cmd":"wait","seconds":0.7},{"cmd":"dump"}])");
        EXPECT_TRUE(Shows(states[0], c.popup));
        EXPECT_EQ(testing_support::OpenedPanels(states[1]), json::array());
    }
}

TEST_F(Dialogs, ADoubleTapOnTheNoNetworkNoticeFiresItsSingleClickOnce) {
    Notice().Show();
    int first = 0;
    int single = 0;
    Notice().onAtLeastOneClick.AddListener([&first] { ++first; });
    Notice().onSingleClick.AddListener([&single] { ++single; });
    // Both clicks land after the opening guard and with no wait between them. The first dump is
    // taken inside the double-tap window, the second 0.3 s later, when the single click has fired
    // and closed the notice.
    const auto states = game_->Script(R"([{"cmd":"wait","seconds":0.6},
        {"cmd":"click","x":270,"y":480},{"cmd":"click","x":270,"y":480},{"cmd":"dump"},
        {"cmd":"wait","seconds":0.3},{"cmd":"dump"}])");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(single, 1);
    EXPECT_TRUE(Shows(states[0], "PanelNoNetWork")) << "open until the taps' window ends";
    EXPECT_EQ(testing_support::OpenedPanels(states[1]), json::array())
        << "the single click closes the notice";
}

/// The panel on the object named `name`, shown or hidden.
PanelBase& PanelNamed(const std::string& name) {
    // An object with the right name but no panel is passed over and the search goes on. A miss
    // throws, because a reference has no empty value to return.
    for (platform::GameObject* object : platform::Engine::Current().Objects())
        if (object->name() == name)
            if (auto* panel = object->GetComponent<PanelBase>()) return *panel;
    throw std::runtime_error("no panel " + name);
}

TEST_F(Dialogs, EveryDialogHoldsItsTapsBackForItsFirstMomentsOnly) {
    const struct {
        const char* popup;
        void (*open)();
    } cases[] = {
        {"PanelRate", [] { Rate().Show(); }},
        {"PopupThankRate",
         [] {
             Rate().Show();
             Rate().ThankRate();
         }},
        {"PanelNoNetWork", [] { Notice().Show(); }},
        {"PanelPush", [] { PanelNamed("PanelPush").Show(); }},
        {"PanelSaveRecovery", [] { PanelNamed("PanelSaveRecovery").Show(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        PanelBase& popup = PanelNamed(c.popup);
        EXPECT_TRUE(popup.IsPopup());
        c.open();
        // Samples 0.05 s before the guard ends and, after the next 0.1 s, 0.05 s past its end, so
        // the test follows the constant if it changes.
        game_->Wait(PanelBase::kOpenTapGuardSeconds - 0.05);
        EXPECT_FALSE(platform::CanvasGroup::InteractableAt(popup.gameObject()));
        game_->Wait(0.1);
        EXPECT_TRUE(platform::CanvasGroup::InteractableAt(popup.gameObject()));
        // Closes the row's dialog so that the next one does not open on top of it.
        popup.Hide();
    }
}

TEST_F(Dialogs, ATapOnTheNoNetworkNoticeJustOpenedCountsForNothing) {
    Notice().Show();
    // Six frames are 0.1 s, well within the guard. The 0.5 s that follows is longer than the click
    // window, so an early tap that counted would have closed the notice before the first dump. The
    // second click then shows that a later tap does work.
    const auto states = game_->Script(R"([{"cmd":"frames","n":6},
        {"cmd":"click","x":270,"y":480},{"cmd":"wait","seconds":0.5},{"cmd":"dump"},
        {"cmd":"click","x":270,"y":480},{"cmd":"wait","seconds":0.3},{"cmd":"dump"}])");
    EXPECT_TRUE(Shows(states.at(0), "PanelNoNetWork")) << "a tap 0.1 s after it opened closed it";
    EXPECT_EQ(testing_support::OpenedPanels(states.at(1)), json::array());
}

}  // namespace
