// The shipped figures: each loads, and every animation the game plays on it exists, lasts and
// plays to its end. Also the home screen's hero and logo as a player sees them, and a few poses
// of the giant, the allies and the effects kept in the build's artifacts folder ("figures") for
// people to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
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

// Checks the shipped skeleton figures against tables of the animations and poses the tests expect
// of them. One table drives two tests, which load each figure's data, look its animations up by
// name and play them frame by frame on a skeleton of their own. Another drives a running game that
// shows a figure, waits and saves a screenshot. The remaining tests look at weapon attachments and
// skins, and at the home screen after a normal start.
struct FigureUse {
    const char* figure;
    std::vector<std::string> animations;
};

// Names are matched as written, and the figures differ in their habits: "idle" on the enemy is
// "Idle" on the disciple. An animation missing from this table is not covered by the two tests
// that walk it.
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
    {"figures/buyon", {"idle", "idle_2", "show", "attack", "die", "win", "run", "shock", "banh"}},
    {"figures/axit", {"axitStart"}},
    {"figures/monkey",
     {"GongKi", "Idle", "Nhay", "Skill_1", "Skill_2", "Skill_3", "Win", "PhaCui", "Cui"}},
    {"figures/statue",
     {"come_back", "idle", "jump_out", "unlock", "lock_idle", "idle_be_da", "attack", "quay_lai",
      "idle_tuong_unlook"}},
    {"figures/thunder", {"cloud", "strike"}},
};

/// Plays `name` once on a fresh skeleton of `data`, frame by frame, past its end; false when
/// a pose on the way is not a finite one or the end is never reached.
bool PlaysToItsEnd(const std::shared_ptr<const platform::SkeletonData>& data,
                   const std::string& name) {
    platform::Skeleton skeleton(data);
    platform::AnimationState state(data);
    platform::TrackEntry* entry = state.SetAnimation(0, name, false);
    // No entry means the animation could not be started, which is reported as a failure and not as
    // an animation that ended at once.
    if (!entry) return false;
    int completions = 0;
    entry->onComplete.AddListener([&completions](platform::TrackEntry&) { ++completions; });
    const float frame = 1.0f / 60;
    // Runs two frames beyond the duration so that rounding in the summed frame times cannot stop
    // it short of the end. An animation of 1 s gets about 63 updates of 1/60 s, or some 1.05 s.
    for (float time = 0; time <= entry->animation->duration + 2 * frame; time += frame) {
        state.Update(frame);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        // A slot without corners has nothing to draw and is skipped. For the others a single
        // infinite or NaN coordinate fails the animation, even if later frames are sound.
        for (const auto& slot : skeleton.slots())
            if (const auto corners = skeleton.Corners(slot))
                for (const platform::Vector2 corner : *corners)
                    if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return false;
    }
    // The entry must be marked complete and must have said so exactly once. Since it does not
    // loop, the extra frames after the end must not raise the event again.
    return entry->completed && completions == 1;
}

TEST(Figures, EveryAnimationTheGamePlaysExistsAndLasts) {
    testing_support::GameFixture game;
    for (const FigureUse& use : kUses) {
        const auto data = platform::SkeletonData::Load(use.figure);
        for (const std::string& name : use.animations) {
            const platform::Animation* animation = data->FindAnimation(name);
            // Stops the whole test, since the next check reads through the pointer. A length of
            // zero is only recorded, and the walk goes on to the next name.
            ASSERT_NE(animation, nullptr) << use.figure << " has no " << name;
            EXPECT_GT(animation->duration, 0) << use.figure << " " << name;
        }
    }
}

TEST(Figures, EveryAnimationPlaysToItsEnd) {
    testing_support::GameFixture game;
    for (const FigureUse& use : kUses) {
        const auto data = platform::SkeletonData::Load(use.figure);
        for (const std::string& name : use.animations)
            EXPECT_TRUE(PlaysToItsEnd(data, name)) << use.figure << " " << name;
    }
}

/// A pose to look at: the figure playing an animation, caught a moment into it.
struct Pose {
    // The bare name, without the "figures/" folder that the table above carries, because the
    // driver's "figure" command takes it this way.
    const char* figure;
    const char* animation;
    double seconds;
};

const Pose kPoses[] = {
    {"buyon", "idle", 0.5},        {"buyon", "attack", 0.3},
    {"buyon", "shock", 0.4},       {"buyon", "banh", 0.5},
    {"buyon", "win", 0.4},         {"axit", "axitStart", 0.2},
    {"monkey", "Cui", 0.5},        {"monkey", "PhaCui", 0.5},
    {"monkey", "Idle", 0.3},       {"monkey", "Skill_3", 0.6},
    {"monkey", "GongKi", 0.6},     {"statue", "idle", 0.5},
    {"statue", "unlock", 0.7},     {"statue", "attack", 0.15},
    {"statue", "idle_be_da", 0.3}, {"statue", "idle_tuong_unlook", 0.5},
    {"thunder", "cloud", 0.5},     {"thunder", "strike", 0.15},
};

TEST(Figures, PosesOfTheGiantTheAlliesAndTheEffectsAreKept) {
    const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "figures";
    std::filesystem::create_directories(folder);
    testing_support::GameFixture game;
    for (const Pose& pose : kPoses) {
        // For instance buyon_idle.png. The time is not part of the name, so two poses of the same
        // figure and animation would overwrite each other.
        const auto file = folder / (std::string(pose.figure) + "_" + pose.animation + ".png");
        // Clears a picture left by an earlier run; without this the check for the file could pass
        // although no screenshot was written.
        std::filesystem::remove(file);
        // The wait lets the animation run to the wanted moment before the picture is taken, so the
        // order of the three commands matters.
        game.Script(std::string(R"([{"cmd":"figure","name":")") + pose.figure + R"(","anim":")" +
                    pose.animation + R"("},{"cmd":"wait","seconds":)" +
                    std::to_string(pose.seconds) + R"(},{"cmd":"screenshot","file":")" +
                    file.string() + "\"}]");
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
}

TEST(Figures, TheHeroHoldsEveryWeaponAndTheEnemyAndItsDiscipleWearTheirSkins) {
    testing_support::GameFixture game;
    const auto hero = platform::SkeletonData::Load("figures/hero");
    platform::Skeleton skeleton(hero);
    // Points into the skeleton above, so each change of attachment made through the skeleton can
    // be read back from this slot.
    platform::Skeleton::Slot* hand = skeleton.FindSlot("slotHand_L");
    ASSERT_NE(hand, nullptr);
    for (const char* weapon :
         {"kiem", "Katana", "DinhBa", "Bua", "DeadSword1", "DeadSword2", "ThanhLongDao", "Whis",
          "BanTayDongXuong", "LuoiHai", "quat_batieu"}) {
        // Reading the name back shows that this slot accepts the weapon under exactly this
        // spelling.
        skeleton.SetAttachment("slotHand_L", weapon);
        EXPECT_EQ(hand->attachment, weapon);
    }
    // Both figures must offer the same two skin names, although their animation names differ in
    // case.
    for (const char* figure : {"figures/enemy", "figures/disciple"}) {
        const auto data = platform::SkeletonData::Load(figure);
        EXPECT_NE(data->FindSkin("skin_ao_do"), nullptr) << figure;
        EXPECT_NE(data->FindSkin("skin_ao_vang"), nullptr) << figure;
    }
}

TEST(Figures, TheHomeHeroIdlesWithTheWeaponInUseAndTheLogoSettlesIntoItsLoop) {
    testing_support::GameFixture game;
    // The saved progress is written before the session starts, so the home screen is built with
    // the Katana already in use.
    Zenthar::VariableSystem::SetisFirstPlayGame(true);
    Zenthar::VariableSystem::Set_Wepon("Katana");
    Zenthar::CustomPlayerPrefs::SetInt("AwakeWeapon", 1);  // the first-run grant was made long ago
    game.session().Start();
    // By those figures the logo settles at about 4 s, which leaves a second to spare before the
    // checks.
    game.Wait(5);  // the home scene opens after about 2.2 s; the logo's entrance lasts 1.8 s
    ASSERT_EQ(game.Scene(), "HomeUI_Scene");
    auto* hero = Zenthar::HeroHomeAnimController::instance->skeletonAnimation.get();
    ASSERT_NE(hero, nullptr);
    platform::Skeleton::Slot* hand = hero->skeleton()->FindSlot("slotHand_L");
    ASSERT_NE(hand, nullptr);
    // The skeleton's hand slot is read here, so the check covers what the hero is shown holding
    // and not just the saved choice.
    EXPECT_EQ(hand->attachment, "Katana");
    EXPECT_EQ(hero->animationState()->GetCurrent(0)->animation->name, "idle");

    // Found by name among the engine's objects. The check for null covers both a missing object
    // and one without a skeleton animation.
    platform::SkeletonAnimation* logo = nullptr;
    for (platform::GameObject* object : platform::Engine::Current().Objects())
        if (object->name() == "Logo") logo = object->GetComponent<platform::SkeletonAnimation>();
    ASSERT_NE(logo, nullptr);
    // The entrance must have handed over to the loop by now; a logo still entering would report
    // "logo_in".
    EXPECT_EQ(logo->animationState()->GetCurrent(0)->animation->name, "logo_idle");
}

}  // namespace
