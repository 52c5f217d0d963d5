// The achievements screen through the driver: reached from the home screen and back, the rows'
// progress on their bars, claims that pay once and raise the goal, claims that are not ready,
// a goal of 0, and the home screen's dot following what can be claimed; screenshots in every
// language with every label fitting.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "localization/language_choose.h"
#include "menus/finish_mission.h"
#include "menus/panel_home_ui.h"
#include "menus/popup_achievement.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"
#include "support/label_fit.h"
#include "support/languages.h"

namespace {

using namespace Zenthar;
using nlohmann::json;

const std::vector<std::string> kNone;

/// The home screen of a fresh store, reached as a later launch reaches it.
class Achievements : public testing::Test {
protected:
    // The flag must be stored before `start`, since a first launch goes straight into level 1 and
    // would never show the home screen. GoogleTest builds a new fixture for each test, so no
    // progress carries over from one to the next.
    Achievements() {
        game_.Script(R"([{"cmd":"set","key":"isFirstGamePlay","int":1},{"cmd":"start"},
            {"cmd":"wait","seconds":4}])");
    }

    /// Stores `keys` (a JSON text of set commands, may be empty), then opens the screen.
    void Open(const std::string& sets = "") {
        // The comma is added only when there are set commands, because a leading one would break
        // the JSON array. The sets run before the press, so the rows open on the stored values.
        game_.Script("[" + sets + (sets.empty() ? "" : ",") +
                     R"({"cmd":"press","button":"PanelHomeUI.OnClick_Achievement"},
                        {"cmd":"wait","seconds":0.3}])");
    }
    // Presses the row's claim button and returns the state dumped right after it. Only the dump
    // yields a state, hence `at(0)`. The keys listed are goals; the progress counters have their
    // own keys, such as "DefeatGianted" beside "DefeatGiant".
    json Claim(const std::string& handler) {
        return game_
            .Script(R"([{"cmd":"press","button":"PopupAchievement.)" + handler + R"("},
                {"cmd":"dump","keys":["DefeatGiant","SlayDragon","Spent"]}])")
            .at(0);
    }
    // Rows run in a fixed order that the tests rely on: 0 giants, 1 hostages, 2 princesses, 3
    // dragons, 4 gold spent.
    static FinishMission& Row(size_t row) {
        return *PopupAchievement::instance->finishMission[row];
    }
    // Reads the dot's own flag, not whether its parents are shown, so it can be asked while the
    // achievements screen is open.
    static bool HomeDot() {
        return PanelHomeUI::instance->imgNotiAchievement->gameObject().activeSelf();
    }

    testing_support::GameFixture game_;
};

TEST_F(Achievements, AFreshStoreShowsEveryGoalUnreachedAndTheScreenLeadsBackHome) {
    Open();
    const char* expected[] = {"0/20", "0/10", "0/5", "0/2", "0/2000"};
    for (size_t row = 0; row < PopupAchievement::kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Row(row).txtprocess->text(), expected[row]);
        EXPECT_FALSE(Row(row).IsReady());
        EXPECT_FALSE(Row(row).imgNoti->gameObject().activeSelf());
        EXPECT_EQ(Row(row).slider->value(), 0);
    }
    EXPECT_EQ(Row(4).txtAmount->text(), "USE 2000 GOLD");
    EXPECT_FALSE(HomeDot());
    // Each dump adds one state: the first is taken with the screen still open, the second after
    // the way back.
    const auto states = game_.Script(R"([{"cmd":"dump"},
        {"cmd":"press","button":"PanelAchievement.OnClick_BackHomeUI"},{"cmd":"wait","seconds":0.3},
        {"cmd":"dump"}])");
    EXPECT_EQ(states.at(0)["panels"], json::array({"PanelAchievement", "PopupAchievement"}));
    EXPECT_EQ(states.at(1)["panels"], json::array({"PanelHomeUI"}));
}

TEST_F(Achievements, TheBarsShowProgressAgainstTheTargetAndAGoalOfZeroShowsFull) {
    Open(
        R"({"cmd":"set","key":"DefeatGianted","int":10},{"cmd":"set","key":"SaveHostaged","int":12},
        {"cmd":"set","key":"RescurePrincess","int":0},{"cmd":"set","key":"Spented","int":500})");
    // The bar runs from 0 to 100: 10 of 20 gives 50, 12 of 10 would give 120 but stops at 100, and
    // 500 of 2000 gives 25.
    EXPECT_FLOAT_EQ(Row(0).slider->value(), 50);
    EXPECT_FLOAT_EQ(Row(1).slider->value(), 100) << "past the target the bar stays full";
    EXPECT_FLOAT_EQ(Row(3).slider->value(), 0);
    EXPECT_FLOAT_EQ(Row(4).slider->value(), 25);
    // "RescurePrincess" was set to 0 above and is the goal itself, so progress over goal would be
    // 0 divided by 0 here.
    EXPECT_EQ(Row(2).txtprocess->text(), "0/0");
    EXPECT_FLOAT_EQ(Row(2).slider->value(), 100) << "a goal of 0 is reached from the start";
    EXPECT_TRUE(Row(2).IsReady());
}

TEST_F(Achievements, AClaimPaysItsRewardOnceAndRaisesTheGoalAndTheNextReward) {
    Open(R"({"cmd":"set","key":"Coins","int":100},{"cmd":"set","key":"DefeatGianted","int":20})");
    ASSERT_TRUE(Row(0).IsReady());
    // The reward is read before the claim, because claiming moves the row's text on to the next
    // reward.
    const std::string reward = Row(0).txtGift->text();
    json state = Claim("ClaimDefeatGiant");
    EXPECT_EQ(state["Coins"], 100 + std::stoi(reward));
    // The goal goes from 20 to 50 while the progress stays at 20, which is why the row stops being
    // ready and the second claim below must leave coins and goal alone.
    EXPECT_EQ(state["keys"]["DefeatGiant"], 50);
    EXPECT_EQ(Row(0).txtGift->text(), std::to_string(std::stoi(reward) + 25));
    EXPECT_EQ(Row(0).txtprocess->text(), "20/50");
    EXPECT_EQ(Row(0).txtAmount->text(), "DEFEAT BOSSES 50 TIMES");
    EXPECT_FALSE(Row(0).IsReady());

    state = Claim("ClaimDefeatGiant");
    EXPECT_EQ(state["Coins"], 100 + std::stoi(reward)) << "a row no longer ready pays nothing";
    EXPECT_EQ(state["keys"]["DefeatGiant"], 50);
}

// Progress is 5 against a first goal of 2. The first claim raises the goal to 5, which 5 still
// reaches, so meeting a goal exactly is enough; the second raises it to 8, and 5 falls short.
TEST_F(Achievements, ARowStillPastItsRaisedGoalClaimsAgain) {
    Open(R"({"cmd":"set","key":"SlayDragoned","int":5})");
    EXPECT_EQ(Claim("ClaimSlayDragon")["keys"]["SlayDragon"], 5);
    EXPECT_TRUE(Row(3).IsReady());
    EXPECT_EQ(Claim("ClaimSlayDragon")["keys"]["SlayDragon"], 8);
    EXPECT_FALSE(Row(3).IsReady());
}

// 1999 is one short of the default goal of 2000. That goal was never stored, so a refused claim
// must leave its key null in the dump.
TEST_F(Achievements, AClaimBelowTheTargetChangesNothing) {
    Open(R"({"cmd":"set","key":"Coins","int":70},{"cmd":"set","key":"Spented","int":1999})");
    const json state = Claim("ClaimSpent");
    EXPECT_EQ(state["Coins"], 70);
    EXPECT_EQ(state["keys"]["Spent"], nullptr) << "the target is not written";
    EXPECT_EQ(Row(4).txtprocess->text(), "1999/2000");
    EXPECT_EQ(Row(4).txtGift->text(), "50");
}

TEST_F(Achievements, TheHomeDotFollowsWhatCanBeClaimed) {
    Open(R"({"cmd":"set","key":"SaveHostaged","int":10})");
    EXPECT_TRUE(Row(1).imgNoti->gameObject().activeSelf());
    game_.Script(R"([{"cmd":"press","button":"PanelAchievement.OnClick_BackHomeUI"},
        {"cmd":"wait","seconds":0.3}])");
    EXPECT_TRUE(HomeDot());
    // Opened without sets, so the stored 10 hostages still meet the goal of 10 and the claim is
    // ready.
    Open();
    Claim("ClaimSaveHostage");
    EXPECT_FALSE(Row(1).imgNoti->gameObject().activeSelf());
    game_.Script(R"([{"cmd":"press","button":"PanelAchievement.OnClick_BackHomeUI"},
        {"cmd":"wait","seconds":0.3}])");
    EXPECT_FALSE(HomeDot());
}

class AchievementsIn : public testing::TestWithParam<LanguageChoose> {};

TEST_P(AchievementsIn, EveryLabelFitsAndTheScreenIsKept) {
    const std::string name(platform::NameOf(GetParam()));
    const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "screens";
    std::filesystem::create_directories(folder);
    const std::string shot = (folder / ("achievements_" + name + ".png")).string();
    testing_support::GameFixture game;
    // The values stretch the labels: 2 dragons meet the goal of 2, so a claimable row is drawn,
    // and 99999 gold is far past its goal. The language is switched on the home screen, before the
    // achievements open.
    game.Script(R"([{"cmd":"set","key":"isFirstGamePlay","int":1},
        {"cmd":"set","key":"SlayDragoned","int":2},{"cmd":"set","key":"Spented","int":99999},
        {"cmd":"start"},{"cmd":"wait","seconds":4},{"cmd":"language","name":")" +
                name + R"("},
        {"cmd":"press","button":"PanelHomeUI.OnClick_Achievement"},{"cmd":"wait","seconds":0.5},
        {"cmd":"screenshot","file":")" +
                shot + R"("}])");
    // Measured while the screen is still open; comparing with an empty list makes a failure print
    // the labels that overflow.
    EXPECT_EQ(testing_support::OverflowingLabels(), kNone);
    // file_size throws when the file is missing, so the test fails for an absent picture as well
    // as an empty one.
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

INSTANTIATE_TEST_SUITE_P(Languages, AchievementsIn,
                         testing::ValuesIn(testing_support::AllLanguages()), [](const auto& info) {
                             return std::string(platform::NameOf(info.param));
                         });

}  // namespace
