// The giant on real boards through the driver: the staged duel of a KillBuyon level with its
// health bars, the loss on equal powers, the plain fight anywhere else, and the super power's
// sweep, which hands the hero the giant's power and takes the giant off the registry.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "board/player_animation.h"
#include "encounters/buyon_action_normal_mode.h"
#include "encounters/buyon_manager.h"
#include "encounters/enemy_manager.h"
#include "encounters/panel_blood_bar.h"
#include "platform/ui/text.h"
#include "presentation/zoom_camera.h"
#include "support/duel_board.h"
#include "support/screen_panels.h"

namespace {

using namespace Zenthar;

using testing_support::LineBoard;
using testing_support::PanelShown;

std::string Giant(int node, int power) {
    return testing_support::PoweredEncounter("Buyon", node, power);
}

/// A giant on node 1 and a common enemy of power 1 on node 2, so that every mission but the
/// giant's still has a target after it.
std::string GiantThenEnemy(int heroPower, int giantPower) {
    return LineBoard(heroPower, Giant(1, giantPower) + R"(,{"kind":"Abo","node":2,"power":1})");
}

class GiantDuel : public testing::Test, protected testing_support::OneLevelGame {
protected:
    void TearDown() override { PlayerAnimation::statePlayer = StatePlayer::Idle; }
    static std::string Hero() { return PanelBloodBar::instance->txtHero->text(); }
    static std::string Foe() { return PanelBloodBar::instance->txtBoss->text(); }
};

TEST_F(GiantDuel, AStrongerHeroWinsTheDuelAndTheGiantGoes) {
    Start("KillBuyon", LineBoard(200, Giant(1, 80)));
    const auto met = Dump(1);
    EXPECT_TRUE(PanelShown(met, "PanelBloodBar"));
    EXPECT_TRUE(ZoomCamera::instance->isZoomCam);
    EXPECT_TRUE(BuyonAction_NormalMode::instance->isMove1 ||
                BuyonAction_NormalMode::instance->isMove2);
    EXPECT_EQ(Hero(), "200");
    EXPECT_EQ(Foe(), "80") << "the bars read the giant's side";

    // Walk apart and together, then the fight with both bars draining: the hero wins.
    game_->Wait(2.6);
    Shoot("giant", "fight");
    game_->Wait(1.8);
    Shoot("giant", "beaten");
    const auto decided = Dump(0.2);
    EXPECT_EQ(Hero(), "120");
    EXPECT_EQ(Foe(), "0");
    EXPECT_EQ(decided["hero"]["power"], 120);
    EXPECT_TRUE(EnemyManager::instance->listBuyon.empty());

    // The death (and half a second), the flight into the hero, then the win screen.
    const auto won = Dump(5, R"(["DefeatGianted"])");
    EXPECT_TRUE(PanelShown(won, "PanelWin"));
    EXPECT_FALSE(PanelShown(won, "PanelBloodBar")) << "the win screen hides the bars";
    EXPECT_EQ(won["keys"]["DefeatGianted"], 1);
    EXPECT_FALSE(BuyonManager::instance) << "the beaten giant's object goes";
}

TEST_F(GiantDuel, EqualPowersLoseTheDuel) {
    Start("KillBuyon", LineBoard(100, Giant(1, 100)));
    const auto lost = Dump(9);
    EXPECT_EQ(lost["hero"], nullptr);
    EXPECT_TRUE(PanelShown(lost, "PanelLose"));
    EXPECT_FALSE(PanelShown(lost, "PanelBloodBar")) << "the lose screen hides the bars";
}

TEST_F(GiantDuel, AGiantOutsideItsMissionFightsAtOnceAndDeclaresNothing) {
    Start("KillAllEnemy", GiantThenEnemy(50, 20));
    const auto fighting = Dump(0.9);
    EXPECT_EQ(fighting["hero"]["state"], "Attack");
    EXPECT_FALSE(PanelShown(fighting, "PanelBloodBar"));
    EXPECT_FALSE(ZoomCamera::instance->isZoomCam);
    EXPECT_TRUE(BuyonAction_NormalMode::instance->CheckCollider) << "a second entry starts nothing";

    const auto after = Dump(6, R"(["DefeatGianted"])");
    EXPECT_EQ(after["hero"]["power"], 30);
    EXPECT_EQ(testing_support::OpenedPanels(after), nlohmann::json::array());
    EXPECT_TRUE(after["keys"]["DefeatGianted"].is_null()) << "no defeat counted";
    EXPECT_EQ(after["hero"]["ready"], true);
    EXPECT_FALSE(BuyonManager::instance) << "the beaten giant's object goes";
}

TEST_F(GiantDuel, ASweptGiantGivesItsPowerWithoutAFightAndLeavesTheRegistry) {
    const struct {
        const char* mission;
        bool wins;
    } cases[] = {
        {"KillBuyon", true},      // a swept giant in KillBuyon gives its power and wins
        {"KillAllEnemy", false},  // elsewhere it only gives its power
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mission);
        Start(c.mission, GiantThenEnemy(50, 20));
        PlayerAnimation::statePlayer = StatePlayer::SuperPower_Rada;
        const auto swept = Dump(1);
        EXPECT_EQ(swept["hero"]["power"], 70) << "the giant's power is added";
        EXPECT_FALSE(PanelShown(swept, "PanelBloodBar"));
        EXPECT_FALSE(BuyonAction_NormalMode::instance->CheckCollider) << "no fight started";

        // After its death animation the giant's object goes, its registry entry with it.
        int frames = 0;
        while (BuyonManager::instance && frames++ < 300) game_->Wait(1.0 / 60);
        ASSERT_LT(frames, 300) << "the swept giant's object goes";
        EXPECT_TRUE(EnemyManager::instance->listBuyon.empty());

        const auto after = Dump(2, R"(["DefeatGianted"])");
        EXPECT_EQ(PanelShown(after, "PanelWin"), c.wins);
        EXPECT_EQ(after["keys"]["DefeatGianted"].is_null(), !c.wins);
        PlayerAnimation::statePlayer = StatePlayer::Idle;
    }
}

}  // namespace
