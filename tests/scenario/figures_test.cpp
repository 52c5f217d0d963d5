// The shipped figures: each loads, and every animation the game plays on it exists and lasts.
// Also the home screen's hero and logo as a player sees them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/hero_home_anim_controller.h"
#include "platform/anim/animation.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_data.h"
#include "progress/custom_player_prefs.h"
#include "progress/variable_system.h"
#include "support/game_fixture.h"

namespace {

struct FigureUse {
    const char* figure;
    std::vector<std::string> animations;
};

const FigureUse kUses[] = {
    {"figures/hero",
     {"idle",
      "run",
      "run_2",
      "attack_1",
      "attack_2",
      "attack_3",
      "attack_trident_1",
      "attack_trident_2",
      "attack_trident_3",
      "attack_punch_1",
      "attack_punch_2",
      "attack_punch_3",
      "attack_staff_1",
      "attack_staff_2",
      "attack_staff_3",
      "win",
      "win_2",
      "lose",
      "lose_2",
      "rescue",
      "get_item",
      "get_fan",
      "idle_fan",
      "blow",
      "fire",
      "fire_die"}},
    {"figures/enemy", {"idle", "attack", "die", "win", "run", "shock"}},
    {"figures/disciple", {"Idle", "Attack", "Die", "Win", "Run", "shock"}},
    {"figures/obake",
     {"obakeIdle", "obakeIdle_2", "obakeIdle_Banh", "obakeAttack", "obakeDie", "obakeWin"}},
    {"figures/botamo",
     {"botamoIdle", "botamoAttack", "botamoDie", "botamoWin", "botamoShock", "botamoRun"}},
    {"figures/companion", {"idle", "run", "attack", "attack_2", "win", "lose", "fire"}},
    {"figures/logo", {"logo_in", "logo_idle"}},
};

TEST(Figures, EveryAnimationTheGamePlaysExistsAndLasts) {
    testing_support::GameFixture game;
    for (const FigureUse& use : kUses) {
        const auto data = platform::SkeletonData::Load(use.figure);
        for (const std::string& name : use.animations) {
            const platform::Animation* animation = data->FindAnimation(name);
            ASSERT_NE(animation, nullptr) << use.figure << " has no " << name;
            EXPECT_GT(animation->duration, 0) << use.figure << " " << name;
        }
    }
}

TEST(Figures, TheHeroHoldsEveryWeaponAndTheEnemyAndItsDiscipleWearTheirSkins) {
    testing_support::GameFixture game;
    const auto hero = platform::SkeletonData::Load("figures/hero");
    platform::Skeleton skeleton(hero);
    platform::Skeleton::Slot* hand = skeleton.FindSlot("slotHand_L");
    ASSERT_NE(hand, nullptr);
    for (const char* weapon :
         {"kiem", "Katana", "DinhBa", "Bua", "DeadSword1", "DeadSword2", "ThanhLongDao", "Whis",
          "BanTayDongXuong", "LuoiHai", "quat_batieu"}) {
        skeleton.SetAttachment("slotHand_L", weapon);
        EXPECT_EQ(hand->attachment, weapon);
    }
    for (const char* figure : {"figures/enemy", "figures/disciple"}) {
        const auto data = platform::SkeletonData::Load(figure);
        EXPECT_NE(data->FindSkin("skin_ao_do"), nullptr) << figure;
        EXPECT_NE(data->FindSkin("skin_ao_vang"), nullptr) << figure;
    }
}

TEST(Figures, TheHomeHeroIdlesWithTheWeaponInUseAndTheLogoSettlesIntoItsLoop) {
    testing_support::GameFixture game;
    Zenthar::VariableSystem::SetisFirstPlayGame(true);
    Zenthar::VariableSystem::Set_Wepon("Katana");
    Zenthar::CustomPlayerPrefs::SetInt("AwakeWeapon", 1);  // the first-run grant was made long ago
    game.session().Start();
    game.Wait(5);  // the home scene opens after about 2.2 s; the logo's entrance lasts 1.8 s
    ASSERT_EQ(game.Scene(), "HomeUI_Scene");
    auto* hero = Zenthar::HeroHomeAnimController::instance->skeletonAnimation.get();
    ASSERT_NE(hero, nullptr);
    platform::Skeleton::Slot* hand = hero->skeleton()->FindSlot("slotHand_L");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->attachment, "Katana");
    EXPECT_EQ(hero->animationState()->GetCurrent(0)->animation->name, "idle");

    platform::SkeletonAnimation* logo = nullptr;
    for (platform::GameObject* object : platform::Engine::Current().Objects())
        if (object->name() == "Logo") logo = object->GetComponent<platform::SkeletonAnimation>();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->animationState()->GetCurrent(0)->animation->name, "logo_idle");
}

}  // namespace
