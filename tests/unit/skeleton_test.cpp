// Figures: bones through their parents, keyed poses, skins and attachments, tracks with queued
// entries, events and completions, playback speed, drawing, the characters' animation base and
// its interface twin, and figure files that are broken.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_data.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/base/exit_error.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/io/resources.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "presentation/setup_animation.h"
#include "presentation/setup_animation_canvas.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

using platform::AnimationState;
using platform::Color;
using platform::EventKey;
using platform::GameObject;
using platform::Skeleton;
using platform::SkeletonAnimation;
using platform::SkeletonData;
using platform::SkeletonGraphic;
using platform::TrackEntry;
using platform::Vector2;

// Serves twice: with ".json" added it is the figure file, and as a folder it holds the figure's
// pictures.
constexpr const char* kProbe = "figures/unit_probe";

/// A figure of plain coloured boxes. The arm stands on the hip turned a quarter turn, so the hand
/// (and the sword it holds) points up; the stretched bone scales what hangs from it.
constexpr const char* kProbeFigure = R"({
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 1},
    {"name": "arm", "parent": "hip", "x": 1, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 1},
    {"name": "stretch", "parent": "root", "scaleX": 2, "scaleY": 0.5},
    {"name": "tip", "parent": "stretch", "x": 1, "y": 1}
  ],
  "slots": [
    {"name": "back", "bone": "hip", "attachment": "plate"},
    {"name": "front", "bone": "hip", "attachment": "badge"},
    {"name": "hand", "bone": "hand", "attachment": "sword"},
    {"name": "eye", "bone": "hip", "attachment": "open", "color": "FFFFFF80"}
  ],
  "skins": {
    "default": {
      "back": {"plate": {"picture": "plate", "width": 2, "height": 2}},
      "front": {"badge": {"picture": "blue", "width": 1, "height": 1}},
      "hand": {
        "sword": {"picture": "sword", "x": 0.5, "width": 1, "height": 0.2},
        "axe": {"picture": "yellow", "x": 0.25, "width": 0.5, "height": 0.5}
      },
      "eye": {
        "open": {"picture": "white", "width": 0.4, "height": 0.4},
        "closed": {"picture": "black", "width": 0.1, "height": 0.02}
      }
    },
    "fancy": {"front": {"badge": {"picture": "yellow", "width": 1, "height": 1}}}
  },
  "events": ["beat", "step", "hit", "done"],
  "animations": {
    "turn": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 90}]}}},
    "ease": {"bones": {"arm": {"rotate": [{"time": 0, "curve": "smooth"}, {"time": 1, "angle": 90}]}}},
    "hold": {"bones": {"arm": {"rotate": [{"time": 0, "curve": "stepped"}, {"time": 1, "angle": 90}]}}},
    "move": {"bones": {"hip": {
      "translate": [{"time": 0}, {"time": 1, "x": 2, "y": 1}],
      "scale": [{"time": 0}, {"time": 1, "x": 3}]
    }}},
    "blink": {"slots": {
      "eye": {"attachment": [{"time": 0, "name": "closed"}, {"time": 0.5, "name": "open"},
                             {"time": 0.8, "name": null}]},
      "front": {"color": [{"time": 0, "color": "FF000080"}, {"time": 1, "color": "0000FFFF"}]}
    }},
    "idle": {"events": [{"time": 0, "name": "beat"}, {"time": 0.5, "name": "step"}], "duration": 1},
    "attack": {"events": [{"time": 0.2, "name": "hit"}, {"time": 0.5, "name": "done"}]},
    "win": {"duration": 0.4}
  }
})";

/// A picture 10 pixels square, its left half in one colour and its right half in another.
std::string Svg(const std::string& left, const std::string& right) {
    // The first rectangle covers x from 0 to 5 and the second from 5 to 10. Passing the same
    // colour twice gives a plain picture.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
           R"(<rect width="5" height="10" fill=")" +
           left +
           R"("/>)"
           R"(<rect x="5" width="5" height="10" fill=")" +
           right + R"("/></svg>)";
}

/// The folder laid over the shipped assets for the whole run: figures and pictures are loaded
/// once per path and kept, so every test sees the same files.
const testing_support::TempDir& Overlay() {
    static const testing_support::TempDir overlay;
    // Initialising a static from a lambda writes the files exactly once, at the first call. The
    // folder is declared before it and lasts until the process ends, so later tests can add files
    // of their own.
    static const bool written = [] {
        overlay.Write(std::string(kProbe) + ".json", kProbeFigure);
        for (const char* colour : {"blue", "yellow", "white", "black"})
            overlay.Write(std::string(kProbe) + "/" + colour + ".svg", Svg(colour, colour));
        // Two-coloured, to tell which way a picture is turned or mirrored.
        overlay.Write(std::string(kProbe) + "/plate.svg", Svg("red", "yellow"));
        overlay.Write(std::string(kProbe) + "/sword.svg", Svg("green", "white"));
        return true;
    }();
    EXPECT_TRUE(written);
    return overlay;
}

/// Lays the overlay over the shipped assets, after the engine fixture has set the roots.
struct OverlayRoots {
    // The roots have to be set before anything is loaded, so this stands between the engine and
    // the figure data among the fixture's members.
    OverlayRoots() { platform::Resources::SetRoots(POWERPATH_ASSET_DIR, Overlay().path()); }
};

/// The last `count` lines of the developer log.
std::vector<std::string> LastLogLines(size_t count) {
    const std::vector<std::string> lines = platform::Log::Captured();
    // With fewer lines than asked for, all of them are returned; the subtraction below would
    // otherwise go before the start of the list.
    if (lines.size() < count) return lines;
    return {lines.end() - static_cast<std::ptrdiff_t>(count), lines.end()};
}

/// Plays an entry for `seconds` in updates of `step`.
void Play(AnimationState& state, float seconds, float step = 0.1f) {
    // Adding 0.5 rounds to the nearest number of updates. A quotient such as 0.9 / 0.1 may come
    // out just under 9, and cutting it off would lose an update. A time that is no multiple of the
    // step is rounded too.
    const int updates = static_cast<int>(seconds / step + 0.5f);
    for (int i = 0; i < updates; ++i) state.Update(step);
}

/// The name of the picture a slot shows, "" for none.
std::string PictureIn(const Skeleton& skeleton, const std::string& slot) {
    const Skeleton::Slot& shown = skeleton.slots().at(skeleton.data().FindSlot(slot));
    const auto* attachment = skeleton.AttachmentOf(shown);
    // Only the last part of the path is kept, so tests compare plain picture names such as "blue".
    // The name is that of the picture, not of the attachment: the attachment "axe" shows "yellow".
    return attachment ? std::filesystem::path(attachment->picturePath).filename().string() : "";
}

// Offers two ways to test. The members skeleton and state are stepped by hand with no object
// behind them, while WorldFigure makes a component that the engine's frames advance.
class SkeletonTest : public testing::Test {
protected:
    void Frames(int count) { world.Frames(count); }

    /// An object with the probe figure in the world.
    SkeletonAnimation* WorldFigure() {
        // Each call makes another object with a skeleton and state of its own; those made earlier
        // stay in the world.
        auto* figure = GameObject::Create("figure")->AddComponent<SkeletonAnimation>();
        figure->SetFigure(kProbe);
        return figure;
    }

    // The order of these members matters: the engine, then the asset roots, then the figure loaded
    // through them, then the skeleton and state built on that figure.
    testing_support::EngineFixture world;
    OverlayRoots roots;
    std::shared_ptr<const SkeletonData> data = SkeletonData::Load(kProbe);
    Skeleton skeleton{data};
    AnimationState state{data};
};

// The hip is at (0, 1) and the arm 1 to its right, at (1, 1). The arm is turned by 90°, so the
// hand, 1 along the arm's x axis, lands at (1, 2). The tip's (1, 1) is scaled by its parent to (2,
// 0.5), and its x axis becomes 2 long.
TEST_F(SkeletonTest, BonesTakeTheirPlaceThroughTheirParentsAndTheMirrors) {
    struct Row {
        bool flipX;
        bool flipY;
        const char* bone;
        Vector2 origin;
        Vector2 xAxis;  ///< where the bone's own x axis points, scale included
    };
    for (const Row& row :
         {Row{false, false, "hip", {0, 1}, {1, 0}}, Row{false, false, "arm", {1, 1}, {0, 1}},
          Row{false, false, "hand", {1, 2}, {0, 1}}, Row{false, false, "tip", {2, 0.5f}, {2, 0}},
          Row{true, false, "hand", {-1, 2}, {0, 1}}, Row{false, true, "hand", {1, -2}, {0, -1}},
          Row{true, true, "tip", {-2, -0.5f}, {-2, 0}}}) {
        SCOPED_TRACE(testing::Message()
                     << row.bone << " flipX " << row.flipX << " flipY " << row.flipY);
        // Nothing asks for a rebuild after the flips, so the setters themselves must leave the
        // world transforms up to date.
        skeleton.SetFlipX(row.flipX);
        skeleton.SetFlipY(row.flipY);
        const platform::Affine& world = skeleton.FindBone(row.bone)->world;
        const Vector2 origin = world({0, 0});
        // Subtracting the origin takes the position out and leaves only the direction and scale of
        // the axis.
        const Vector2 axis = world({1, 0}) - origin;
        EXPECT_NEAR(origin.x, row.origin.x, 1e-5);
        EXPECT_NEAR(origin.y, row.origin.y, 1e-5);
        EXPECT_NEAR(axis.x, row.xAxis.x, 1e-5);
        EXPECT_NEAR(axis.y, row.xAxis.y, 1e-5);
    }
}

// Halfway through "turn" the arm is at 90 + 45 = 135°, and past the last key it holds 180°. The
// smooth curve has covered 0.125 of the way at a quarter of the time, so 11.25°, and 0.875 at
// three quarters, so 78.75°. A stepped key holds its value until the next key's time is reached. A
// field left out of a key counts as 0, or as 1 for a scale.
TEST_F(SkeletonTest, BoneKeysAreInterpolatedAlongTheirCurvesOnTopOfTheSetUpPose) {
    struct Row {
        const char* animation;
        float time;
        const char* bone;
        float x, y, rotation, scaleX, scaleY;
    };
    // The arm is set up at 90°, the hip at (0, 1): keys add to (and scales multiply) those.
    for (const Row& row :
         {Row{"turn", 0, "arm", 1, 0, 90, 1, 1}, Row{"turn", 0.5f, "arm", 1, 0, 135, 1, 1},
          Row{"turn", 2, "arm", 1, 0, 180, 1, 1},
          Row{"ease", 0.25f, "arm", 1, 0, 90 + 11.25f, 1, 1},
          Row{"ease", 0.75f, "arm", 1, 0, 90 + 78.75f, 1, 1},
          Row{"hold", 0.99f, "arm", 1, 0, 90, 1, 1}, Row{"hold", 1, "arm", 1, 0, 180, 1, 1},
          Row{"move", 0.5f, "hip", 1, 1.5f, 0, 2, 1}, Row{"move", 1, "hip", 2, 2, 0, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << row.animation << " at " << row.time);
        // Clears what the row before left behind, such as a turned arm when the next row poses the
        // hip.
        skeleton.ResetPose();
        data->FindAnimation(row.animation)->Apply(skeleton, row.time);
        const Skeleton::Bone& bone = *skeleton.FindBone(row.bone);
        // These are the bone's own values relative to its parent, so no update of world transforms
        // is needed.
        EXPECT_NEAR(bone.x, row.x, 1e-4);
        EXPECT_NEAR(bone.y, row.y, 1e-4);
        EXPECT_NEAR(bone.rotation, row.rotation, 1e-4);
        EXPECT_NEAR(bone.scaleX, row.scaleX, 1e-4);
        EXPECT_NEAR(bone.scaleY, row.scaleY, 1e-4);
    }
}

// Attachments switch at their key and are never blended: the closed eye is still there at 0.49 and
// gone at 0.5. Colours are blended between keys, so at 0.49 red has fallen to 0.51 and blue has
// risen to 0.49. From 0.8 on, the null name leaves the slot empty.
TEST_F(SkeletonTest, SlotKeysSwitchAttachmentsAndBlendColours) {
    struct Row {
        float time;
        const char* eye;  ///< the eye's picture, "" for none
        Color front;
    };
    // The first key's alpha is hex 80, which is 128 of 255. It rises to 1, so at time t it is half
    // + t * (1 - half), about 0.746 at 0.49.
    const float half = 128 / 255.0f;
    for (const Row& row : {Row{0, "black", {1, 0, 0, half}},
                           Row{0.49f, "black", {0.51f, 0, 0.49f, half + 0.49f * (1 - half)}},
                           Row{0.5f, "white", {0.5f, 0, 0.5f, (half + 1) / 2}},
                           Row{0.9f, "", {0.1f, 0, 0.9f, half + 0.9f * (1 - half)}}}) {
        SCOPED_TRACE(testing::Message() << "at " << row.time);
        skeleton.ResetPose();
        data->FindAnimation("blink")->Apply(skeleton, row.time);
        EXPECT_EQ(PictureIn(skeleton, "eye"), row.eye);
        const Color front = skeleton.FindSlot("front")->color;
        EXPECT_NEAR(front.r, row.front.r, 1e-4);
        EXPECT_NEAR(front.b, row.front.b, 1e-4);
        EXPECT_NEAR(front.a, row.front.a, 1e-4);
    }
}

TEST_F(SkeletonTest, WhatAnAnimationDoesNotKeyStaysInTheSetUpPose) {
    state.SetAnimation(0, "move", false);
    state.SetAnimation(1, "blink", false);
    Play(state, 0.9f);
    state.Apply(skeleton);
    // Confirms that the pose really changed first: 0.9 of the way to 2 is 1.8. Without this the
    // checks below could pass on a skeleton that had never moved.
    ASSERT_NEAR(skeleton.FindBone("hip")->x, 1.8f, 1e-4);
    ASSERT_EQ(PictureIn(skeleton, "eye"), "");

    state.SetAnimation(0, "turn", false);
    state.ClearTrack(1);
    // No call resets the skeleton in between, so applying the state must itself put back the bones
    // and slots that its remaining animation does not key.
    state.Apply(skeleton);
    const Skeleton::Bone& hip = *skeleton.FindBone("hip");
    EXPECT_EQ(hip.x, 0);
    EXPECT_EQ(hip.y, 1);
    EXPECT_EQ(hip.scaleX, 1);
    EXPECT_EQ(PictureIn(skeleton, "eye"), "white");
    // The slot gives no colour of its own in the figure file, so its set-up colour is white.
    EXPECT_EQ(skeleton.FindSlot("front")->color, Color::White());
}

TEST_F(SkeletonTest, ASkinListsOnlyWhatItChangesAndTheDefaultSkinGivesTheRest) {
    EXPECT_EQ(PictureIn(skeleton, "front"), "blue");
    skeleton.SetSkin("fancy");
    EXPECT_EQ(PictureIn(skeleton, "front"), "yellow");
    // The skin "fancy" lists only the front slot, so the plate and the sword are found in the
    // default skin.
    EXPECT_EQ(PictureIn(skeleton, "back"), "plate");
    EXPECT_EQ(PictureIn(skeleton, "hand"), "sword");

    // An unknown name is ignored and the current skin stays.
    skeleton.SetSkin("no such skin");
    EXPECT_EQ(skeleton.skinName(), "fancy");
}

TEST_F(SkeletonTest, AChosenAttachmentStaysThroughAnimationsUntilTheSetUpPoseReturns) {
    skeleton.SetAttachment("hand", "axe");
    // This animation keys only a bone, so applying it gives no reason to touch the chosen
    // attachment.
    state.SetAnimation(0, "turn", true);
    Play(state, 0.5f);
    state.Apply(skeleton);
    EXPECT_EQ(PictureIn(skeleton, "hand"), "yellow");

    // Neither an attachment the figure lacks nor a slot it lacks changes anything or throws.
    skeleton.SetAttachment("hand", "spear");
    skeleton.SetAttachment("paw", "axe");
    EXPECT_EQ(PictureIn(skeleton, "hand"), "yellow");

    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(PictureIn(skeleton, "hand"), "sword");
    // An empty name is a request of its own: it clears the slot, unlike an unknown name.
    skeleton.SetAttachment("hand", "");
    EXPECT_EQ(PictureIn(skeleton, "hand"), "");
}

// "attack" states no duration and lasts until its last key at 0.5, where a single pass stops and
// holds. "idle" lasts 1 second, so 2.5 seconds finish two laps and leave it 0.5 into the third.
TEST_F(SkeletonTest, AOneShotEndsOnceAndHoldsWhileALoopCompletesEveryLap) {
    struct Row {
        const char* animation;
        bool loop;
        float seconds;
        int completions;
        float animationTime;
    };
    for (const Row& row : {Row{"attack", false, 0.4f, 0, 0.4f}, Row{"attack", false, 0.6f, 1, 0.5f},
                           Row{"attack", false, 3, 1, 0.5f}, Row{"idle", true, 0.9f, 0, 0.9f},
                           Row{"idle", true, 2.5f, 2, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << row.animation << " for " << row.seconds << " s");
        // Each row needs its own state, since the listeners refer to counters that end with the
        // row.
        AnimationState fresh(data);
        int byEntry = 0;
        int byState = 0;
        TrackEntry* entry = fresh.SetAnimation(0, row.animation, row.loop);
        entry->onComplete.AddListener([&](TrackEntry&) { ++byEntry; });
        fresh.onComplete.AddListener([&](TrackEntry& done) {
            // The state must report the very entry that was started, not a copy of it.
            EXPECT_EQ(&done, entry);
            ++byState;
        });
        Play(fresh, row.seconds);
        EXPECT_EQ(byEntry, row.completions);
        EXPECT_EQ(byState, row.completions);
        // A finished entry stays current; only another entry or clearing the track takes it away.
        EXPECT_EQ(fresh.GetCurrent(0), entry);
        EXPECT_NEAR(entry->AnimationTime(), row.animationTime, 1e-4);
    }
}

TEST_F(SkeletonTest, QueuedEntriesStartTheirDelayAfterTheStartOfTheEntryBefore) {
    state.SetAnimation(0, "attack", false);
    state.AddAnimation(0, "idle", true, 0.3f);
    state.AddAnimation(0, "turn", false, 0.2f);
    struct Row {
        float at;
        const char* playing;
        float time;
    };
    float played = 0;
    for (const Row& row : {Row{0.25f, "attack", 0.25f}, Row{0.35f, "idle", 0.05f},
                           Row{0.45f, "idle", 0.15f}, Row{0.55f, "turn", 0.05f}}) {
        SCOPED_TRACE(testing::Message() << "at " << row.at);
        // The state carries on from row to row, so only the time since the last row is played:
        // 0.25 first, then 0.1 each time.
        Play(state, row.at - played, 0.05f);
        played = row.at;
        ASSERT_NE(state.GetCurrent(0), nullptr);
        EXPECT_EQ(state.GetCurrent(0)->animation->name, row.playing);
        EXPECT_NEAR(state.GetCurrent(0)->time, row.time, 1e-4);
    }
}

TEST_F(SkeletonTest, AnEntryQueuedOnAnEmptyTrackWaitsItsDelayBeforeItPoses) {
    state.AddAnimation(0, "move", false, 0.5f);
    Play(state, 0.3f);
    state.Apply(skeleton);
    // Only 0.3 of the 0.5 delay has passed, so the waiting entry must leave the set-up pose alone.
    EXPECT_EQ(skeleton.FindBone("hip")->x, 0);
    Play(state, 0.5f);
    state.Apply(skeleton);
    // In all 0.8 seconds have passed, 0.5 of them waiting. The remaining 0.3 of the way to x = 2
    // gives 0.6.
    EXPECT_NEAR(skeleton.FindBone("hip")->x, 0.6f, 1e-4);
}

TEST_F(SkeletonTest, AnEntryQueuedWithoutDelayAfterAFinishedOneStartsFromItsOwnStart) {
    TrackEntry* attack = state.SetAnimation(0, "attack", false);
    // Queues an entry from inside the completion callback, so the track is changed while the state
    // is still updating it.
    attack->onComplete.AddListener([this](TrackEntry&) { state.AddAnimation(0, "idle", true, 0); });
    Play(state, 0.45f, 0.05f);
    // Goes from 0.45 to 0.55 and so passes the end at 0.5. The completion queues "idle", but it
    // does not take over within this same update.
    state.Update(0.1f);
    ASSERT_TRUE(attack->completed);
    ASSERT_EQ(state.GetCurrent(0), attack);
    state.Update(0.1f);
    ASSERT_EQ(state.GetCurrent(0)->animation->name, "idle");
    // Exactly one update of 0.1. The 0.05 by which "attack" overran its end is not added to the
    // new entry.
    EXPECT_NEAR(state.GetCurrent(0)->time, 0.1f, 1e-4);
}

TEST_F(SkeletonTest, EventsAreRaisedOncePerPassAndOnEveryLap) {
    struct Row {
        const char* animation;
        bool loop;
        float step;
        int updates;
        std::vector<std::string> heard;
    };
    // The 2.6 seconds of "idle" pass a beat at 0, 1 and 2 and a step at 0.5, 1.5 and 2.5. The beat
    // at 0 counts although playback starts right on it.
    const std::vector<std::string> threeLaps{"beat", "step", "beat", "step", "beat", "step"};
    for (const Row& row :
         {Row{"attack", false, 0.1f, 10, {"hit", "done"}}, Row{"attack", false, 0.19f, 1, {}},
          Row{"idle", true, 0.1f, 26, threeLaps}, Row{"idle", true, 2.6f, 1, threeLaps}}) {
        SCOPED_TRACE(testing::Message() << row.animation << " in " << row.updates << " updates");
        AnimationState fresh(data);
        std::vector<std::string> heard;
        fresh.onEvent.AddListener(
            [&](TrackEntry&, const EventKey& key) { heard.push_back(key.name); });
        fresh.SetAnimation(0, row.animation, row.loop);
        // One update of 2.6 must raise the same events in the same order as 26 small ones, so no
        // lap is skipped. "attack" runs on for 0.5 seconds after its end without raising "done"
        // again.
        for (int i = 0; i < row.updates; ++i) fresh.Update(row.step);
        EXPECT_EQ(heard, row.heard);
    }
}

TEST_F(SkeletonTest, PlaybackSpeedMultipliesTheFiguresAndTheStatesTimeScales) {
    struct Row {
        float figureScale;
        float stateScale;
        float played;  ///< after half a second of frames
    };
    // The two scales are multiplied: half a second at 1 and 2 plays 1 second, and a scale of 0
    // stops the figure.
    for (const Row& row : {Row{1, 1, 0.5f}, Row{0.5f, 1, 0.25f}, Row{1, 2, 1}, Row{0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << row.figureScale << " × " << row.stateScale);
        // Figures from earlier rows are still being advanced, but each row reads only the entry of
        // its own figure.
        SkeletonAnimation* figure = WorldFigure();
        figure->timeScale = row.figureScale;
        figure->animationState()->timeScale = row.stateScale;
        TrackEntry* entry = figure->animationState()->SetAnimation(0, "idle", true);
        // Thirty frames make half a second, so one frame is a sixtieth of a second.
        Frames(30);
        EXPECT_NEAR(entry->time, row.played, 1e-4);
    }
}

/// The colour at a point of the screen in the last frame drawn.
Color PixelAt(const platform::OffscreenTarget& target, Vector2 at) {
    SDL_Surface* surface = target.surface();
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    // The pitch is the length of a row in bytes. Dividing by 4 turns the offset into whole pixels,
    // which holds for surfaces with 32 bits per pixel.
    const auto pixel = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return Color::FromBytes(r, g, b);
}

TEST_F(SkeletonTest, AFigureIsDrawnTurnedMirroredAndBackToFrontInTheWorldAndInAnInterface) {
    auto* camera = GameObject::Create("camera")->AddComponent<platform::Camera>();
    const Color background = camera->backgroundColor;
    // The pictures' named colours: CSS green is half bright.
    const Color red{1, 0, 0, 1};
    const Color yellow{1, 1, 0, 1};
    const Color green = Color::FromBytes(0, 128, 0);
    const Color white{1, 1, 1, 1};
    const Color blue{0, 0, 1, 1};
    // The slot's alpha of hex 80 is about one half, so white over blue gives half red and half
    // green with blue left at 1. The tolerance of 0.05 below covers the small difference.
    const Color halfWhite{0.5f, 0.5f, 1, 1};  ///< the eye's half-clear white over the badge
    struct Probe {
        Vector2 at;  ///< figure units
        Color seen;
    };
    struct Row {
        bool interface;
        bool flipX;
        std::vector<Probe> probes;
    };
    // The sword stands up from the hand at (1, 2), hilt (its picture's left half) down; unturned
    // it would lie at (1.7, 2). The badge (blue) is drawn over the plate behind it, whose
    // picture's left half is red: mirrored, the red is on the right. The eye, over the badge's
    // middle, is white half see-through.
    const std::vector<Probe> facingRight{{{1, 2.25f}, green},      {{1, 2.75f}, white},
                                         {{-1, 2.5f}, background}, {{1.7f, 2}, background},
                                         {{0.3f, 1.3f}, blue},     {{-0.75f, 0.25f}, red},
                                         {{0.75f, 0.25f}, yellow}, {{0, 1}, halfWhite}};
    // The same points as for facing right with x negated. The badge reaches from -0.5 to 0.5 in x
    // and from 0.5 to 1.5 in y, and the eye covers only 0.2 to each side of its middle. So (0.3,
    // 1.3) shows the badge alone, and (0.75, 0.25) lies below the badge, on the plate.
    const std::vector<Probe> facingLeft{{{-1, 2.25f}, green},      {{-1, 2.75f}, white},
                                        {{1, 2.5f}, background},   {{-1.7f, 2}, background},
                                        {{-0.3f, 1.3f}, blue},     {{0.75f, 0.25f}, red},
                                        {{-0.75f, 0.25f}, yellow}, {{0, 1}, halfWhite}};
    for (const Row& row : {Row{false, false, facingRight}, Row{false, true, facingLeft},
                           Row{true, false, facingRight}, Row{true, true, facingLeft}}) {
        SCOPED_TRACE(testing::Message()
                     << (row.interface ? "interface" : "world") << " flipX " << row.flipX);
        GameObject* shown = nullptr;
        // Each branch supplies its own way from figure units to the screen, so one table of points
        // serves the world and the interface.
        std::function<Vector2(Vector2)> toScreen;
        if (row.interface) {
            auto* canvas = GameObject::Create("canvas")->AddComponent<platform::Canvas>();
            shown = GameObject::Create("figure", &canvas->transform());
            shown->AddComponent<platform::RectTransform>();
            auto* figure = shown->AddComponent<SkeletonGraphic>();
            figure->SetFigure(kProbe);
            figure->skeleton()->SetFlipX(row.flipX);
            // The canvas pointer is captured by value because the function is called after this
            // block has ended.
            toScreen = [canvas](Vector2 at) {
                return canvas->ToScreen(at * SkeletonGraphic::kCanvasUnitsPerUnit);
            };
        } else {
            SkeletonAnimation* figure = WorldFigure();
            figure->skeleton()->SetFlipX(row.flipX);
            shown = &figure->gameObject();
            toScreen = [camera](Vector2 at) { return camera->WorldToScreenPoint(at).xy(); };
        }
        // A new target for each row, so no pixel of an earlier picture can be read by mistake.
        platform::OffscreenTarget target;
        platform::RenderSystem renderer(target.renderer());
        // No frame has run since the figure was made, so it must be drawable in its set-up pose
        // right away.
        renderer.Render();
        for (const Probe& probe : row.probes) {
            SCOPED_TRACE(testing::Message() << "at (" << probe.at.x << ", " << probe.at.y << ")");
            const Color seen = PixelAt(target, toScreen(probe.at));
            EXPECT_NEAR(seen.r, probe.seen.r, 0.05);
            EXPECT_NEAR(seen.g, probe.seen.g, 0.05);
            EXPECT_NEAR(seen.b, probe.seen.b, 0.05);
        }
        // Hides the row's figure so that it is not drawn again in the next one. For an interface
        // figure the root is the canvas, so the canvas goes with it.
        shown->transform().root().gameObject().SetActive(false);
    }
}

/// A character as the game's animation classes are: it plays by name and hears events.
class Character : public Ostra::Tools::SetupAnimation {
public:
    using SetupAnimation::ResetAnimation;
    using SetupAnimation::SetAnimation;
    // Records the names in the order they arrive, for tests to compare with the expected sequence.
    void Event(TrackEntry& /*entry*/, const EventKey& event) override {
        heard.push_back(event.name);
    }
    std::vector<std::string> heard;
};

// Puts one character on a working figure and another on an object with none, so each call can be
// tried in both situations. The members rely on the base fixture having loaded the probe first.
class SetupAnimationTest : public SkeletonTest {
protected:
    // Runs after the members below are built, so the capture begins once the figure and the
    // characters are in place.
    SetupAnimationTest() { platform::Log::StartCapture(); }

    SkeletonAnimation* figure = WorldFigure();
    // Added after the figure on the same object, so the figure is already there for the character
    // to find.
    Character* character = figure->gameObject().AddComponent<Character>();
    /// A character on an object without a figure.
    Character* bare = GameObject::Create("bare")->AddComponent<Character>();
    // A reference to the figure's current state, so it holds only as long as the figure keeps that
    // state.
    AnimationState& playing = *figure->animationState();
};

TEST_F(SetupAnimationTest, AskingForThePlayingAnimationAgainKeepsItRunningWhileAResetRestartsIt) {
    character->SetAnimation("idle", true);
    TrackEntry* idle = playing.GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    Frames(6);
    character->SetAnimation("idle", true);
    // The same entry is still playing. Starting it anew would also have put its time back to 0
    // instead of the 0.1 that six frames give.
    EXPECT_EQ(playing.GetCurrent(0), idle);
    EXPECT_NEAR(idle->time, 0.1f, 1e-4);

    character->ResetAnimation("idle", true);
    EXPECT_EQ(playing.GetCurrent(0)->animation->name, "idle");
    // The name is unchanged, so the time is what shows that the reset started it again.
    EXPECT_EQ(playing.GetCurrent(0)->time, 0);

    character->SetAnimation("attack", false);
    EXPECT_EQ(playing.GetCurrent(0)->animation->name, "attack");
}

TEST_F(SetupAnimationTest, NoNameOrNoFigureDoesNothingAndReportsNothing) {
    // A marker: if it is still the last line at the end, none of the calls in between wrote to the
    // log.
    platform::Log::Info("before the calls");
    character->SetAnimation("", true);
    character->ResetAnimation("", true);
    EXPECT_EQ(playing.GetCurrent(0), nullptr);
    bare->SetAnimation("idle", true);
    bare->ResetAnimation("idle", true);
    bare->SetFlipX(true);
    bare->SetSkin("fancy");
    bare->SetTimeScale(3);
    // Without a figure the flag reads false even after it was set to true, so nothing is
    // remembered for later.
    EXPECT_FALSE(bare->GetFlipX());
    EXPECT_EQ(LastLogLines(1), std::vector<std::string>{"before the calls"});
}

TEST_F(SetupAnimationTest, TheTimeScaleIsTheFiguresOrMinusOneWithoutAFigure) {
    // No figure means -1, also after an attempt to set the scale; on a working figure the starting
    // value is 1.
    EXPECT_EQ(bare->GetTimeScale(), -1);
    EXPECT_EQ(character->GetTimeScale(), 1);
    character->SetTimeScale(0.5f);
    EXPECT_EQ(character->GetTimeScale(), 0.5f);
    EXPECT_EQ(figure->timeScale, 0.5f);
}

TEST_F(SetupAnimationTest, AnAttachmentWithoutAFigureOnlyWritesTheDebugLine) {
    platform::Log::Info("before the call");
    bare->SetAttachment("hand", "axe");
    // With the marker directly before it, the debug line is shown to be written exactly once.
    EXPECT_EQ(LastLogLines(2), (std::vector<std::string>{"before the call", "Skeleton null--"}));

    character->SetAttachment("hand", "axe");
    EXPECT_EQ(PictureIn(*character->mySkeleton, "hand"), "yellow");
}

TEST_F(SetupAnimationTest, MirroringRebuildsThePoseOnlyWhenTheFlagChanges) {
    Skeleton& posed = *character->mySkeleton;
    // Moved without a rebuild: the world transforms show whether one happened.
    posed.FindBone("hip")->x = 3;
    character->SetFlipX(false);
    // The flag was false already, so no rebuild took place and the hip's world position is still 0
    // although its own x is 3.
    EXPECT_NEAR(posed.FindBone("hip")->world({0, 0}).x, 0, 1e-5);

    character->SetFlipX(true);
    EXPECT_TRUE(character->GetFlipX());
    // The rebuild picks up the 3 set by hand and mirrors it to -3.
    EXPECT_NEAR(posed.FindBone("hip")->world({0, 0}).x, -3, 1e-5);

    posed.FindBone("hip")->x = 4;
    character->SetFlipY(false);
    // Still -3 rather than -4, because setting the vertical flag to the value it had does not
    // rebuild either.
    EXPECT_NEAR(posed.FindBone("hip")->world({0, 0}).x, -3, 1e-5);
    character->SetFlipY(true);
    EXPECT_TRUE(posed.flipY());
    EXPECT_NEAR(posed.FindBone("hip")->world({0, 0}).y, -1, 1e-5);
}

TEST_F(SetupAnimationTest, ASkinResetsTheSlotsAndIsPosedAtOnce) {
    character->SetAttachment("hand", "axe");
    character->SetAnimation("move", false);
    Frames(30);
    // A value the running animation would not give, to show whether the skin change poses the
    // figure again.
    character->mySkeleton->FindBone("hip")->x = 9;

    character->SetSkin("fancy");
    const Skeleton& posed = *character->mySkeleton;
    EXPECT_EQ(posed.skinName(), "fancy");
    // Changing the skin puts the slots back to their set-up attachments, so the chosen axe is
    // gone.
    EXPECT_EQ(PictureIn(posed, "hand"), "sword");
    EXPECT_EQ(PictureIn(posed, "front"), "yellow");
    // After 30 frames "move" is halfway to 2, so the hip belongs at 1. The 9 has been overwritten
    // without another frame being run.
    EXPECT_NEAR(posed.bones()[posed.data().FindBone("hip")].world({0, 0}).x, 1, 1e-3);
}

TEST_F(SetupAnimationTest, TheCharacterHearsItsFiguresEventsFromItsFirstFrame) {
    // Called before any frame has run, so the character has to be listening by the time the first
    // events are due.
    character->SetAnimation("attack", false);
    // Forty frames are about 0.67 seconds, enough to pass both events of "attack" at 0.2 and 0.5.
    Frames(40);
    EXPECT_EQ(character->heard, (std::vector<std::string>{"hit", "done"}));
    EXPECT_TRUE(bare->heard.empty());
}

/// An interface figure's driver, as placed on interface objects.
class Panel : public Ostra::Tools::SetupAnimationCanvas {
public:
    void Event(TrackEntry& /*entry*/, const EventKey& event) override {
        heard.push_back(event.name);
    }
    std::vector<std::string> heard;
};

class SetupAnimationCanvasTest : public SkeletonTest {
protected:
    // The figure is chosen only after the panel has been added, so the driver has to cope with a
    // graphic that had no figure when they were joined.
    SetupAnimationCanvasTest() { graphic->SetFigure(kProbe); }

    GameObject* object = GameObject::Create("panel");
    SkeletonGraphic* graphic = object->AddComponent<SkeletonGraphic>();
    Panel* panel = object->AddComponent<Panel>();
};

TEST_F(SetupAnimationCanvasTest, ANameSetOnceIsNotPlayedAgainEvenAfterItHasFinished) {
    panel->SetAnimation("win", false);
    TrackEntry* win = graphic->animationState()->GetCurrent(0);
    ASSERT_NE(win, nullptr);
    // The name is also stored on the graphic, where the driver's choice can be read back.
    EXPECT_EQ(graphic->startingAnimation, "win");
    // One second, well past the 0.4 that "win" lasts.
    Frames(60);
    ASSERT_TRUE(win->completed);

    panel->SetAnimation("win", false);
    // The finished entry is still the current one, so asking for the same name did not start a new
    // one. A different name does, as the next call shows.
    EXPECT_EQ(graphic->animationState()->GetCurrent(0), win);

    panel->SetAnimation("attack", false);
    EXPECT_EQ(graphic->animationState()->GetCurrent(0)->animation->name, "attack");
}

TEST_F(SetupAnimationCanvasTest, AResetRebuildsTheFigureKeepsItsSkinAndPlaysTheNameAnyway) {
    panel->SetSkin("fancy");
    EXPECT_EQ(graphic->initialSkinName, "fancy");
    panel->SetAnimation("attack", false);
    Frames(1);
    // Kept for comparison: the reset must give the graphic another state rather than restart this
    // one.
    const auto before = graphic->animationState();

    panel->DoResetAnimation("attack", false);
    EXPECT_NE(graphic->animationState(), before);
    // The skeleton is rebuilt, so the skin has to be put on again; the name stored on the graphic
    // is still "fancy".
    EXPECT_EQ(graphic->skeleton()->skinName(), "fancy");
    EXPECT_EQ(graphic->animationState()->GetCurrent(0)->animation->name, "attack");
    Frames(40);
    // The events come from the new state, so the panel must listen to that one as well. The single
    // frame before the reset ended long before "hit" at 0.2, so it adds nothing to the list.
    EXPECT_EQ(panel->heard, (std::vector<std::string>{"hit", "done"}));
}

TEST_F(SkeletonTest, ABrokenFigureFileIsRefusedNamingTheFileAndTheField) {
    // A small figure that is valid as it stands. Each row makes one change to it, so the error
    // reported can only come from that change.
    const std::string valid = R"({"bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
        "skins": {"default": {"s": {"a": {"picture": "red", "width": 1, "height": 1}}}},
        "events": ["boom"],
        "animations": {"go": {"bones": {"root": {"rotate": [{"time": 0}, {"time": 1, "angle": 5}]}},
                              "events": [{"time": 0.5, "name": "boom"}]}}})";
    struct Row {
        std::string from;
        std::string to;
        std::string message;  ///< after "<file>: "
    };
    const std::vector<Row> rows{
        {R"([{"name": "root"}])", R"([{"name": "root"}, {"name": "arm", "parent": "leg"}])",
         "bones[1].parent: no earlier bone is named \"leg\""},
        {R"({"name": "root"})", R"({"name": "root", "rotaton": 3})",
         "bones[0].rotaton: unknown field"},
        {R"("attachment": "a"})", R"("attachment": "b"})",
         "slots[0].attachment: no skin has an attachment \"b\" for slot \"s\""},
        {R"("attachment": "a"})", R"("attachment": "a", "color": "red"})",
         "slots[0].color: expected a colour RRGGBBAA"},
        {R"({"default":)", R"({"other":)", "skins: needs a \"default\" skin"},
        {R"("width": 1)", R"("width": 0)", "skins.default.s.a.width: must be greater than 0"},
        {R"("picture": "red")", R"("picture": "nowhere")", "skins.default.s.a.picture: "},
        {R"({"time": 0})", R"({"time": 0, "curve": "bouncy"})",
         "animations.go.bones.root.rotate[0].curve: \"bouncy\" is not a curve"},
        {R"({"time": 1, "angle": 5})", R"({"time": -1, "angle": 5})",
         "animations.go.bones.root.rotate[1].time: must be at least 0"},
        {R"({"time": 0})", R"({"time": 2})",
         "animations.go.bones.root.rotate[1].time: must not be earlier than the key before"},
        {R"("rotate")", R"("shear")", "animations.go.bones.root.shear: unknown field"},
        {R"("name": "boom"})", R"("name": "bang"})",
         "animations.go.events[0].name: not one of the figure's events"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.message);
        std::string text = valid;
        // Finds the first match only. That is why changing the first key's time from 0 to 2 is
        // reported at key 1: it now comes earlier than the key before it.
        const auto at = text.find(row.from);
        // Stops the test if the text to change is not there, since the unchanged figure would load
        // and hide the mistake in the table.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, row.from.size(), row.to);
        // Each row gets a path of its own, because a figure is kept by path once it has loaded.
        const std::string path = "figures/broken_" + std::to_string(i);
        const auto file = Overlay().Write(path + ".json", text);
        // Supplies the picture the figure names, so a missing picture is an error only in the row
        // that asks for "nowhere".
        Overlay().Write(path + "/red.svg", Svg("red", "red"));
        try {
            SkeletonData::Load(path);
            ADD_FAILURE() << "loaded";
        } catch (const platform::ExitError& error) {
            EXPECT_EQ(error.status(), platform::ExitStatus::BadInput);
            // Compares only the beginning of the message. The row for the missing picture gives
            // just the field, and whatever follows it is left open.
            EXPECT_EQ(std::string(error.what()).rfind(file.string() + ": " + row.message, 0), 0u)
                << error.what();
        }
    }
}

}  // namespace
