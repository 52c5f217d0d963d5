// Every screen behind the home screen's buttons, reached from a fresh data dir by pressing
// buttons by name as a player taps them, and left by its own way back home.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/game_fixture.h"

namespace {

struct Screen {
    const char* opens;  ///< the home button
    const char* panel;  ///< the panel the state line lists while it shows
    const char* back;   ///< the button that goes home again
};

constexpr Screen kScreens[] = {
    {"PanelHomeUI.OnClick_SelectLV", "PanelSelectLV", "PanelSelectLV.OnClick_BackHome"},
    {"PanelHomeUI.OnClick_Setting", "PanelSetting", "PanelSetting.OnClick_BackHome"},
    {"PanelHomeUI.OnClick_DailyGift", "PanelDailyGift", "PanelDailyGift.OnClick_BackHomeUI"},
    {"PanelHomeUI.OnClick_Achievement", "PanelAchievement", "PanelAchievement.OnClick_BackHomeUI"},
    {"PanelHomeUI.OnClick_ShopWeaponHero", "PanelChoseWeaponHero",
     "PanelChoseWeaponHero.OnClick_BackHomeUI"},
};

bool Shows(const nlohmann::json& state, const std::string& name) {
    for (const auto& panel : state["panels"])
        if (panel == name) return true;
    return false;
}

TEST(MetaScreens, EachOpensFromItsHomeButtonAndGoesBackHome) {
    testing_support::GameFixture game;
    std::string script = R"([{"cmd":"set","key":"isFirstGamePlay","int":1},{"cmd":"start"},
        {"cmd":"wait","seconds":4})";
    for (const Screen& screen : kScreens)
        script += std::string(R"(,{"cmd":"press","button":")") + screen.opens +
                  R"(","timeout":2},{"cmd":"wait","seconds":1},{"cmd":"dump"},)" +
                  R"({"cmd":"press","button":")" + screen.back +
                  R"(","timeout":2},{"cmd":"wait","seconds":1},{"cmd":"dump"})";
    const auto states = game.Script(script + "]");
    ASSERT_EQ(states.size(), 2 * std::size(kScreens));
    for (size_t i = 0; i < std::size(kScreens); ++i) {
        const Screen& screen = kScreens[i];
        EXPECT_EQ(states[2 * i]["scene"], "HomeUI_Scene") << screen.opens;
        EXPECT_TRUE(Shows(states[2 * i], screen.panel)) << screen.opens;
        EXPECT_FALSE(Shows(states[2 * i], "PanelHomeUI")) << screen.opens;
        EXPECT_FALSE(Shows(states[2 * i + 1], screen.panel)) << screen.back;
        EXPECT_TRUE(Shows(states[2 * i + 1], "PanelHomeUI")) << screen.back;
    }
}

}  // namespace
