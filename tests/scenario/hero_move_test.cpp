// The hero's walk on a real board: which taps walk, which are refused with the warning and
// which are dropped silently, the arrival that locks the node, and the dead end.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "board/locate.h"
#include "board/map_control.h"
#include "board/player_animation.h"
#include "board/player_move.h"
#include "flow/control_canvas.h"
#include "platform/base/exit_error.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/levels.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

// 0 — 1 — 2 in a line, and 3 off to the side joined to nothing. Mission RecusePrincess, so no
// enemy list gates the taps.
constexpr const char* kBoard = R"({"typeMap":"VoDai",
    "nodes":[{"id":0,"pos":[0,-3]},{"id":1,"pos":[0,-1]},{"id":2,"pos":[0,1]},{"id":3,"pos":[2,2]}],
    "lanes":[{"nodes":[0,1]},{"nodes":[1,2]}],
    "hero":{"node":0,"power":10,"speed":4}})";

// Each test gets its own temporary level folder and a game one frame into level 1. The tests drive
// the nodes and the hero directly through map_ and move_, and read the outcome from the static
// hero state, the warning banner and the captured log.
class HeroMove : public testing::Test {
protected:
    HeroMove() {
        // Capture starts before the game is built, so Warnings() counts from the very beginning of
        // the run and the tests compare running totals.
        platform::Log::StartCapture();
        testing_support::WriteLevels(overlay_, 1);
        overlay_.Write("Maps/Map1.json", kBoard);
        overlay_.Write("Data/Levels.json",
                       R"({"configs":[{"MissionType":"RecusePrincess","CoinGift":100}]})");
        // The game is built here and not as a plain member, because the overlay must hold its
        // level, board and config first.
        game_.emplace(overlay_.path());
        game_->Script(R"([{"cmd":"load_level","level":1},{"cmd":"frames","n":1}])");
        // The singletons are read only after load_level and one frame; a test that loaded a level
        // again would have to fetch them anew.
        map_ = MapControl::instance.get();
        move_ = PlayerMove::instance.get();
    }
    // Works because kBoard gives its nodes the ids 0 to 3 in order, so an id is also an index;
    // at() throws on any other.
    Locate* Node(int id) const { return map_->arrayLocate_.at(static_cast<size_t>(id)).get(); }
    // Calls the click handler itself, so no screen position or hit test takes part.
    void Tap(int id) const { Node(id)->OnPointerClick({}); }
    bool Warned() const {
        return ControlCanvas::instance->imgNoMoveLeft->gameObject().activeSelf();
    }
    int Warnings() const {
        const auto lines = platform::Log::Captured();
        // Only a log line equal to the whole text counts, not one that merely contains it.
        return static_cast<int>(std::count(lines.begin(), lines.end(), "Can't Move Here"));
    }
    /// Lets the hero arrive and stand idle again, as the encounter there would make him.
    void Arrive() {
        // Neighbours on the line are 2 units apart and the speed is 4, so a walk takes about 0.5 s
        // and one second covers it.
        game_->Wait(1);
        PlayerAnimation::statePlayer = StatePlayer::Idle;
    }

    // Declared before game_ and therefore destroyed after it, so the folder outlives the game that
    // uses it.
    testing_support::TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
    MapControl* map_ = nullptr;
    PlayerMove* move_ = nullptr;
};

TEST_F(HeroMove, ATapOnANeighbourWalksThereAndTheArrivalLocksIt) {
    ASSERT_NE(move_, nullptr);
    EXPECT_TRUE(Node(0)->IsLock);
    Tap(1);
    EXPECT_TRUE(move_->isMove);
    EXPECT_EQ(PlayerAnimation::statePlayer, StatePlayer::Run);
    EXPECT_EQ(move_->locateCurrent.get(), Node(1));
    EXPECT_TRUE(map_->listDirect.empty());
    game_->Wait(0.25);
    // After 0.25 s he should be near y = -2, halfway from -3 to -1; the wide bounds leave room for
    // frame rounding.
    EXPECT_GT(move_->transform().position().y, -3);
    EXPECT_LT(move_->transform().position().y, -1);
    game_->Wait(0.5);
    EXPECT_NEAR(move_->transform().position().y, Node(1)->transform().position().y, 1e-5);
    EXPECT_FALSE(move_->isMove);
    EXPECT_TRUE(Node(1)->IsLock);
    EXPECT_TRUE(Node(1)->markLocation->activeSelf());
    // Node 1 has lanes to 0 and 2, but 0 has been locked since the start, so one way on remains.
    EXPECT_EQ(map_->listDirect.size(), 1u);
}

TEST_F(HeroMove, RefusedTapsWarnOnlyAnIdleHero) {
    Tap(0);  // his own node, locked
    EXPECT_TRUE(Warned());
    EXPECT_EQ(ControlCanvas::instance->txtWaring->text(), "CAN'T MOVE HERE");
    EXPECT_EQ(Warnings(), 1);
    // Outlasts the banner, so a later Warned() can only mean a new warning.
    game_->Wait(1.6);
    EXPECT_FALSE(Warned());

    Tap(3);  // free, but no lane joins it: nothing at all
    EXPECT_FALSE(move_->isMove);
    EXPECT_EQ(Warnings(), 1);

    Tap(1);
    // Node 0 is locked and would warn an idle hero; node 2 is a free neighbour of his destination.
    // Neither may count while he walks.
    Tap(0);  // during the walk: dropped silently
    Tap(2);
    EXPECT_EQ(move_->locateCurrent.get(), Node(1));
    EXPECT_EQ(Warnings(), 1);
    EXPECT_FALSE(Warned());
}

TEST_F(HeroMove, ALeverOnTheWayDoesNotHoldTheArrivalButAnEncounterDoes) {
    auto* lever = platform::GameObject::Create("Lever");
    lever->SetTag("Lever");
    auto* leverCollider = lever->AddComponent<platform::CircleCollider2D>();
    // The trigger is called by hand, so the lever needs no place on the board.
    move_->OnTriggerEnter2D(*leverCollider);
    Tap(1);
    Arrive();
    EXPECT_TRUE(Node(1)->IsLock);

    auto* enemy = platform::GameObject::Create("Enemy");
    enemy->SetTag("Enemy");
    move_->OnTriggerEnter2D(*enemy->AddComponent<platform::CircleCollider2D>());
    Tap(2);
    // Twice the walking time, so only the encounter can still be holding the arrival back.
    game_->Wait(1);
    EXPECT_TRUE(move_->isMove) << "the arrival waits for the encounter to go";
    EXPECT_FALSE(Node(2)->IsLock);
    platform::Destroy(enemy);
    game_->Wait(0.1);
    EXPECT_FALSE(move_->isMove);
    EXPECT_TRUE(Node(2)->IsLock);
}

TEST_F(HeroMove, ADeadEndAnnouncesTheLossUnlessTheLevelIsWon) {
    Tap(1);
    Arrive();
    // Node 2's one lane leads back to node 1, which is locked by now, so this arrival leaves no
    // way on.
    Tap(2);
    game_->Wait(1);
    EXPECT_TRUE(Warned());
    EXPECT_EQ(ControlCanvas::instance->txtWaring->text(), "NO WAY OUT!");
    game_->Wait(2.1);
    EXPECT_FALSE(Warned()) << "the banner goes after 2 s";
}

TEST_F(HeroMove, AWonLevelsDeadEndIsNoLoss) {
    Tap(1);
    Arrive();
    // The index counts from zero: 0 is level 1, the level being played.
    Levels::SetGameState(0, GameState::Win);
    Tap(2);
    game_->Wait(1);
    EXPECT_FALSE(Warned());
}

TEST_F(HeroMove, TheTapCommandPressesTheNodeAndTheStateLineFollowsTheWalk) {
    const auto states = game_->Script(R"([{"cmd":"dump"},{"cmd":"tap","node":1},
        {"cmd":"wait","seconds":1},{"cmd":"dump"}])");
    // Script returns one state for each dump command, here before and after the walk.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["hero"]["node"], 0);
    EXPECT_EQ(states[0]["hero"]["ready"], true);
    // The node's screen position before the walk must equal the hero's after it, so he stands
    // exactly on the node.
    EXPECT_EQ(states[0]["board"]["nodes"][1]["screen"], states[1]["hero"]["screen"]);
    EXPECT_EQ(states[1]["hero"]["node"], 1);
    EXPECT_EQ(states[1]["hero"]["state"], "Idle") << "on an empty node he stands and can go on";
    EXPECT_EQ(states[1]["hero"]["ready"], true);
    EXPECT_EQ(states[1]["board"]["nodes"][1]["locked"], true);
    EXPECT_THROW(game_->Script(R"([{"cmd":"tap","node":9}])"), platform::ExitError);
}

}  // namespace
