// The home screen, the label sheet and the end screens in each of the fourteen languages,
// switched by the `language` command after start: the labels follow the change and every label
// fits its box, and the screenshots are kept in the build's artifacts folder for people to look
// at.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "flow/control_canvas.h"
#include "flow/panel_lose.h"
#include "flow/panel_win.h"
#include "localization/language_choose.h"
#include "localization/language_table.h"
#include "menus/panel_mission.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"
#include "support/label_fit.h"
#include "support/languages.h"
#include "support/level_overlay.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

/// The label on the first object named `name`, or on its child `child`; null when none.
const platform::Text* Label(const std::string& name, const std::string& child = "") {
    // An object of the right name that lacks the child, or whose child carries no text, does not
    // end the search; the walk goes on to the next object with the same name.
    for (platform::GameObject* object : platform::Engine::Current().Objects()) {
        if (object->name() != name) continue;
        platform::Transform* at =
            child.empty() ? &object->transform() : object->transform().Find(child);
        if (auto* text = at ? at->gameObject().GetComponent<platform::Text>() : nullptr)
            return text;
    }
    return nullptr;
}

// Turns a missing label into a readable text instead of a null pointer, so a comparison with the
// expected string fails and names what was not found.
std::string LabelText(const std::string& name, const std::string& child = "") {
    const platform::Text* label = Label(name, child);
    return label ? label->text() : "(no label " + name + " " + child + ")";
}

// Comparing against an empty list, rather than testing for emptiness, makes a failure print the
// labels that overflowed.
const std::vector<std::string> kNone;

class EveryLanguage : public testing::TestWithParam<LanguageChoose> {
protected:
    // The same name selects the language in the script, picks the table to load and ends each
    // screenshot's file name, so the three cannot drift apart.
    std::string name() const { return std::string(platform::NameOf(GetParam())); }
    // Creating the folder on each call is harmless when it already exists, so the tests can run
    // alone or in any order.
    std::filesystem::path Folder() const {
        const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "languages";
        std::filesystem::create_directories(folder);
        return folder;
    }
    // For example, the screen "home" in a language named English gives languages/home_English.png;
    // the language in the name keeps the instances from overwriting each other's pictures.
    std::string Shot(const std::string& screen) const {
        return (Folder() / (screen + "_" + name() + ".png")).string();
    }
};

TEST_P(EveryLanguage, HomeAndTheLabelSheetFollowTheLanguageCommandAndEveryLabelFits) {
    const std::string home = Shot("home");
    const std::string sheet = Shot("labels");

    testing_support::GameFixture game;
    std::map<std::string, std::string> table;
    // Expected texts come from the language's own table, so a reworded translation needs no change
    // here. A key the table lacks reads as an empty string through operator[].
    LoadLanguageTable(name(), table);
    // The stored language is set before the start and the command comes only after four seconds,
    // so the labels must change on a home screen that is already built.
    const auto states = game.Script(R"([{"cmd":"set","key":"isFirstGamePlay","int":1},
        {"cmd":"set","key":"GameLanguage","int":0}, {"cmd":"start"}, {"cmd":"wait","seconds":4},
        {"cmd":"language","name":")" +
                                    name() + R"("}, {"cmd":"screenshot","file":")" + home +
                                    R"("}, {"cmd":"dump"}])");
    // Must stop the test on failure, because states[0] is read next; the script holds one dump and
    // so yields one state.
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["scene"], "HomeUI_Scene");
    EXPECT_EQ(states[0]["language"], name());
    EXPECT_EQ(LabelText("txtLevelCurrent"), table["Level"] + " 1");
    EXPECT_EQ(LabelText("PanelHomeUI.OnClick_Start", "Text"), table["Start"]);
    EXPECT_EQ(testing_support::OverflowingLabels(), kNone) << "the home scene";

    // Runs in the same game, so the sheet is drawn in the language chosen by the first script.
    game.Script(R"([{"cmd":"label_sheet"}, {"cmd":"screenshot","file":")" + sheet + R"("}])");
    EXPECT_EQ(LabelText("WeHope"), table["WeHope"]);
    EXPECT_EQ(testing_support::OverflowingLabels(), kNone) << "the label sheet";
    // file_size throws when the file does not exist, so a picture that was never written fails the
    // test too, not just an empty one.
    EXPECT_TRUE(std::filesystem::file_size(home) > 0 && std::filesystem::file_size(sheet) > 0);
}

TEST_P(EveryLanguage, TheEndScreensNameTheLevelInOneFormAndEveryLabelFits) {
    // Declared before the game, so the folder with the boards is removed only after the game has
    // been destroyed.
    testing_support::TempDir boards;
    boards.Write("won.json", testing_support::OneFight(10));
    boards.Write("lost.json", testing_support::OneFight(3));
    // The level ends, then its screen shows with its buttons grown.
    const auto play = [&](const std::string& board, const std::string& shot) {
        // Returns commands without the enclosing brackets, so a caller can put others in front.
        // Its single dump comes last, which is why states.at(0) describes the end screen.
        return R"({"cmd":"load_board","file":")" + (boards.path() / board).string() +
               R"(","level":1},{"cmd":"frames","n":1},{"cmd":"tap","node":1},
               {"cmd":"settle","timeout":10},{"cmd":"wait","seconds":3},
               {"cmd":"screenshot","file":")" +
               Shot(shot) + R"("},{"cmd":"dump"})";
    };
    testing_support::GameFixture game;
    std::map<std::string, std::string> table;
    LoadLanguageTable(name(), table);
    const std::string level = table["Level"] + " 1";

    // Only this first script starts the game and sets the language; the losing board below relies
    // on both.
    auto states = game.Script(R"([{"cmd":"start"},{"cmd":"language","name":")" + name() +
                              R"("},)" + play("won.json", "win") + "]");
    ASSERT_EQ(testing_support::OpenedPanels(states.at(0)), nlohmann::json::array({"PanelWin"}));
    // This reference serves the winning board only. After the second board is loaded the canvas is
    // fetched again through the instance.
    const ControlCanvas& control = *ControlCanvas::instance;
    EXPECT_EQ(control.panelWin->txtLevelCurrent->text(), level);
    // The mission line extends the same level text, so with "Level" in the table it would begin
    // "Level 1: ".
    EXPECT_EQ(control.panelMission->txtLevel->text(), level + ": " + table["KillAllEnemy"]);
    const platform::Text* next = Label("PanelWin.OnClick_Next", "Text");
    // The checks below dereference the label, so a missing one has to end the test here.
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), table["Continue"]);
    EXPECT_GT(next->margin.x, 0) << "the label keeps off the ends of the button's face";
    EXPECT_TRUE(testing_support::FitsItsBox(*next));
    EXPECT_EQ(testing_support::OverflowingLabels(), kNone) << "the play scene";

    states = game.Script("[" + play("lost.json", "lose") + "]");
    ASSERT_EQ(testing_support::OpenedPanels(states.at(0)), nlohmann::json::array({"PanelLose"}));
    EXPECT_EQ(ControlCanvas::instance->panelLose->txtLevel->text(), level)
        << "the lose screen names the level as the win screen does";
}

// The suffix becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores, and each must be unique; a language name with a space would be rejected.
INSTANTIATE_TEST_SUITE_P(Localize, EveryLanguage,
                         testing::ValuesIn(testing_support::AllLanguages()), [](const auto& info) {
                             return std::string(platform::NameOf(info.param));
                         });

}  // namespace
