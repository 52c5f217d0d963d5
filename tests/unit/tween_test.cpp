// Tweens: timing, delays, loops, every kind of target, how they end, and the ease curves.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/core/component.h"
#include "support/engine_fixture.h"

namespace {

using platform::Color;
using platform::Component;
using platform::Destroy;
using platform::Ease;
using platform::GameObject;
using platform::LoopType;
using platform::Transform;
using platform::Tween;
using platform::Vector2;
using platform::Vector3;

/// Colour, rect size and camera size, as an image, a rect and a camera carry them.
class Panel : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color value) { color_ = value; }
    Vector2 sizeDelta() const { return size_; }
    void SetSizeDelta(Vector2 value) { size_ = value; }
    float orthographicSize() const { return cameraSize_; }
    void SetOrthographicSize(float value) { cameraSize_ = value; }

private:
    Color color_{0.2f, 0.4f, 0.6f, 1};
    Vector2 size_{100, 40};
    float cameraSize_ = 5;
};

/// Opacity of its own, as a canvas group carries it.
class Group : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value) { alpha_ = value; }

private:
    float alpha_ = 1;
};

/// Slides its object to x = 10 from its Start, as game components begin their tweens.
class SlidesOnStart : public Component {
public:
    void Start() override { Tween::LocalMoveX(transform(), 10, 0.5f).SetEase(Ease::Linear); }
};

class TweenTest : public testing::Test {
protected:
    // Each frame is 1/60 s, so the 0.5 s tweens below take 30 frames and the 0.25 s ones 15.
    void Frames(int count) { world.Frames(count); }
    float X() const { return object->transform().localPosition().x; }

    // Members are initialised in declaration order, so the engine is set up before `object` is
    // created; keep this one first.
    testing_support::EngineFixture world;
    GameObject* object = GameObject::Create("moved");
    Transform& transform = object->transform();
};

TEST_F(TweenTest, AMoveLandsExactlyOnItsTargetWhenItsTimeIsUp) {
    transform.SetPosition({1.1f, -2.3f});
    int completed = 0;
    Tween::Move(transform, {3.3f, 0.7f}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
    });
    // Half of the 30 frames puts a linear move at the midpoint: x = (1.1 + 3.3) / 2 = 2.2 and y =
    // (-2.3 + 0.7) / 2 = -0.8.
    Frames(15);
    EXPECT_NEAR(transform.position().x, 2.2f, 1e-4);
    EXPECT_NEAR(transform.position().y, -0.8f, 1e-4);
    Frames(14);
    EXPECT_LT(transform.position().x, 3.3f);
    EXPECT_EQ(completed, 0);

    Frames(1);
    // The comparison is exact on purpose. Interpolating floats up to the end could leave a value
    // next to 3.3, so the last step has to give the target itself.
    EXPECT_EQ(transform.position().x, 3.3f);
    EXPECT_EQ(transform.position().y, 0.7f);
    EXPECT_EQ(completed, 1);
    // More frames after the end show that the callback does not fire again and that the position
    // stays put.
    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(transform.position().x, 3.3f);
}

TEST_F(TweenTest, ATweenBegunDuringAFrameFirstMovesOnTheNextOne) {
    // Start runs within the first frame and begins the tween there. That frame does not count
    // toward its time, so the 30 frames of movement end on frame 31.
    object->AddComponent<SlidesOnStart>();
    Frames(1);
    EXPECT_EQ(X(), 0);
    Frames(29);
    EXPECT_LT(X(), 10);
    Frames(1);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenTheDelayEnds) {
    Tween::LocalMoveX(transform, 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    Frames(10);
    EXPECT_EQ(X(), 0);
    // The object is moved by hand while the 15-frame delay is still running. The tween must take 4
    // as its start, not the 0 it had when the tween was made, so halfway it stands at 4 + (10 - 4)
    // / 2 = 7.
    transform.SetLocalPosition({4, 0});
    Frames(5);
    EXPECT_EQ(X(), 4) << "the delay has just ended";
    Frames(15);
    EXPECT_NEAR(X(), 7, 1e-4);
    Frames(15);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, LoopsRestartOrComeBackAndCompleteAfterTheLastRound) {
    // A round lasts 30 frames. On its boundary a restarting loop already reads 0, while a yoyo
    // stands at 10. Ten frames later a third of round two is done: 10 / 3 for the restart, 10 - 10
    // / 3 = 20 / 3 for the yoyo, which finishes back at 0.
    struct Case {
        LoopType type;
        float atFirstRoundEnd;
        float aThirdIntoRoundTwo;
        float atEnd;
    };
    for (const Case& row :
         {Case{LoopType::Restart, 0, 10.0f / 3, 10}, Case{LoopType::Yoyo, 10, 20.0f / 3, 0}}) {
        SCOPED_TRACE(row.type == LoopType::Yoyo ? "yoyo" : "restart");
        Transform& slider = GameObject::Create("slider")->transform();
        int completed = 0;
        Tween::LocalMoveX(slider, 10, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(2, row.type)
            .OnComplete([&] { ++completed; });
        Frames(30);
        EXPECT_NEAR(slider.localPosition().x, row.atFirstRoundEnd, 1e-4);
        Frames(10);
        EXPECT_NEAR(slider.localPosition().x, row.aThirdIntoRoundTwo, 1e-4);
        // The end of the first round must not count as completion; the callback waits for the last
        // one.
        EXPECT_EQ(completed, 0);
        Frames(20);
        EXPECT_EQ(slider.localPosition().x, row.atEnd);
        EXPECT_EQ(completed, 1);
        Frames(30);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        Transform& slider = GameObject::Create("slider")->transform();
        int completed = 0;
        // A loop count of -1 means no end. At 15 frames a round, the 600 frames below cover 40
        // rounds.
        Tween tween = Tween::LocalMoveX(slider, 10, 0.25f).SetLoops(-1, type).OnComplete([&] {
            ++completed;
        });
        Frames(600);
        EXPECT_TRUE(tween.IsActive());
        EXPECT_EQ(completed, 0);
        EXPECT_GE(slider.localPosition().x, 0);
        EXPECT_LE(slider.localPosition().x, 10);
        // The callback refers to `completed`, which goes out of scope here, so the endless tween
        // is ended before the next type is tried.
        tween.Kill();
    }
}

TEST_F(TweenTest, KilledTweensStopWhereTheyAreWithoutCompleting) {
    struct Case {
        const char* name;
        // Captureless lambdas convert to this plain function pointer. One row ends the tween
        // through its handle, the other through the object whose transform it moves.
        void (*kill)(Tween&, GameObject&);
    };
    const Case rows[] = {
        {"Kill", [](Tween& tween, GameObject&) { tween.Kill(); }},
        {"KillAll", [](Tween&, GameObject& target) { Tween::KillAll(target); }},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* slider = GameObject::Create("slider");
        int completed = 0;
        Tween tween =
            Tween::LocalMoveX(slider->transform(), 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
                ++completed;
            });
        Frames(15);
        row.kill(tween, *slider);
        Frames(30);
        // Killed after 15 of 30 frames, the slider is at 5 and must neither jump to 10 nor slip
        // back to 0.
        EXPECT_NEAR(slider->transform().localPosition().x, 5, 1e-4);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(completed, 0);
    }
}

TEST_F(TweenTest, RemovingTheTargetKillsItsTweens) {
    struct Case {
        const char* name;
        bool wholeObject;
        int completions;  // a move of the object completes when only the component goes
    };
    for (const Case& row :
         {Case{"object destroyed", true, 0}, Case{"component destroyed", false, 1}}) {
        SCOPED_TRACE(row.name);
        GameObject* target = GameObject::Create("target");
        Group* group = target->AddComponent<Group>();
        int completed = 0;
        // The move is bound to the transform and the fade to the group. Destroying the group alone
        // therefore ends only the fade, and the move goes on to complete.
        const Tween move =
            Tween::Move(target->transform(), {5, 5}, 0.5f).OnComplete([&] { ++completed; });
        const Tween fade = Tween::Fade(*group, 0, 0.5f).OnComplete([&] { ++completed; });
        Frames(10);
        if (row.wholeObject) {
            Destroy(target);
        } else {
            Destroy(group);
        }
        // The handles are read one frame after Destroy, so the tweens need not end within the call
        // itself.
        Frames(1);
        EXPECT_FALSE(fade.IsActive());
        EXPECT_EQ(move.IsActive(), !row.wholeObject);
        // With the 11 frames before, this passes the 30 that a surviving tween needs to complete.
        Frames(30);
        EXPECT_EQ(completed, row.completions);
    }
}

/// An object with every property a tween drives.
struct Subject {
    Transform& transform;
    Panel& panel;
    Group& group;
};

TEST_F(TweenTest, EveryKindLandsOnItsTargetAndTouchesNothingElse) {
    // `begin` starts one kind of tween, `read` returns the values to compare, and `target` lists
    // what they should be after 0.5 s.
    struct Case {
        const char* name;
        void (*begin)(Subject&);
        std::vector<float> (*read)(const Subject&);
        std::vector<float> target;
    };
    // All three coordinates are read even for moves along one axis, so a change to another one
    // shows: moving x to 4 must leave y at 0.25.
    const auto position = [](const Subject& s) -> std::vector<float> {
        const Vector3 p = s.transform.localPosition();
        return {p.x, p.y, p.z};
    };
    // All four channels are read, so a fade that disturbed red, green or blue would fail.
    const auto color = [](const Subject& s) -> std::vector<float> {
        const Color c = s.panel.color();
        return {c.r, c.g, c.b, c.a};
    };
    const auto cameraSize = [](const Subject& s) -> std::vector<float> {
        return {s.panel.orthographicSize()};
    };
    const Case rows[] = {
        {"scale",
         [](Subject& s) {
             Tween::Scale(s.transform, {2, 3, 1}, 0.5f);
         },
         [](const Subject& s) -> std::vector<float> {
             const Vector3 scale = s.transform.localScale();
             return {scale.x, scale.y, scale.z};
         },
         {2, 3, 1}},
        {"local move",
         [](Subject& s) {
             Tween::LocalMove(s.transform, {1, 2, 3}, 0.5f);
         },
         position,
         {1, 2, 3}},
        {"local move x",
         [](Subject& s) { Tween::LocalMoveX(s.transform, 4, 0.5f); },
         position,
         {4, 0.25f, 0}},
        {"local move y",
         [](Subject& s) { Tween::LocalMoveY(s.transform, 4, 0.5f); },
         position,
         {0.5f, 4, 0}},
        {"fade of a colour",
         [](Subject& s) { Tween::Fade(s.panel, 0.25f, 0.5f); },
         color,
         {0.2f, 0.4f, 0.6f, 0.25f}},
        {"fade of an alpha",
         [](Subject& s) { Tween::Fade(s.group, 0.25f, 0.5f); },
         [](const Subject& s) -> std::vector<float> { return {s.group.alpha()}; },
         {0.25f}},
        {"colour",
         [](Subject& s) {
             Tween::ColorTo(s.panel, Color{1, 0, 0.5f, 0.5f}, 0.5f);
         },
         color,
         {1, 0, 0.5f, 0.5f}},
        {"size",
         [](Subject& s) {
             Tween::Size(s.panel, {300, 120}, 0.5f);
         },
         [](const Subject& s) -> std::vector<float> {
             return {s.panel.sizeDelta().x, s.panel.sizeDelta().y};
         },
         {300, 120}},
        {"camera size",
         [](Subject& s) { Tween::CameraSize(s.panel, 7.5f, 0.5f); },
         cameraSize,
         {7.5f}},
        {"value",
         [](Subject& s) {
             // The getter and setter capture the panel component directly, so they do not depend
             // on the short-lived `Subject`.
             Panel& panel = s.panel;
             Tween::Value(
                 panel, [&panel] { return panel.orthographicSize(); }, 8, 0.5f,
                 [&panel](float size) { panel.SetOrthographicSize(size); });
         },
         cameraSize,
         {8}},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* target = GameObject::Create(row.name);
        // The start is away from zero, so a tween that wrongly clears a coordinate is noticed.
        target->transform().SetLocalPosition({0.5f, 0.25f});
        Subject subject{target->transform(), *target->AddComponent<Panel>(),
                        *target->AddComponent<Group>()};
        row.begin(subject);
        Frames(30);
        const std::vector<float> landed = row.read(subject);
        // A fatal check, because the loop below indexes both lists by the same number.
        ASSERT_EQ(landed.size(), row.target.size());
        for (size_t i = 0; i < landed.size(); ++i) EXPECT_NEAR(landed[i], row.target[i], 1e-5);
    }
}

// Ease::Default is the last member.
TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop covers every curve only while `Default` stays last: a curve added before it is
    // tested without further work, one added after it is missed.
    for (int i = 0; i <= static_cast<int>(Ease::Default); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(platform::Evaluate(static_cast<Ease>(i), 0), 0.0f);
        EXPECT_EQ(platform::Evaluate(static_cast<Ease>(i), 1), 1.0f);
    }
}

TEST(Ease, CurvesHaveTheirShapes) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // The values follow from the curves: InQuad gives 0.5² = 0.25, OutQuad 1 - 0.5² = 0.75,
    // InQuint 0.5⁵ = 0.03125, and InOutQuad 2 × 0.25² = 0.125 with its mirror image 0.875.
    // OutElastic goes past 1 early on, so callers must expect values outside 0 to 1.
    const Case rows[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::Default, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InQuint, 0.5f, 0.03125f},  {Ease::Flash, 0.25f, 0.0625f},
        {Ease::Flash, 0.75f, 0.9375f},    {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.ease) << " at " << row.t);
        EXPECT_NEAR(platform::Evaluate(row.ease, row.t), row.value, 1e-5);
    }
}

}  // namespace
