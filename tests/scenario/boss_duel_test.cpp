// The boss on real boards through the driver: the staged duel of a KillBoss level with its
// health bars and zoom, the loss on equal powers, the plain fight anywhere else, the bars' drain
// with nothing to drain, and the start-up refusal of a level no encounter can complete.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "encounters/boss_action_normal_mode.h"
#include "encounters/enemy_manager.h"
#include "encounters/panel_blood_bar.h"
#include "platform/core/game_object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/zoom_camera.h"
#include "support/duel_board.h"
#include "support/game_fixture.h"
#include "support/run_game.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

using testing_support::LineBoard;
using testing_support::PanelShown;
using testing_support::WriteOneLevel;

// Yields one encounter entry as JSON text, so a board with several bosses joins the results with a
// comma.
std::string Boss(int node, int power) {
    return testing_support::PoweredEncounter("Boss", node, power);
}

// The protected base hands the test bodies its Start, Dump and game_ members, which they use
// without qualification.
class BossDuel : public testing::Test, protected testing_support::OneLevelGame {
protected:
    // Hides the base's two-argument Shoot, so the call has to be qualified; an unqualified one
    // would find only this overload and not compile.
    void Shoot(const std::string& name) { OneLevelGame::Shoot("boss", name); }
    // Both readers go through the live panel instance and return the label as a string, so a
    // numeric check has to convert it first.
    static std::string Hero() { return PanelBloodBar::instance->txtHero->text(); }
    static std::string Foe() { return PanelBloodBar::instance->txtBoss->text(); }
};

// Each side loses the boss's power: 200 - 80 leaves the hero 120, and 80 - 80 leaves the boss 0.
TEST_F(BossDuel, AStrongerHeroWinsTheDuelWithBothBarsDrainingTheBossPower) {
    Start("KillBoss", LineBoard(200, Boss(1, 80)));
    const auto met = Dump(1);
    EXPECT_TRUE(PanelShown(met, "PanelBloodBar"));
    EXPECT_TRUE(ZoomCamera::instance->isZoomCam);
    // Either flag will do, since the check only needs the walk to be under way one second in.
    EXPECT_TRUE(BossAction_NomalMode::instance->isMove1 || BossAction_NomalMode::instance->isMove2);
    EXPECT_EQ(Hero(), "200");
    EXPECT_EQ(Foe(), "80");
    Shoot("walk");

    // The bars start draining when the two stand at their fight places.
    int frames = 0;
    while (Hero() == "200" && frames++ < 600) game_->Wait(1.0 / 60);
    // The loop allows 600 frames of 1/60 s, ten seconds in all. If the text never changes, the
    // last test still increments the counter to 601, so a timeout cannot pass for a finished walk.
    ASSERT_LT(frames, 600) << "the duel walk ends";
    // Time is counted from the first change of the hero's number. Two waits of 0.75 s span the
    // drain, so here half of the 80 is gone: 200 - 40 = 160 and 80 - 40 = 40. The tolerance of 3
    // absorbs the step size and frame rounding.
    game_->Wait(0.75);
    const int heroHalfway = std::stoi(Hero()), foeHalfway = std::stoi(Foe());
    EXPECT_NEAR(heroHalfway, 160, 3) << "the hero's bar steps by 2";
    EXPECT_NEAR(foeHalfway, 40, 3) << "the boss's bar steps by 1";
    Shoot("drain");
    game_->Wait(0.75);
    EXPECT_EQ(Hero(), "120");
    EXPECT_EQ(Foe(), "0");

    const auto decided = Dump(0.2);
    EXPECT_EQ(decided["hero"]["power"], 120);
    EXPECT_TRUE(EnemyManager::instance->listBoss.empty());
    EXPECT_EQ(decided["hero"]["ready"], false) << "the duel holds the hero until it ends";
    game_->Wait(1.5);
    Shoot("pickup");
    // The death animation, the flight into the hero, the pick-up 1 s later, then the win screen.
    const auto won = Dump(4.5, R"(["DefeatGianted"])");
    EXPECT_TRUE(PanelShown(won, "PanelWin"));
    EXPECT_FALSE(PanelShown(won, "PanelBloodBar")) << "the win screen hides the bars";
    EXPECT_EQ(won["keys"]["DefeatGianted"], 1);
}

// A tie goes to the boss: 100 against 100 leaves the hero nothing, and the state then reports the
// hero as null.
TEST_F(BossDuel, EqualPowersLoseTheDuel) {
    Start("KillBoss", LineBoard(100, Boss(1, 100)));
    const auto lost = Dump(8);
    EXPECT_EQ(lost["hero"], nullptr);
    EXPECT_TRUE(PanelShown(lost, "PanelLose"));
    EXPECT_FALSE(PanelShown(lost, "PanelBloodBar")) << "the lose screen hides the bars";
}

TEST_F(BossDuel, ABossOutsideItsMissionFightsAtOnceAndDeclaresNothing) {
    // The second enemy on node 2 is never fought, so KillAllEnemy stays incomplete and no end
    // screen can open over the later checks.
    Start("KillAllEnemy", LineBoard(50, Boss(1, 20) + R"(,{"kind":"Abo","node":2,"power":1})"));
    const auto fighting = Dump(0.9);
    EXPECT_EQ(fighting["hero"]["state"], "Attack");
    EXPECT_FALSE(PanelShown(fighting, "PanelBloodBar"));
    EXPECT_FALSE(ZoomCamera::instance->isZoomCam);
    EXPECT_TRUE(BossAction_NomalMode::instance->CheckCollider) << "a second entry starts nothing";

    const auto after = Dump(6, R"(["DefeatGianted"])");
    // The plain fight costs the same as a duel: 50 - 20 = 30.
    EXPECT_EQ(after["hero"]["power"], 30);
    EXPECT_EQ(testing_support::OpenedPanels(after), nlohmann::json::array());
    EXPECT_TRUE(after["keys"]["DefeatGianted"].is_null()) << "no defeat counted";
    EXPECT_EQ(after["hero"]["ready"], true) << "the boss left at scale zero lets the hero go on";
}

TEST_F(BossDuel, ABarWithNothingToDrainTakesItsEndValueAtOnce) {
    Start("KillBoss", LineBoard(200, Boss(1, 80)));
    Dump(1);  // the bars show
    PanelBloodBar& bars = *PanelBloodBar::instance;
    const struct {
        int current, lost;
        float value;
        const char* shown;
    } cases[] = {
        {50, 0, 1, "50"},               // no loss
        {150, 1, 149.0f / 150, "149"},  // less than one step of 2
        {0, 30, 0, "0"},                // an empty bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " losing " + std::to_string(c.lost));
        bars.Change(*bars.sliderHero, *bars.txtHero, c.current, c.lost, 1.5f);
        // No frame runs between the call and these reads, so the 1.5 s duration must not delay the
        // result. Losing 1 of 150 gives 149/150, while an empty bar stays at 0 instead of going
        // negative or dividing by zero.
        EXPECT_FLOAT_EQ(bars.sliderHero->value(), c.value);
        EXPECT_EQ(Hero(), c.shown);
    }
}

TEST_F(BossDuel, ASecondBossIsMetWithTheWholeBoardInViewAndFreshBars) {
    Start("KillBoss", LineBoard(200, Boss(1, 30) + "," + Boss(2, 50)));
    // Read before the first duel zooms the camera, as the size it must return to afterwards.
    const float unzoomed = ZoomCamera::instance->defaultBGHeight;
    const auto shrinking = Dump(4.5);
    // The first boss takes 30 of the 200, and the remaining 170 is what the second duel's bar must
    // start from.
    EXPECT_EQ(shrinking["hero"]["power"], 170);
    EXPECT_EQ(shrinking["hero"]["ready"], false) << "the hero waits for the beaten boss";
    game_->Script(R"([{"cmd":"tap","node":2}])");

    const auto released = Dump(3);
    EXPECT_EQ(released["hero"]["ready"], true);
    EXPECT_EQ(released["hero"]["node"], 1) << "the tap during the flight was held";
    EXPECT_FALSE(PanelShown(released, "PanelBloodBar")) << "the first duel's bars go";
    EXPECT_FALSE(PanelShown(released, "PanelWin")) << "a boss still stands";
    EXPECT_FLOAT_EQ(ZoomCamera::instance->mainCam->orthographicSize(), unzoomed)
        << "the camera is back, so the second boss's node can be tapped";

    // The earlier tap moved nobody, so the node is tapped again now that the hero is ready.
    game_->Script(R"([{"cmd":"tap","node":2}])");
    Dump(1);
    EXPECT_EQ(Hero(), "170");
    EXPECT_EQ(Foe(), "50") << "the bars read the second duel's sides";
    const auto won = Dump(8);
    EXPECT_TRUE(PanelShown(won, "PanelWin"));
}

// Runs the game as a separate process, because the refusal shows in its exit status and error
// output.
TEST(BossStartUp, ALevelWhoseMissionNoEncounterCanCompleteIsRefused) {
    testing_support::TempDir overlay, data;
    // The only encounter is a common enemy, which leaves KillBoss without a boss to kill.
    WriteOneLevel(overlay, "KillBoss", LineBoard(10, R"({"kind":"Abo","node":1,"power":5})"));
    data.Write("script.json", R"([{"cmd":"start"}])");
    const auto run = testing_support::RunGame(
        {"--headless", "--script", (data.path() / "script.json").string(), "--assets",
         overlay.path().string(), "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("level 1"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("KillBoss"), std::string::npos) << run.err;
    // Exactly one newline means the refusal is a single line, with no further errors around it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
