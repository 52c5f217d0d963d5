// The back key: a press clicks the close control of the dialog drawn on top, once, and only
// when no dialog is open does the scene's own back run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input.h"
#include "scenes/ui_factory.h"
#include "support/engine_fixture.h"

namespace {

using namespace Zenthar;

class BackKeyTest : public testing::Test {
protected:
    BackKeyTest() {
        auto* key = platform::GameObject::Create("BackKey")->AddComponent<platform::BackKey>();
        key->whenNothingOpen = [this] { clicked_.push_back("scene's own back"); };
    }

    /// A button on its own canvas of `order` that the back key may click.
    platform::Button* CloseButton(const std::string& name, int order) {
        platform::Canvas* canvas = ui::CreateCanvas("Canvas " + name, order);
        platform::Button* button = ui::CreateButton(name, canvas->transform(), "", "", {},
                                                    [this, name] { clicked_.push_back(name); });
        button->gameObject().AddComponent<platform::BackButton>();
        return button;
    }

    /// Presses the key once and runs `frames` frames.
    std::vector<std::string> Press(int frames = 1) {
        clicked_.clear();
        platform::Input::KeyDown(platform::KeyCode::Escape);
        fixture_.Frames(frames);
        return clicked_;
    }

    testing_support::EngineFixture fixture_;
    std::vector<std::string> clicked_;
};

TEST_F(BackKeyTest, ClicksTheCloseControlDrawnOnTopOncePerPress) {
    platform::Button* above = CloseButton("Above", 5);
    platform::Button* below = CloseButton("Below", 1);
    // On the same canvas, a later child draws over an earlier one.
    platform::Button* later = ui::CreateButton("Later", *below->transform().parent(), "", "", {},
                                               [this] { clicked_.push_back("Later"); });
    later->gameObject().AddComponent<platform::BackButton>();
    fixture_.Frames(1);

    EXPECT_EQ(Press(3), std::vector<std::string>{"Above"});
    above->gameObject().SetActive(false);
    EXPECT_EQ(Press(), std::vector<std::string>{"Later"});
}

TEST_F(BackKeyTest, PassesOverWhatDoesNotTakeTapsNow) {
    CloseButton("Under", 1);
    const struct {
        const char* why;
        void (*hide)(platform::Button&);
    } cases[] = {
        {"hidden", [](platform::Button& b) { b.gameObject().SetActive(false); }},
        {"under a group that lets taps through",
         [](platform::Button& b) {
             b.gameObject().AddComponent<platform::CanvasGroup>()->blocksRaycasts = false;
         }},
        {"its marker disabled",
         [](platform::Button& b) { b.GetComponent<platform::BackButton>()->SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        c.hide(*CloseButton(c.why, 5));
        fixture_.Frames(1);
        EXPECT_EQ(Press(), std::vector<std::string>{"Under"});
    }
}

TEST_F(BackKeyTest, WithNoDialogOpenRunsTheScenesOwnBack) {
    platform::Button* close = CloseButton("Close", 1);
    close->gameObject().SetActive(false);
    fixture_.Frames(1);
    EXPECT_EQ(platform::BackKey::Target(), nullptr);
    EXPECT_EQ(Press(), std::vector<std::string>{"scene's own back"});
    // Frames without a press do nothing.
    clicked_.clear();
    fixture_.Frames(2);
    EXPECT_TRUE(clicked_.empty());
}

}  // namespace
