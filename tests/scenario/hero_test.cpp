// The hero as a level builds him: his power above his head and its counting, the attack
// combos of each weapon, and the states his animations leave him in.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/player_animation.h"
#include "board/player_manager.h"
#include "board/player_properties.h"
#include "board/swan_disciples.h"
#include "platform/anim/animation.h"
#include "platform/anim/animation_state.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/text_mesh.h"
#include "progress/weapons.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

// Each test starts with a fresh level 1 and works on two objects in it: properties_ for the power
// and its label, hero_ for the animations. Game time moves only when a test runs frames or waits,
// so animation changes can be checked at chosen moments.
class Hero : public testing::Test {
protected:
    Hero() {
        testing_support::WriteLevels(overlay_, 1);
        game_.emplace(overlay_.path());
        game_->Script(R"([{"cmd":"load_level","level":1},{"cmd":"frames","n":1}])");
        properties_ = PlayerProperties::instance.get();
        hero_ = PlayerManager::instance->playerAnim.get();
    }
    // Reads track 0 without a null check, so something must be playing there.
    std::string Playing() const { return hero_->myAnimationState->GetCurrent(0)->animation->name; }

    // Must stay above game_: members are destroyed in reverse order, and the game should go before
    // its folder.
    testing_support::TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
    PlayerProperties* properties_ = nullptr;
    PlayerAnimation* hero_ = nullptr;
};

TEST_F(Hero, HisPowerStandsAboveHimAndCountsByTwoPastAnOddGoal) {
    ASSERT_NE(properties_, nullptr);
    EXPECT_EQ(properties_->txtamount->text(), "10");
    // Adding 5 to 10 sets the goal to 15. The count goes 12, 14, 16 and stops at the first value
    // that is not below the goal.
    properties_->ChangeHealth(5, true);
    // Taken before any frame runs, so the expected "12" shows that the first step happens inside
    // ChangeHealth itself.
    std::vector<std::string> shown{properties_->txtamount->text()};
    for (int frame = 0; frame < 6; ++frame) {
        game_->session().Frame();
        // Only changes are recorded, so frames without a step add nothing, and a step beyond 16
        // within the six frames would show up as a fourth entry.
        if (shown.back() != properties_->txtamount->text())
            shown.push_back(properties_->txtamount->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"12", "14", "16"}));
    // The goal and the counted amount stay apart: max keeps 15 while Amount() ends at 16.
    EXPECT_EQ(properties_->max, 15);
    EXPECT_EQ(properties_->Amount(), 16);
}

TEST_F(Hero, EachWeaponFightsWithItsOwnThreeHitCombo) {
    ASSERT_NE(hero_, nullptr);
    const struct {
        const char* weapon;
        std::vector<std::string> combo;
    } cases[] = {
        {"DinhBa", hero_->heroAttack_Trident},
        {"Katana", hero_->heroAnimaAttack},
        {"BanTayDongXuong", hero_->heroAttack_Punch},
        {"Whis", hero_->heroAttack_Whis},
    };
    for (const auto& c : cases) {
        hero_->OnAttack(c.weapon);
        EXPECT_EQ(PlayerAnimation::statePlayer, StatePlayer::Attack) << c.weapon;
        // The order of the hits is free, so the list is compared as a permutation; the
        // four-iterator form also fails when the lengths differ.
        EXPECT_TRUE(std::is_permutation(hero_->list.begin(), hero_->list.end(), c.combo.begin(),
                                        c.combo.end()))
            << c.weapon;
        // From here the order is taken from list, not from combo: the first hit plays at once, the
        // second is running at 0.5 s and the third at 1.1 s.
        EXPECT_EQ(Playing(), hero_->list[0]) << c.weapon;
        game_->Wait(0.5);
        EXPECT_EQ(Playing(), hero_->list[1]) << c.weapon;
        game_->Wait(0.6);
        EXPECT_EQ(Playing(), hero_->list[2]) << c.weapon;
    }
}

TEST_F(Hero, EveryCatalogueWeaponHasAnAttackListAndAnAttachment) {
    // Goes by the catalogue and not by a fixed list, so a weapon added there is tested too and
    // needs a matching Weapon enumerator.
    for (int32_t i = 0; i < Weapons::Count(); ++i) {
        const std::string& name = Weapons::GetNameWeapon(i);
        const auto weapon = platform::EnumFromName<PlayerAnimation::Weapon>(name);
        // Has to be an ASSERT, since the optional is dereferenced below.
        ASSERT_TRUE(weapon) << name;
        EXPECT_EQ(hero_->AttackListOf(name).size(), 3u) << name;
        hero_->SetSlot(*weapon);
    }
}

TEST_F(Hero, StatesFollowHisAnimationsAndIdleDoesNotRestart) {
    hero_->HeroIdle();
    // The entry's address serves as identity: the same pointer after the second HeroIdle means the
    // loop was kept and not started again.
    const platform::TrackEntry* idle = hero_->myAnimationState->GetCurrent(0);
    game_->Wait(0.3);
    hero_->HeroIdle();
    EXPECT_EQ(hero_->myAnimationState->GetCurrent(0), idle);

    hero_->HeroWin();
    EXPECT_EQ(PlayerAnimation::statePlayer, StatePlayer::Win);
    // The length is read from the clip now playing, before time moves on; the extra 0.05 s lets
    // the return to idle happen.
    game_->Wait(hero_->myAnimationState->GetCurrent(0)->animation->duration + 0.05);
    EXPECT_EQ(PlayerAnimation::statePlayer, StatePlayer::Idle);
    EXPECT_EQ(Playing(), "idle");

    hero_->OnRun();
    EXPECT_EQ(PlayerAnimation::statePlayer, StatePlayer::Run);
    // The returned length is kept because HeroLose replaces the animation before the rescue is
    // over.
    const float rescue = hero_->HeroRescure();
    EXPECT_GT(rescue, 0);
    EXPECT_EQ(PlayerAnimation::statePlayer, StatePlayer::Rescure);
    hero_->HeroLose();
    EXPECT_EQ(PlayerAnimation::statePlayer, StatePlayer::Lose);
    // The rescue's pending return to idle still runs, as a delayed call by name does.
    game_->Wait(rescue + 0.05);
    EXPECT_EQ(PlayerAnimation::statePlayer, StatePlayer::Idle);
}

// Does not use the Hero fixture, because this board with two companions must be written before the
// game is built.
TEST(HeroCompanions, FollowHimAndIdleWithoutRestartingTheirLoop) {
    testing_support::TempDir overlay;
    testing_support::WriteLevels(overlay, 1);
    overlay.Write("Maps/Map1.json", R"({"typeMap":"VoDai",
        "nodes":[{"id":0,"pos":[0,-3]},{"id":1,"pos":[0,0]}],"lanes":[{"nodes":[0,1]}],
        "hero":{"node":0,"power":10,"speed":4,"companions":2},
        "encounters":[{"kind":"Abo","node":1,"power":1}]})");
    testing_support::GameFixture game(overlay.path());
    game.Script(R"([{"cmd":"load_level","level":1},{"cmd":"frames","n":2}])");
    std::vector<SwanDisciples*> companions;
    // The companions are found by searching all objects of the running engine for their component.
    for (platform::GameObject* object : platform::Engine::Current().Objects())
        if (auto* companion = object->GetComponent<SwanDisciples>())
            companions.push_back(companion);
    ASSERT_EQ(companions.size(), 2u);
    const platform::TrackEntry* idle = companions[0]->myAnimationState->GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->animation->name, "idle");
    game.Wait(0.5);
    EXPECT_EQ(companions[0]->myAnimationState->GetCurrent(0), idle) << "the loop runs on";

    const float before = companions[0]->transform().position().y;
    // Node 1 is 3 units away, about 0.75 s at speed 4, so after 0.4 s the hero is still on his
    // way.
    game.Script(R"([{"cmd":"tap","node":1},{"cmd":"wait","seconds":0.4}])");
    EXPECT_GT(companions[0]->transform().position().y, before) << "they run after him";
}

}  // namespace
