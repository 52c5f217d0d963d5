// Fitting the view to the screen's shape and the small motions the scenes carry: screen classes,
// background fits, the level camera's zoom and pan, idle bobs and pulses, the screen shake, the
// floating power text and the home background.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "menus/change_bg.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/canvas.h"
#include "presentation/effect_power.h"
#include "presentation/fix_resolution_canvas.h"
#include "presentation/idle_item.h"
#include "presentation/idle_item_graphics.h"
#include "presentation/idle_object_ui.h"
#include "presentation/scale_background.h"
#include "presentation/shake_on_show.h"
#include "presentation/zoom_camera.h"
#include "support/engine_fixture.h"

namespace {

using platform::Camera;
using platform::Canvas;
using platform::Color;
using platform::GameObject;
using platform::Screen;
using platform::SpriteRenderer;
using platform::TextMesh;
using platform::Vector2;
using platform::Vector3;
using Zenthar::ChangeBG;
using Zenthar::FixResolutionCanvas;
using Zenthar::IdleItem;
using Zenthar::IdleItemGraphics;
using Zenthar::IdleObjectUI;
using Zenthar::ScaleBackground;
using Zenthar::ShakeOnShow;
using Zenthar::ZoomCamera;
using Zenthar::Script::Core::EffectPower;

// Wide enough to absorb the float error of many small additions, such as 67 steps of 0.03, yet far
// below one such step, so a motion that is a frame early or late still fails.
constexpr float kNear = 1e-4f;

// Compares each axis on its own, so a failure names the axis that is off. The failure is reported
// on these lines and not at the caller, which is why loops over rows add a trace.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

/// The last `count` lines of the developer log.
std::vector<std::string> LastLogLines(size_t count) {
    const std::vector<std::string> lines = platform::Log::Captured();
    // With fewer lines than asked for, all of them are returned. The caller's comparison then
    // fails and prints what was logged, where stepping back from the end would run past the
    // beginning.
    if (lines.size() < count) return lines;
    return {lines.end() - static_cast<std::ptrdiff_t>(count), lines.end()};
}

class ViewFitting : public testing::Test {
protected:
    // The screen size is static and outlives the test, so a test that changes it, such as the 540
    // by 1170 one, would otherwise hand its shape to the next. The body runs before `world` is
    // destroyed.
    ~ViewFitting() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    void Frames(int count) { world.Frames(count); }

    /// A camera of half-height 5; an aspect of 0 keeps the screen's.
    static Camera* NewCamera(float aspect) {
        auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        if (aspect > 0) camera->SetAspect(aspect);
        return camera;
    }

    /// A background picture drawn `size` at `scale`, with its stretch-to-fit component.
    static GameObject* NewBackground(Vector2 size, Vector3 scale = {1, 1, 1}) {
        GameObject* background = GameObject::Create("BG");
        background->AddComponent<SpriteRenderer>()->SetSize(size);
        background->AddComponent<ScaleBackground>();
        background->transform().SetLocalScale(scale);
        return background;
    }

    // The engine the objects live in, new for each test. Within one test nothing is cleared, so
    // loops over rows pile up cameras, canvases and backgrounds in the same world.
    testing_support::EngineFixture world;
};

// Screen classes --------------------------------------------------------------------------

/// The six matching factors, told apart by value.
constexpr float k43 = 0.1f, k32 = 0.2f, k1610 = 0.3f, k169 = 0.4f, k189 = 0.5f, k199 = 0.6f;
// This and the index below are values that no class produces: the classes give factors from 0.1 to
// 0.6 and the indices 1 to 5 and 9. An aspect outside the classes can thus be told from one that
// was given a value.
constexpr float kUntouchedMatch = 0.75f;
constexpr int kUntouchedIndex = 7;

class ScreenClasses : public ViewFitting {
protected:
    /// A scene's interface canvas, built with its scene, measuring `camera`.
    FixResolutionCanvas* BuildCanvas(Camera& camera, GameObject* background,
                                     float canvasZScale = 1) {
        FixResolutionCanvas* fix = nullptr;
        // The component needs its fields filled before it measures anything. They are assigned
        // inside this call, and the tests read the results without running a frame, so the choice
        // of class has been made by the time the call returns.
        world.engine.Construct([&] {
            GameObject* object = GameObject::Create("Canvas");
            // The depth scale is passed on to a covered background, so a value other than 1 shows
            // where that background's z came from.
            object->transform().SetLocalScale({1, 1, canvasZScale});
            auto* canvas = object->AddComponent<Canvas>();
            canvas->matchWidthOrHeight = kUntouchedMatch;
            fix = object->AddComponent<FixResolutionCanvas>();
            fix->canvas = canvas;
            fix->MainCam = &camera;
            fix->BG = background;
            fix->indexScreen = kUntouchedIndex;
            fix->WitdhOrHeightFactor43 = k43;
            fix->WitdhOrHeightFactor32 = k32;
            fix->WitdhOrHeightFactor1610 = k1610;
            fix->WitdhOrHeightFactor169 = k169;
            fix->WitdhOrHeightFactor189 = k189;
            fix->WitdhOrHeightFactor199 = k199;
        });
        return fix;
    }
};

TEST_F(ScreenClasses, TheAspectChoosesTheClassItsMatchingAndWhetherTheBackgroundIsCovered) {
    struct Row {
        float aspect;
        const char* screenRatio;
        int indexScreen;
        float match;
        bool covered;
    };
    // The text has two decimals but the class follows the unrounded aspect: 0.56 and 0.5625 both
    // read "0.56", yet the first is index 4 and the second index 3. Covering happens at both ends,
    // up to 0.5 and from 0.7 to 0.76, and not between them.
    const Row rows[] = {
        {0.45f, "0.45", 9, k199, true},
        {0.49f, "0.49", 9, k199, true},
        {0.5f, "0.50", 5, k189, true},
        {0.56f, "0.56", 4, k169, false},
        {0.5625f, "0.56", 3, k1610, false},
        {0.6f, "0.60", 3, k1610, false},
        {0.63f, "0.63", 3, k1610, false},
        {0.67f, "0.67", 2, k32, false},
        {0.7f, "0.70", 1, k43, true},
        {0.76f, "0.76", 1, k43, true},
        {0.8f, "0.80", kUntouchedIndex, kUntouchedMatch, false},
    };
    Camera* camera = NewCamera(0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.aspect);
        camera->SetAspect(row.aspect);
        // Each row needs a new background, since covering changes its scale and switches its
        // stretching component off.
        GameObject* background = NewBackground({10, 20});
        FixResolutionCanvas* fix = BuildCanvas(*camera, background);

        EXPECT_EQ(fix->screenRatio, row.screenRatio);
        EXPECT_EQ(fix->indexScreen, row.indexScreen);
        EXPECT_EQ(fix->canvas->matchWidthOrHeight, row.match);
        EXPECT_EQ(background->GetComponent<ScaleBackground>()->enabled(), !row.covered);
        // A scale of 1 can only mean untouched here. The view is 10 units high and at most 8 wide,
        // so covering a 10 by 20 picture gives the larger of aspect and 0.5: 0.7 at aspect 0.7,
        // for instance. No frame has run, so the stretching component has not changed the scale
        // either.
        EXPECT_EQ(background->transform().localScale().x != 1, row.covered);
        EXPECT_EQ(FixResolutionCanvas::current.get(), fix) << "the last one created";
    }
}

TEST_F(ScreenClasses, WithoutABackgroundOnlyTheCanvasIsTuned) {
    // The aspect of 0.45 belongs to a class that covers the background, so this takes the path on
    // which a null one has to be tolerated.
    FixResolutionCanvas* fix = BuildCanvas(*NewCamera(0.45f), nullptr);
    EXPECT_EQ(fix->indexScreen, 9);
    EXPECT_EQ(fix->canvas->matchWidthOrHeight, k199);
}

TEST_F(ScreenClasses, ATallPhoneCoversTheViewEvenlyAtTheDrawnSizeWithTheCanvasDepth) {
    struct Row {
        Vector2 size;
        Vector3 scale;
        float cover;
    };
    // 9 × 19.5: the view is 10 units high and 10 × 540 / 1170 wide.
    const float viewWidth = 10 * 540.0f / 1170.0f;
    const Row rows[] = {
        {{10, 20}, {1, 1, 1}, 0.5f},          // the height decides, the sides are cropped
        {{4, 20}, {1, 1, 1}, viewWidth / 4},  // the width decides, top and bottom cropped
        {{10, 20}, {2, 2, 1}, 0.25f},         // measured as drawn, at its current scale
    };
    // The size must be set before the camera is made with aspect 0, which leaves it on the
    // screen's own shape: 540 / 1170 is about 0.46, within index 9.
    Screen::SetSize(540, 1170);
    Camera* camera = NewCamera(0);
    for (const Row& row : rows) {
        GameObject* background = NewBackground(row.size, row.scale);
        FixResolutionCanvas* fix = BuildCanvas(*camera, background, /*canvasZScale=*/3);
        EXPECT_EQ(fix->indexScreen, 9);
        // The cover is the larger of the two ratios of view to picture, used for both axes. For
        // the 4 by 20 picture these are 4.615 / 4 = 1.154 and 10 / 20 = 0.5, so 1.154 wins. The z
        // of 3 is the canvas's, not the background's own 1.
        ExpectNear(background->transform().localScale(), {row.cover, row.cover, 3});
    }
}

TEST_F(ScreenClasses, ABackgroundLeftToItselfIsStretchedToFillTheViewExactly) {
    // The background is given no camera, so its component has to find this one by itself.
    NewCamera(0);
    GameObject* background = NewBackground({10, 20}, {1, 1, 2});
    // Stretching takes effect when a frame runs. Each axis gets its own ratio, 5.625 / 10 and 10 /
    // 20, so the picture may be distorted, and z keeps its 2.
    Frames(1);
    // The 9 × 16 view is 5.625 by 10 units.
    ExpectNear(background->transform().localScale(), {0.5625f, 0.5f, 2});
}

// The level camera -------------------------------------------------------------------------

class LevelCamera : public ViewFitting {
protected:
    /// The level camera, started.
    ZoomCamera* StartCamera(float aspect) {
        camera = NewCamera(aspect);
        // The camera has to be assigned before the first frame, because that frame fits the size
        // to the screen and records the result as the start view. Later size changes leave that
        // record alone, which is what lets a pan be limited after zooming.
        auto* zoom = camera->gameObject().AddComponent<ZoomCamera>();
        zoom->mainCam = camera;
        Frames(1);
        return zoom;
    }

    Camera* camera = nullptr;
};

TEST_F(LevelCamera, ScreensTallerThanNineBySixteenSeeItsWidthAndThatViewIsThePanArea) {
    struct Row {
        float aspect;
        float size;
        float halfWidth;
    };
    // At 0.45 the half-height grows to 5 × 0.5625 / 0.45 = 6.25, which brings the half-width back
    // to 6.25 × 0.45 = 2.8125, the same as at 9 × 16. At 0.7 the height stays 5 and the half-width
    // is simply 5 × 0.7 = 3.5.
    for (const Row& row :
         {Row{0.45f, 6.25f, 2.8125f}, Row{0.5625f, 5, 2.8125f}, Row{0.7f, 5, 3.5f}}) {
        SCOPED_TRACE(row.aspect);
        ZoomCamera* zoom = StartCamera(row.aspect);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), row.size);
        EXPECT_FLOAT_EQ(zoom->defaultBGHeight, row.size);
        EXPECT_FLOAT_EQ(zoom->defaultBGWidth, row.halfWidth);
    }
}

TEST_F(LevelCamera, PansTowardItsTargetAtItsSpeedWithoutShowingBeyondTheStartView) {
    struct Row {
        float size;
        Vector3 target;
        int frames;
        Vector3 reached;
    };
    // One frame's travel at 2.5 units a second and 60 frames a second, along the unit vector
    // toward (1, -2), whose length is √5. The speed therefore holds along the path and not on each
    // axis.
    const Vector3 oneFrameDownRight = Vector3{1, -2} * (2.5f / 60 / std::sqrt(5.0f));
    // At half-height 2 the 9 × 16 view is 2.25 by 4 units inside the start view's 5.625 by 10.
    const Row rows[] = {
        {2, {1, -2}, 1, oneFrameDownRight},
        {2, {1, -2}, 60, {1, -2}},
        {2, {3, 4}, 180, {1.6875f, 3}},
        {5, {3, 4}, 180, {0, 0}},  // not zoomed: the start view has nowhere to go
    };
    // The limit on each axis is the start view's half-extent minus the current one: 2.8125 - 1.125
    // = 1.6875 across and 5 - 2 = 3 up. The target (3, 4) lies 5 units away and 180 frames allow
    // 7.5, so that camera is stopped by the limits and not by time.
    for (const Row& row : rows) {
        ZoomCamera* zoom = StartCamera(0.5625f);
        // The size is changed after the start so that the recorded pan area stays 5.625 by 10. Set
        // any earlier, it would become the start view and leave no room to pan.
        camera->SetOrthographicSize(row.size);
        zoom->TranformCamera(row.target);
        EXPECT_TRUE(zoom->isMove);
        Frames(row.frames);
        ExpectNear(camera->transform().position(), row.reached);
    }
}

TEST_F(LevelCamera, ZoomsInToAHalfHeightOfTwoOverFourSeconds) {
    ZoomCamera* zoom = StartCamera(0.5625f);
    zoom->ZoomInCamera();
    EXPECT_TRUE(zoom->isZoomCam);
    // Halfway only the bounds are checked, which leaves the curve of the zoom open. The end has to
    // be exactly 2 after 240 frames, 4 seconds at 60 a second.
    Frames(120);
    EXPECT_GT(camera->orthographicSize(), 2);
    EXPECT_LT(camera->orthographicSize(), 5);
    Frames(120);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2);
}

// Idle motions ----------------------------------------------------------------------------

template <class Idle>
class IdleBobbing : public ViewFitting {};

using BobbingKinds = testing::Types<IdleItem, IdleItemGraphics>;
// Runs the same steps against both components, which must keep the same field names and the same
// turning behaviour.
TYPED_TEST_SUITE(IdleBobbing, BobbingKinds);

TYPED_TEST(IdleBobbing, BobsBetweenItsTwoPointsTurningUpwardInTheFrameItReachesTheBottom) {
    struct Step {
        float offset;
        bool isMove;
    };
    // 0.3 units a frame between 0.5 below and 0.5 above the start.
    const Step steps[] = {{-0.3f, false}, {-0.2f, true}, {0.1f, true},   {0.4f, true},
                          {0.5f, false},  {0.2f, false}, {-0.1f, false}, {-0.4f, false},
                          {-0.2f, true},  {0.1f, true}};
    const Vector3 start{1, 2, 3};
    GameObject* object = GameObject::Create("idle");
    object->transform().SetLocalPosition(start);
    auto* idle = object->AddComponent<TypeParam>();
    idle->Deviation = 0.5f;
    idle->speed = 18;
    for (const Step& step : steps) {
        // The base class depends on the type parameter, so its members are found only through
        // `this`.
        this->Frames(1);
        ExpectNear(object->transform().localPosition(), start + Vector3{0, step.offset});
        EXPECT_EQ(idle->isMove, step.isMove);
    }
}

TEST_F(ViewFitting, APulseSwingsTheScaleByOneStepPerFrameHoweverLongTheFrame) {
    struct Step {
        float scale;
        bool isScale;
    };
    GameObject* button = GameObject::Create("button");
    button->transform().SetLocalScale({1, 1, 7});
    auto* pulse = button->AddComponent<IdleObjectUI>();
    pulse->min = 1;
    pulse->max = 1.5f;
    pulse->speed2 = 0.25f;
    // The direction turns on the frame after a limit is reached: at 1.5 `isScale` is still true,
    // and the next step down to 1.25 clears it.
    for (const Step& step : {Step{1.25f, true}, Step{1.5f, true}, Step{1.25f, false},
                             Step{1, false}, Step{1.25f, true}}) {
        // A frame of half a second would give steps of 0.125 if the speed were multiplied by time.
        // The full 0.25 shows that it is counted per frame.
        world.engine.RunFrame(0.5);
        // Exact comparison works because multiples of 0.25 have exact float values. The z of 7
        // shows that only x and y pulse.
        EXPECT_EQ(button->transform().localScale(), (Vector3{step.scale, step.scale, 7}));
        EXPECT_EQ(pulse->isScale, step.isScale);
    }
}

TEST_F(ViewFitting, AShakeJittersItsTargetAfterEachShowingAndPutsItBackWhenItEndsOrHides) {
    const Vector3 home{4, -2, 1};
    GameObject* content = GameObject::Create("content");
    content->transform().SetLocalPosition(home);
    GameObject* effect = GameObject::Create("shake");
    // The object is hidden before the component is added, so the first showing comes after
    // `target` and `seconds` are set.
    effect->SetActive(false);
    auto* shake = effect->AddComponent<ShakeOnShow>();
    shake->target = content;
    shake->seconds = 0.5f;
    const auto moved = [&] { return content->transform().localPosition() != home; };

    effect->SetActive(true);
    Frames(3);
    EXPECT_TRUE(shake->shaking());
    EXPECT_TRUE(moved());
    // With the 3 frames before, this makes 33 frames or 0.55 s, just past the half second.
    Frames(30);
    EXPECT_FALSE(shake->shaking());
    // Exact equality requires the saved position to be put back. Undoing the jitters one by one
    // could leave a rounding error that grows with every showing.
    EXPECT_EQ(content->transform().localPosition(), home) << "back in place when it ends";

    effect->SetActive(false);
    effect->SetActive(true);
    Frames(3);
    EXPECT_TRUE(moved()) << "showing it again shakes again";
    effect->SetActive(false);
    // No frame runs between hiding and this check, so the position is restored by the hiding
    // itself.
    EXPECT_EQ(content->transform().localPosition(), home) << "hiding it settles at once";
}

// Floating power text ---------------------------------------------------------------------

class FloatingText : public ViewFitting {
protected:
    FloatingText() {
        GameObject* character = GameObject::Create("hero");
        GameObject* text = GameObject::Create("txtPower", &character->transform());
        text->transform().SetLocalPosition(kStart);
        label = text->AddComponent<TextMesh>();
        // The label starts hidden, so a test that finds it shown knows that `ShowPowerPlus` did
        // it.
        text->SetActive(false);
        effect = character->AddComponent<EffectPower>();
        effect->txtPower = label;
    }

    float Rise() const { return label->transform().localPosition().y - kStart.y; }
    bool Shown() const { return label->gameObject().activeSelf(); }

    static constexpr Vector3 kStart{0.5f, 1, 0};
    TextMesh* label = nullptr;
    EffectPower* effect = nullptr;
};

TEST_F(FloatingText, RisesInSixtySevenStepsOfAFrameThenHidesBackAtItsStart) {
    const Color gold{1, 0.8f, 0, 1};
    effect->ShowPowerPlus("+25", gold);
    EXPECT_EQ(label->text(), "+25");
    EXPECT_EQ(label->color(), gold);
    EXPECT_EQ(effect->posPowerPlus, kStart);

    struct Row {
        int framesSinceShown;
        int steps;
        bool shown;
    };
    // The call itself takes the first step, so the steps run one ahead of the frames. After 66
    // steps the rise is 1.98 and goes on; the 67th brings it to 2.01, past 2 units, and the frame
    // after that hides the label and puts it back.
    const Row rows[] = {{0, 1, true},   {1, 2, true},   {65, 66, true},
                        {66, 67, true}, {67, 0, false}, {90, 0, false}};
    int frames = 0;
    for (const Row& row : rows) {
        // The rows hold totals since the showing, so only the difference from the previous row is
        // run.
        Frames(row.framesSinceShown - frames);
        frames = row.framesSinceShown;
        SCOPED_TRACE(frames);
        EXPECT_NEAR(Rise(), row.steps * 0.03f, kNear);
        EXPECT_EQ(Shown(), row.shown);
    }
    EXPECT_EQ(label->transform().localPosition(), kStart);
}

TEST_F(FloatingText, ASecondTextDuringARiseRisesFromThereAndBothRunTheirFullRise) {
    effect->ShowPowerPlus("+1", Color::White());
    Frames(10);
    effect->ShowPowerPlus("+2", Color::White());
    // One step from the call and ten from the frames make 11, or 0.33 units. The second text takes
    // this height as its start, in the one `posPowerPlus` field that both rises share.
    const Vector3 raised = kStart + Vector3{0, 11 * 0.03f};
    ExpectNear(effect->posPowerPlus, raised);
    EXPECT_NEAR(Rise(), 12 * 0.03f, kNear);

    Frames(1);
    EXPECT_NEAR(Rise(), 14 * 0.03f, kNear) << "both rises step the label";
    // Two steps a frame bring the label from 12 steps to 12 + 2 × 28 = 68, or 2.04 units. At 27
    // frames it stood at 66 steps or 1.98, so the first rise ends in the 29th frame.
    Frames(27);
    EXPECT_TRUE(Shown());
    Frames(1);
    EXPECT_FALSE(Shown()) << "the first has risen 2 units from its own start";

    Frames(200);
    EXPECT_FALSE(Shown());
    // The label rests 0.33 above its first position, because the second call replaced the shared
    // start.
    ExpectNear(label->transform().localPosition(), raised);
    EXPECT_EQ(label->text(), "+2");
}

// Home background -------------------------------------------------------------------------

TEST_F(ViewFitting, TheHomeBackgroundSpansTheCameraHeightThenTakesItsShapesSize) {
    struct Row {
        float aspect;
        Vector2 size;
        const char* classLine;
        bool stretched;
        const char* ratio;
    };
    const Vector2 unchanged{5, 4};
    const Row rows[] = {
        {0.45f, {7.5f, 10}, "1", false, "0.45"},     {0.49f, {7.5f, 10}, "1", false, "0.49"},
        {0.5f, {7, 10}, "2", false, "0.5"},          {0.56f, {6, 10}, "3", false, "0.56"},
        {0.5625f, {6.5f, 10}, "4", false, "0.5625"}, {0.63f, {6.5f, 10}, "4", false, "0.63"},
        {0.67f, unchanged, "5", false, "0.67"},      {0.76f, unchanged, "6", true, "0.76"},
        {0.8f, unchanged, nullptr, false, "0.8"},
    };
    // Capture starts once and the log keeps growing over the rows, which is why each row compares
    // only its last lines.
    platform::Log::StartCapture();
    Camera* camera = NewCamera(0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.aspect);
        camera->SetAspect(row.aspect);
        GameObject* background = NewBackground(unchanged, {3, 1, 2});
        // Stretching is switched off before the first frame, so finding it on afterwards, as at
        // 0.76, means that `ChangeBG` enabled it.
        background->GetComponent<ScaleBackground>()->SetEnabled(false);
        background->AddComponent<ChangeBG>()->MainCam = camera;
        Frames(1);

        EXPECT_EQ(background->GetComponent<SpriteRenderer>()->size(), row.size);
        EXPECT_EQ(background->GetComponent<ScaleBackground>()->enabled(), row.stretched);
        // The x scale goes from 3 to 1, y becomes the view height over the picture height, 10 / 4
        // = 2.5, and z keeps its 2. For 0.8 no class line is expected; if one were logged, it
        // would push this line out of the compared tail and fail the row.
        std::vector<std::string> expected{"local scale: (1.00, 2.50, 2.00)"};
        if (row.classLine) expected.emplace_back(row.classLine);
        expected.push_back(std::string("ratio: ") + row.ratio);
        EXPECT_EQ(LastLogLines(expected.size()), expected);
    }
}

}  // namespace
