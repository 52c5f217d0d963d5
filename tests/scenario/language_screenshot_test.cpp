// The home screen and the label sheet in each of the fourteen languages, switched by the
// `language` command after start: the labels follow the change, and the screenshots are kept in
// the build's artifacts folder for people to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "localization/language_choose.h"
#include "localization/language_table.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"
#include "support/languages.h"

namespace {

using namespace Zenthar;

/// The text of the label on the first object named `name`, or on its child `child`.
std::string LabelText(const std::string& name, const std::string& child = "") {
    for (platform::GameObject* object : platform::Engine::Current().Objects()) {
        if (object->name() != name) continue;
        platform::Transform* at =
            child.empty() ? &object->transform() : object->transform().Find(child);
        if (auto* text = at ? at->gameObject().GetComponent<platform::Text>() : nullptr)
            return text->text();
    }
    return "(no label " + name + " " + child + ")";
}

class EveryLanguage : public testing::TestWithParam<LanguageChoose> {};

TEST_P(EveryLanguage, HomeAndTheLabelSheetFollowTheLanguageCommand) {
    const std::string name(platform::NameOf(GetParam()));
    const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "languages";
    std::filesystem::create_directories(folder);
    const std::string home = (folder / ("home_" + name + ".png")).string();
    const std::string sheet = (folder / ("labels_" + name + ".png")).string();

    testing_support::GameFixture game;
    std::map<std::string, std::string> table;
    LoadLanguageTable(name, table);
    const auto states = game.Script(R"([{"cmd":"set","key":"isFirstGamePlay","int":1},
        {"cmd":"set","key":"GameLanguage","int":0}, {"cmd":"start"}, {"cmd":"wait","seconds":4},
        {"cmd":"language","name":")" +
                                    name + R"("}, {"cmd":"screenshot","file":")" + home +
                                    R"("}, {"cmd":"label_sheet"}, {"cmd":"screenshot","file":")" +
                                    sheet + R"("}, {"cmd":"dump"}])");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["scene"], "HomeUI_Scene");
    EXPECT_EQ(states[0]["language"], name);
    EXPECT_EQ(LabelText("txtLevelCurrent"), table["Level"] + " 1");
    EXPECT_EQ(LabelText("PanelHomeUI.OnClick_Start", "Text"), table["Start"]);
    EXPECT_EQ(LabelText("WeHope"), table["WeHope"]);
    EXPECT_TRUE(std::filesystem::file_size(home) > 0 && std::filesystem::file_size(sheet) > 0);
}

INSTANTIATE_TEST_SUITE_P(Localize, EveryLanguage,
                         testing::ValuesIn(testing_support::AllLanguages()), [](const auto& info) {
                             return std::string(platform::NameOf(info.param));
                         });

}  // namespace
