// The storm pieces of the enemy figures on a real board: the dark cloud sliding in over a boss,
// a giant and a common enemy and away again, the lightning with its shock and the return to
// idle, a disciple's shock with the thunder's crack, and the turning round every 4 s.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "encounters/abo_action_normal_mode.h"
#include "encounters/abo_animation.h"
#include "encounters/abo_manager.h"
#include "encounters/boss_animation.h"
#include "encounters/boss_manager.h"
#include "encounters/buyon_animation.h"
#include "encounters/buyon_manager.h"
#include "encounters/disciples_boss.h"
#include "encounters/enemy_manager.h"
#include "platform/anim/animation.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "support/duel_board.h"

namespace {

using namespace Zenthar;

/// The hero at the foot, a boss on the left, a giant on the right and a common enemy with one
/// disciple at the top; nobody moves until the test says so.
const char* const kStormBoard = R"({"typeMap":"VoDai",
    "nodes":[{"id":0,"pos":[0,-4]},{"id":1,"pos":[-1.4,-1.8]},{"id":2,"pos":[1.4,-1.8]},
             {"id":3,"pos":[0,0.9]}],
    "lanes":[{"nodes":[0,1]},{"nodes":[0,2]},{"nodes":[0,3]}],
    "hero":{"node":0,"power":10,"speed":4},
    "encounters":[{"kind":"Boss","node":1,"power":30},{"kind":"Buyon","node":2,"power":40},
                  {"kind":"Abo","node":3,"power":5,"disciples":1}]})";

/// Past the first shows, so that no idle cycle steps in before 6 s.
constexpr double kSettled = 3;
/// Long enough for the cloud to come over a figure or leave the board (0.5 units a frame).
constexpr double kSlide = 0.5;

/// One struck figure, seen through its own component's fields.
struct Struck {
    // These pointers are borrowed from the scene that is loaded. Load() puts a new game in place,
    // so a Struck taken before it must not be used afterwards.
    Ostra::Tools::SetupAnimation* figure;
    platform::GameObject* cloud;
    platform::ParticleSystem* sparks;
    platform::Animator* lightning;
    // The three components name their strike differently (ThunderBoss, ThunderBuyon, EnemyShock),
    // so closures give the tests one way to call them. They capture the component pointer and
    // share its lifetime.
    std::function<void()> cloudIn, cloudOut, strike;
    std::string shock, idle;
    /// Whether the cloud waits hidden and is hidden again once it has left.
    bool hidesCloud;
};

// The values follow the field order of Struck, since this is aggregate initialisation; a field
// added there needs its place here and in the two functions below. A board with a boss must be
// loaded first, as the list is indexed without a check. The boss has several idle shows, and the
// first is taken as its idle.
Struck Boss() {
    BossAnimation* boss = EnemyManager::instance->listBoss[0]->bossAnimation.get();
    return {boss,
            boss->cloudBlack.get(),
            boss->thunderParticle.get(),
            boss->thunderBoss.get(),
            [boss] { boss->TransformCloudBlack_0n(); },
            [boss] { boss->TransformCloudBlack_0ff(); },
            [boss] { boss->ThunderBoss(); },
            boss->shock,
            boss->Idle_Show[0],
            true};
}

Struck Giant() {
    BuyonAnimation* giant = EnemyManager::instance->listBuyon[0]->buyonAnimation.get();
    return {giant,
            giant->cloudBlack.get(),
            giant->thunderParticle.get(),
            giant->thunderBuyon.get(),
            [giant] { giant->TransformCloudBlack_0n(); },
            [giant] { giant->TransformCloudBlack_0ff(); },
            [giant] { giant->ThunderBuyon(); },
            giant->shock,
            giant->idle,
            true};
}

// The last value is false because the common enemy's cloud stays active even while it waits off
// the board, unlike those of the boss and the giant.
Struck Enemy() {
    AboAnimation* enemy = EnemyManager::instance->listEnemy[0]->aboAnimation.get();
    return {enemy,
            enemy->cloudBlack.get(),
            enemy->thunderParticle.get(),
            enemy->animThunder.get(),
            [enemy] { enemy->TransformCloudBlack_0n(); },
            [enemy] { enemy->TransformCloudBlack_0ff(); },
            [enemy] { enemy->EnemyShock(); },
            enemy->shock,
            enemy->idle,
            false};
}

// Holds functions and not ready Struck values, because the figures exist only once Load() has
// built the board.
const struct {
    const char* name;
    Struck (*take)();
} kStruck[] = {{"boss", Boss}, {"giant", Giant}, {"enemy", Enemy}};

float X(const platform::Component* component) {
    return component->transform().position().x;
}

// Gives the name of the animation on track 0, or an empty string when nothing plays there, so that
// a comparison fails with a readable message instead of dereferencing null.
std::string Playing(const platform::SkeletonAnimation& figure) {
    const platform::TrackEntry* entry = figure.animationState()->GetCurrent(0);
    return entry && entry->animation ? entry->animation->name : "";
}

class Storm : public testing::Test, protected testing_support::OneLevelGame {
protected:
    // The level file is written before the game is created on that folder. Tests call this again
    // for every figure, so a strike on the boss leaves no trace on the board where the giant is
    // tried.
    void Load() {
        testing_support::WriteOneLevel(overlay_, "KillBoss", kStormBoard);
        game_.emplace(overlay_.path());
        game_->Script(R"([{"cmd":"load_level","level":1},{"cmd":"frames","n":1}])");
        game_->Wait(kSettled);
    }
    static float CloudX(const Struck& struck) { return struck.cloud->transform().position().x; }
};

TEST_F(Storm, TheCloudSlidesInOverTheFigureStopsThereAndLeavesTheBoard) {
    for (const auto& each : kStruck) {
        SCOPED_TRACE(each.name);
        Load();
        const Struck struck = each.take();
        EXPECT_EQ(struck.cloud->activeSelf(), !struck.hidesCloud) << "waiting off the board";
        // The cloud's place is measured from its own figure and not from the board: a figure at x
        // = 1.4 has its cloud waiting at 7.4.
        EXPECT_FLOAT_EQ(CloudX(struck), X(struck.figure) + 6) << "off the right side";

        struck.cloudIn();
        // Six units at 0.5 a frame take 12 frames; at 60 frames a second that is 0.2 s, well
        // inside the wait.
        game_->Wait(kSlide);
        EXPECT_TRUE(struck.cloud->activeSelf());
        EXPECT_NEAR(CloudX(struck), X(struck.figure), 0.01f) << "right over the figure";
        // The second wait tells a cloud that stopped from one that is passing by: a single further
        // step of 0.5 would break the tolerance of 0.01.
        game_->Wait(kSlide);
        EXPECT_NEAR(CloudX(struck), X(struck.figure), 0.01f) << "it stays there";

        struck.cloudOut();
        game_->Wait(kSlide);
        EXPECT_LE(CloudX(struck), -8) << "off the board";
        // The same condition as before the slide: the clouds of the boss and the giant are
        // inactive again, the common enemy's is still active.
        EXPECT_EQ(struck.cloud->activeSelf(), !struck.hidesCloud);
    }
}

TEST_F(Storm, TheLightningShocksTheFigureThenTheCloudLeavesAndItIdlesAgain) {
    for (const auto& each : kStruck) {
        SCOPED_TRACE(each.name);
        Load();
        const Struck struck = each.take();
        EXPECT_FALSE(struck.sparks->gameObject().activeSelf()) << "no sparks before a strike";
        // The cloud is brought over the figure first, because the end of the strike is expected to
        // send it away from there.
        struck.cloudIn();
        game_->Wait(kSlide);

        // No frame runs between the strike and the checks below, so the flag, the sparks and the
        // shock animation must all be set within the call itself.
        struck.strike();
        EXPECT_TRUE(struck.lightning->GetBool("isActionThunder"));
        EXPECT_TRUE(struck.sparks->gameObject().activeSelf());
        EXPECT_TRUE(struck.sparks->isPlaying());
        EXPECT_EQ(Playing(*struck.figure->mySkeletonAnimation), struck.shock);
        // The animator's flag has to drop while the shock still plays; were it left set, a later
        // strike could not be told from this one.
        game_->Wait(0.2);
        EXPECT_FALSE(struck.lightning->GetBool("isActionThunder")) << "ready for the next strike";
        // The cloud has a skeleton of its own, apart from the figure's. It plays "strike" now and
        // must be back on "cloud" once it has left.
        EXPECT_EQ(Playing(*struck.cloud->GetComponent<platform::SkeletonAnimation>()), "strike");
        Shoot("thunder", std::string("lightning_") + each.name);

        const float shock = struck.figure->AnimationLength(struck.shock);
        // 0.2 s of the shock have already passed, and 0.05 s carry the test just beyond its end.
        // For a shock of 1 s this waits 0.85 s, which makes 1.05 s since the strike.
        game_->Wait(shock - 0.2 + 0.05);
        EXPECT_EQ(Playing(*struck.figure->mySkeletonAnimation), struck.idle);
        // Just after the shock the cloud has gone only a few steps, so the check asks for the
        // direction and leaves the final place to the next wait.
        EXPECT_LT(CloudX(struck), X(struck.figure)) << "the cloud is on its way out";
        game_->Wait(kSlide);
        EXPECT_LE(CloudX(struck), -8);
        EXPECT_EQ(struck.cloud->activeSelf(), !struck.hidesCloud);
        EXPECT_EQ(Playing(*struck.cloud->GetComponent<platform::SkeletonAnimation>()), "cloud");
    }
}

TEST_F(Storm, TheCloudHangsOverTheBossForPeopleToLookAt) {
    Load();
    // The three slides start with no frame between them, so one wait brings all the clouds into
    // the same picture. Nothing is compared here; the test passes if the calls and the shot run
    // through.
    Boss().cloudIn();
    Giant().cloudIn();
    Enemy().cloudIn();
    game_->Wait(kSlide);
    Shoot("thunder", "clouds");
}

TEST_F(Storm, ADiscipleShockedCracksTheThunderAndIdlesAgain) {
    Load();
    DisciplesBoss* disciple =
        EnemyManager::instance->listEnemy[0]->aboAction_NormalMode->discipleEnemy[0].get();
    // A dump empties the list of reported sounds, so this one, whose result is dropped, keeps the
    // sounds of loading the level out of the comparison below.
    game_->Script(R"([{"cmd":"dump"}])");
    disciple->ShockAbo();
    // The script holds a single dump, hence index 0. The array is compared whole, so a second
    // sound in that frame would fail the test as well.
    const auto sounds = game_->Script(R"([{"cmd":"frames","n":1},{"cmd":"dump"}])")[0]["sounds"];
    EXPECT_EQ(sounds, nlohmann::json::parse(R"([{"op":"oneshot","player":null,
        "clip":"clipBossThunder","volume":1,"loop":false}])"));
    EXPECT_EQ(Playing(*disciple->mySkeletonAnimation), disciple->shock);
    // The extra 0.05 s steps over the end of the shock, whose length is read from the figure
    // itself and not written down here.
    game_->Wait(disciple->AnimationLength(disciple->shock) + 0.05);
    EXPECT_EQ(Playing(*disciple->mySkeletonAnimation), disciple->Idle);
}

TEST_F(Storm, EnemiesAndDisciplesTurnRoundEveryFourSeconds) {
    Load();
    AboManager* leader = EnemyManager::instance->listEnemy[0].get();
    AboAnimation* enemy = leader->aboAnimation.get();
    DisciplesBoss* disciple = leader->aboAction_NormalMode->discipleEnemy[0].get();
    // Both coroutines are started by the test with no frame between them, so one table of times,
    // counted from here, holds for the enemy and the disciple alike.
    enemy->StartCoroutine(enemy->WaitChangeFlipEnemy());
    disciple->StartCoroutine(disciple->WaitChangeFlipEnemy());
    // Turns are due at 4, 8 and 12 s, and the samples lie 0.1 s to either side of them. The flag
    // must therefore toggle: true from 4 s, false from 8 s, true again from 12 s.
    const struct {
        double until;
        bool flipped;
    } cases[] = {{3.9, false}, {4.1, true}, {7.9, true}, {8.1, false}, {12.1, true}};
    double now = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.until);
        // The table holds times since the start, so the wait is the difference: 3.9, 0.2, 3.8, 0.2
        // and 4.0 s.
        game_->Wait(c.until - now);
        now = c.until;
        EXPECT_EQ(enemy->isFlip, c.flipped);
        // The field and the value that the figure reports are checked apart, since one could
        // change without the other.
        EXPECT_EQ(enemy->GetFlipX(), c.flipped);
        EXPECT_EQ(disciple->isFlip, c.flipped);
        EXPECT_EQ(disciple->GetFlipX(), c.flipped);
    }
}

}  // namespace
