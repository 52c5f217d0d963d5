// The script's pointer commands (click, drag, press) and screenshots, against a small
// interface laid over the running play scene.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/exit_error.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "scenes/ui_factory.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;
using testing_support::GameFixture;

// Runs scripted pointer commands against buttons and a slider laid on a canvas of the test's own,
// above a loaded level. The constructor loads the level first and then makes the canvas, which
// each test fills as it needs. A button's callback adds its name to `pressed`, so that list tells
// which buttons the input reached and in what order. Failure turns a script that ends in an
// ExitError into its message.
class PointerCommands : public testing::Test {
protected:
    PointerCommands() {
        game.Script(R"([{"cmd":"load_level","level":1}])");
        canvas = ui::CreateCanvas("Test Canvas", 10);
    }

    // The position is an offset from the canvas centre, with y pointing up. The callback keeps its
    // own copy of the name because it runs long after this call has returned.
    platform::Button* AddButton(const std::string& name, platform::Vector2 position) {
        return ui::CreateButton(name, canvas->transform(), "art/ui/button", "Go",
                                {{0.5f, 0.5f}, position, {400, 140}},
                                [this, name] { pressed.push_back(name); });
    }

    /// The one-line reason a script fails with.
    std::string Failure(const std::string& script) {
        try {
            game.Script(script);
        } catch (const platform::ExitError& error) {
            EXPECT_EQ(error.status(), platform::ExitStatus::BadInput);
            return error.what();
        }
        // An empty string means the script ran to its end, so a test that expects a failure
        // compares against it.
        return "";
    }

    GameFixture game;
    platform::Canvas* canvas = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(PointerCommands, ClickAndPressReachAButtonThroughTheInputPath) {
    AddButton("PanelWin.OnClick_Next", {0, -300});
    // Two canvas units make one pixel of the 540 by 960 screen, so 300 units below the centre is y
    // 480 + 150 = 630.
    game.Script(
        R"([{"cmd":"click","x":270,"y":630},{"cmd":"press","button":"PanelWin.OnClick_Next"}])");
    EXPECT_EQ(pressed,
              (std::vector<std::string>{"PanelWin.OnClick_Next", "PanelWin.OnClick_Next"}));
}

TEST_F(PointerCommands, PressFailsUnlessTheButtonCanBeTapped) {
    platform::Button* hidden = AddButton("Hidden.OnClick", {0, 0});
    // The button stays active at alpha 0, so the press finds it by name and fails for being
    // invisible, not for being missing.
    hidden->gameObject().AddComponent<platform::CanvasGroup>()->SetAlpha(0);
    AddButton("Twice.OnClick", {0, 300});
    AddButton("Twice.OnClick", {0, 600});
    AddButton("Covered.OnClick", {0, -300});
    // Added later at the same place, this button lies on top of Covered.OnClick and takes its
    // taps.
    AddButton("Cover.OnClick", {0, -300});
    // 900 units are 450 pixels, so the button's centre is at x 270 + 450 = 720, past the right
    // edge at 540.
    AddButton("Away.OnClick", {900, 0});
    AddButton("Off.OnClick", {0, -600})->SetInteractable(false);
    struct Case {
        const char* button;
        const char* reason;
    };
    for (const Case& c : {Case{"Missing.OnClick", "no active button named Missing.OnClick"},
                          Case{"Hidden.OnClick", "Hidden.OnClick is invisible"},
                          Case{"Twice.OnClick", "2 active buttons named Twice.OnClick"},
                          Case{"Covered.OnClick", "Covered.OnClick is covered by Cover.OnClick"},
                          Case{"Away.OnClick", "Away.OnClick is not inside the screen"},
                          Case{"Off.OnClick", "Off.OnClick is not interactable"}}) {
        const std::string script = std::string(R"([{"cmd":"press","button":")") + c.button + "\"}]";
        // The 0 is the place of the failing command in the script; each script here has just one.
        EXPECT_EQ(Failure(script), std::string("script:0: press: ") + c.reason);
    }
    EXPECT_TRUE(pressed.empty());
}

TEST_F(PointerCommands, PressWithATimeoutWaitsForTheButton) {
    platform::Button* later = AddButton("Later.OnClick", {0, 0});
    later->gameObject().SetActive(false);
    const int64_t before = platform::Engine::Current().clock().frameCount();
    later->Invoke("show", 0.5f, [later] { later->gameObject().SetActive(true); });
    game.Script(R"([{"cmd":"press","button":"Later.OnClick","timeout":1}])");
    EXPECT_EQ(pressed, (std::vector<std::string>{"Later.OnClick"}));
    // Half a second is 30 frames at 60 a second, and the press itself takes about one more.
    EXPECT_NEAR(platform::Engine::Current().clock().frameCount() - before, 31, 1);
    EXPECT_NE(Failure(R"([{"cmd":"press","button":"Never.OnClick","timeout":0.2}])"), "");
}

TEST_F(PointerCommands, DragMovesASliderAlongTheLine) {
    auto* slider =
        ui::CreateImage("Bar", canvas->transform(), "", {{0.5f, 0.5f}, {0, 0}, {800, 100}})
            ->gameObject()
            .AddComponent<platform::Slider>();
    const int64_t before = platform::Engine::Current().clock().frameCount();
    // The bar spans screen x 70…470 at y 480.
    game.Script(R"([{"cmd":"drag","from":[70,480],"to":[370,480],"seconds":0.5}])");
    EXPECT_EQ(platform::Engine::Current().clock().frameCount() - before, 30);
    // The drag ends 300 pixels into a bar 400 pixels wide: 300 / 400 = 0.75.
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
}

TEST_F(PointerCommands, AScreenshotIsTheFrameAt540By960) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "frame.png";
    game.Script(R"([{"cmd":"screenshot","file":")" + file.string() + "\"}]");
    // The picture is read back from the file, so the size checked is the one that was really
    // written.
    SDL_Surface* image = IMG_Load(file.string().c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    SDL_FreeSurface(image);
}

}  // namespace
