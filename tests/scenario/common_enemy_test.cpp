// The common enemy's fight on real boards through the driver: the power rule with equal and
// negative powers, the disciples, the order of a KillAllEnemy level's win, and the loss.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "encounters/abo_action_normal_mode.h"
#include "encounters/enemy_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

/// A line of nodes 0 — 1 — 2 with the hero of `power` on 0 and `encounters` on the others.
std::string LineBoard(int power, const std::string& encounters) {
    // `encounters` is a run of JSON objects joined by commas, without the brackets, which are
    // added here. The lanes make one line, so node 2 can only be reached through node 1 and its
    // enemy.
    return R"({"typeMap":"VoDai",
        "nodes":[{"id":0,"pos":[0,-3]},{"id":1,"pos":[0,0]},{"id":2,"pos":[0,3]}],
        "lanes":[{"nodes":[0,1]},{"nodes":[1,2]}], "hint":[1,2],
        "hero":{"node":0,"power":)" +
           std::to_string(power) + R"(,"speed":4}, "encounters":[)" + encounters + "]}";
}

// Runs the game inside the test process, so a test can read state lines and also look at live
// objects such as EnemyManager. The game stays up after Play, and further game_->Script calls go
// on from where it stopped. A test that plays several boards resets game_ after each, so that the
// old game is gone before the next board is written.
class CommonEnemy : public testing::Test {
protected:
    /// Plays level 1 of a KillAllEnemy catalogue on `board` and returns the state lines of
    /// `script`.
    std::vector<nlohmann::json> Play(const std::string& board, const std::string& script) {
        // The catalogue comes first because it brings boards of its own; written the other way
        // round, it would replace the test's Map1.json.
        testing_support::WriteLevels(overlay_, 1);
        overlay_.Write("Maps/Map1.json", board);
        // The game is built only once its files are in place.
        game_.emplace(overlay_.path());
        return game_->Script(R"([{"cmd":"load_level","level":1},{"cmd":"frames","n":1},)" + script +
                             "]");
    }

    // Declared before game_, so it is destroyed after it and the folder outlasts the game that
    // uses it.
    testing_support::TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
};

// One table covers both signs: 30 against 25 gives 30 + 25 = 55, and 40 against -30 wins as 40 >
// 30 but drops to 40 - 30 = 10. Against -20, 15 loses because 15 < 20, and a loser keeps his
// power.
TEST_F(CommonEnemy, TheHeroBeatsASmallerPowerByAbsoluteValueAndAddsIt) {
    const struct {
        int hero, enemy;
        bool wins;
        int after;
    } cases[] = {
        {30, 25, true, 55},
        {40, -30, true, 10},
        {10, 10, false, 10},  // equal powers lose
        {15, -20, false, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hero) + " against " + std::to_string(c.enemy));
        // The second enemy is never fought; it keeps a win over the first from ending the
        // KillAllEnemy level, so the hero can become ready again.
        const auto board =
            LineBoard(c.hero, R"({"kind":"Abo","node":1,"power":)" + std::to_string(c.enemy) +
                                  "}," + R"({"kind":"Abo","node":2,"power":1})");
        // Contact comes some 0.6 s into the walk, the decision 1.3 s after it.
        const auto states = Play(board, R"({"cmd":"tap","node":1},{"cmd":"wait","seconds":1},
            {"cmd":"dump"},{"cmd":"wait","seconds":1},{"cmd":"dump"},{"cmd":"wait","seconds":2},
            {"cmd":"dump"})");
        // The dumps fall at 1, 2 and 4 s after the tap. With the decision at about 0.6 + 1.3 = 1.9
        // s, the first lies before it and the second just after.
        ASSERT_EQ(states.size(), 3u);
        EXPECT_EQ(states[0]["hero"]["state"], "Attack") << "both still attack before 1.3 s";
        EXPECT_EQ(states[1]["hero"]["power"], c.after);
        if (c.wins) {
            EXPECT_EQ(states[1]["hero"]["state"], "Idle");
            EXPECT_EQ(states[2]["hero"]["ready"], true) << "the enemy has gone, the arrival done";
        } else {
            EXPECT_EQ(states[1]["hero"]["state"], "Lose");
            // About 1.9 + 1.5 = 3.4 s after the tap, so he is gone by the dump at 4 s.
            EXPECT_EQ(states[2]["hero"], nullptr) << "the hero is removed 1.5 s after the loss";
        }
        // Ends this game before the next case writes its board.
        game_.reset();
    }
}

TEST_F(CommonEnemy, AKillAllEnemyLevelIsWonByTheLastEnemyOnly) {
    // The first enemy brings two disciples, which must count neither for power nor for the win:
    // the hero gets 10 + 3 = 13 from it and nothing more.
    const auto board = LineBoard(10, R"({"kind":"Abo","node":1,"power":3,"disciples":2},
                                        {"kind":"Abo","node":2,"power":4})");
    const auto states = Play(board, R"({"cmd":"tap","node":1},{"cmd":"settle","timeout":10},
        {"cmd":"dump"},{"cmd":"tap","node":2},{"cmd":"wait","seconds":2},{"cmd":"dump"})");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["hero"]["power"], 13);
    EXPECT_EQ(testing_support::OpenedPanels(states[0]), nlohmann::json::array())
        << "the first enemy declares nothing";
    // The last enemy's defeat empties the registry at once, which holds every tap from then on.
    EXPECT_EQ(states[1]["hero"]["power"], 17);
    // He has won and stands free, yet is not ready: with no enemy left the level is over, and a
    // tap must not send him walking.
    EXPECT_EQ(states[1]["hero"]["ready"], false);
    EXPECT_TRUE(EnemyManager::instance->listEnemy.empty());

    // The win screen opens some time after the defeat, so the same game runs on for 3 s before the
    // panels are read.
    const auto after = game_->Script(R"([{"cmd":"wait","seconds":3},{"cmd":"dump"}])");
    EXPECT_EQ(testing_support::OpenedPanels(after[0])[0], "PanelWin")
        << "the win screen, under its coin shower";
}

TEST_F(CommonEnemy, ASecondContactWithAFightingEnemyDoesNothing) {
    const auto board = LineBoard(10, R"({"kind":"Abo","node":1,"power":3},
                                        {"kind":"Abo","node":2,"power":4})");
    // 0.8 s lies between the contact at about 0.6 s and the decision at about 1.9 s, so the fight
    // is still open.
    Play(board, R"({"cmd":"tap","node":1},{"cmd":"wait","seconds":0.8})");
    AboAction_NormalMode* fight = AboAction_NormalMode::instance.get();
    ASSERT_NE(fight, nullptr);
    // Makes sure the first contact has been registered; otherwise the call below would start the
    // fight instead of repeating it.
    ASSERT_TRUE(fight->CheckCollider);
    // Calls the contact handler by hand, as the physics would on a second touch. The enemy's own
    // collider will do as the argument, since a fight under way must ignore the contact.
    fight->OnTriggerEnter2D(*fight->gameObject().GetComponent<platform::Collider2D>());
    const auto states = game_->Script(R"([{"cmd":"wait","seconds":1.5},{"cmd":"dump"}])");
    // 10 + 3 = 13 after 2.3 s in all, past the decision; a second reward would make it 16.
    EXPECT_EQ(states[0]["hero"]["power"], 13) << "one fight, one reward";
}

TEST_F(CommonEnemy, ABeatenGhostFliesIntoTheHeroAndALosingFightEndsTheLevel) {
    const auto won = Play(LineBoard(10, R"({"kind":"Obake","node":1,"power":4,"ghosts":2})"),
                          R"({"cmd":"tap","node":1},{"cmd":"wait","seconds":2},{"cmd":"dump"},
                             {"cmd":"wait","seconds":4},{"cmd":"dump"})");
    ASSERT_EQ(won.size(), 2u);
    // The `ghosts` entry adds no power of its own: 10 + 4 = 14.
    EXPECT_EQ(won[0]["hero"]["power"], 14);
    // Both outcomes mean that no enemy is left: the manager may be gone already, or still be there
    // with an empty list.
    EXPECT_TRUE(EnemyManager::instance == nullptr || EnemyManager::instance->listEnemy.empty());
    EXPECT_EQ(testing_support::OpenedPanels(won[1])[0], "PanelWin")
        << "the last ghost, absorbed, wins the KillAllEnemy level";

    game_.reset();
    // The sign does not help the hero here either: 3 is less than the 5 of -5, so he loses and is
    // removed before the dump at 4 s.
    const auto lost = Play(LineBoard(3, R"({"kind":"Obake","node":1,"power":-5})"),
                           R"({"cmd":"tap","node":1},{"cmd":"wait","seconds":4},{"cmd":"dump"})");
    EXPECT_EQ(lost[0]["hero"], nullptr);
    EXPECT_EQ(testing_support::OpenedPanels(lost[0]), nlohmann::json::parse(R"(["PanelLose"])"));
}

TEST_F(CommonEnemy, TheBrawlerIsPaidForWithEqualPowerOrMoreAndALossEndsTheLevel) {
    // Unlike the common enemy, equal power is enough here, and the brawler's power is taken off
    // instead of added: 12 - 12 = 0, 20 - 7 = 13, while 6 cannot pay 7.
    const struct {
        int hero, brawler;
        bool wins;
    } cases[] = {{12, 12, true}, {20, 7, true}, {6, 7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hero) + " against " + std::to_string(c.brawler));
        const auto states = Play(
            LineBoard(c.hero, R"({"kind":"Botamo","node":1,"power":)" + std::to_string(c.brawler) +
                                  "}," +
                                  // An enemy still to beat keeps the taps open.
                                  R"({"kind":"Abo","node":2,"power":1})"),
            R"({"cmd":"tap","node":1},{"cmd":"wait","seconds":3},{"cmd":"dump","keys":["SlayDragoned"]},
                    {"cmd":"wait","seconds":3},{"cmd":"dump"})");
        ASSERT_EQ(states.size(), 2u);
        if (c.wins) {
            EXPECT_EQ(states[0]["hero"]["power"], c.hero - c.brawler);
            // A won fight also leaves a stored mark under this key, which is why the first dump
            // asks for it by name.
            EXPECT_EQ(states[0]["keys"]["SlayDragoned"], 1);
            EXPECT_EQ(states[1]["hero"]["ready"], true) << "the brawler has gone";
        } else {
            EXPECT_EQ(states[1]["hero"], nullptr);
            EXPECT_EQ(testing_support::OpenedPanels(states[1]),
                      nlohmann::json::parse(R"(["PanelLose"])"));
        }
        game_.reset();
    }
}

}  // namespace
