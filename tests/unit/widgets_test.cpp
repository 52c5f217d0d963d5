// Toggles, sliders, dropdowns, the page scroller and buttons under a group holding taps back,
// driven by pointer events as a player's finger drives them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_snap.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "support/engine_fixture.h"

namespace {

using platform::Button;
using platform::Canvas;
using platform::CanvasGroup;
using platform::Dropdown;
using platform::GameObject;
using platform::Image;
using platform::Input;
using platform::RectTransform;
using platform::Screen;
using platform::ScrollSnap;
using platform::Slider;
using platform::Text;
using platform::Toggle;
using platform::Transform;
using platform::Vector2;

/// The 1080×1920 canvas on the 540×960 screen: two canvas units a pixel, so the canvas point
/// (x, y) is the screen point (270 + x/2, 480 − y/2).
class WidgetsTest : public testing::Test {
protected:
    // The base is built in full before a derived fixture's members, so those can call `Panel` in
    // their initialisers. The derived constructors then wire the parts together and run a frame
    // where the widgets need one before the first event.
    WidgetsTest() { Screen::SetSize(540, 960); }

    /// An object with a rect of `size` centred `centre` from its parent's centre (canvas units).
    GameObject* Rect(const std::string& name, Vector2 centre, Vector2 size, Transform* parent) {
        GameObject* object = GameObject::Create(name, parent);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return object;
    }
    /// The same, with a picture that catches taps.
    GameObject* Panel(const std::string& name, Vector2 centre, Vector2 size,
                      Transform* parent = nullptr) {
        // Without a parent the panel goes on the canvas. A panel made later lies over an earlier
        // one at the same level, so the order of creation decides which gets a tap.
        GameObject* object = Rect(name, centre, size, parent ? parent : &canvas->transform());
        object->AddComponent<Image>();
        return object;
    }
    // The result is dereferenced unchecked, so the object must have come from `Rect` or `Panel`.
    static RectTransform& RectOf(const GameObject& object) {
        return *object.GetComponent<RectTransform>();
    }

    void Tap(Vector2 at) {
        // Press and release are both sent before the one frame that handles them, so that frame
        // must recognise a tap that began and ended within it.
        Input::PointerDown(at);
        Input::PointerUp(at);
        world.Frames(1);
    }
    /// Presses at `from`, moves to `to` on the next frame, holds there `framesHeld` frames and
    /// lets go.
    void Drag(Vector2 from, Vector2 to, int framesHeld,
              const std::function<void()>& whileHeld = {}) {
        Input::PointerDown(from);
        // The press gets a frame of its own, so the widget has seen where the finger started
        // before it moves. With `framesHeld` at 1 the gesture is a flick; at 30 it is a slow drag
        // that rests for half a second.
        world.Frames(1);
        Input::PointerMove(to);
        world.Frames(framesHeld);
        // Runs while the finger is still down, the only moment to see a state that letting go
        // changes, such as content that has not snapped yet.
        if (whileHeld) whileHeld();
        Input::PointerUp(to);
        world.Frames(1);
    }

    // Declared before `canvas` so that the engine exists when the canvas is created and is
    // destroyed after the fixture's other members.
    testing_support::EngineFixture world;
    Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
};

// Canvas point (0, 0), where panels placed at the centre of the canvas overlap.
constexpr Vector2 kScreenCentre{270, 480};

class ToggleTest : public WidgetsTest {
protected:
    ToggleTest() {
        toggle->graphic = checkMark;
        toggle->AddListener([this](bool on) { reported.push_back(on); });
        // Lets the toggle apply its initial off state to the check mark, whose picture starts as
        // an ordinary child panel.
        world.Frames(1);
    }

    // The members are initialised in this order: the panel has to exist before the check mark can
    // be its child and before the toggle is added to it.
    GameObject* object = Panel("Sound", {0, 0}, {200, 200});
    Image* checkMark =
        Panel("Check", {0, 0}, {100, 100}, &object->transform())->GetComponent<Image>();
    Toggle* toggle = object->AddComponent<Toggle>();
    std::vector<bool> reported;
};

TEST_F(ToggleTest, EachTapFlipsItShowsTheCheckMarkOnlyWhileOnAndReports) {
    EXPECT_FALSE(checkMark->enabled());
    Tap(kScreenCentre);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(checkMark->enabled());
    Tap(kScreenCentre);  // on the check mark now, which belongs to the toggle
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(checkMark->enabled());
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SettingItReportsOnlyChangesAndQuietSettingNothing) {
    // The toggle is already off, so this reports nothing. The quiet call then turns it on, which
    // makes the following `SetIsOn(true)` no change either. Only the last call gets through to the
    // listener.
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(checkMark->enabled());
    toggle->SetIsOn(true);
    EXPECT_TRUE(reported.empty());
    toggle->SetIsOn(false);
    EXPECT_EQ(reported, std::vector<bool>{false});
}

TEST_F(ToggleTest, TapsChangeNothingUnlessItAndEveryGroupAboveAreInteractable) {
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    // Each pair blocks at a single place, first the toggle and then the group above it, so neither
    // check can hide the lack of the other.
    for (const auto& [itself, groupToo] : {std::pair{false, true}, std::pair{true, false}}) {
        toggle->interactable = itself;
        group->interactable = groupToo;
        Tap(kScreenCentre);
        EXPECT_FALSE(toggle->isOn()) << itself << groupToo;
    }
    EXPECT_TRUE(reported.empty());
    // The loop ended with the toggle itself interactable, so lifting the group's block is enough
    // to let the tap through.
    group->interactable = true;
    Tap(kScreenCentre);
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(WidgetsTest, AButtonScaledToNothingTakesNoTapNotEvenAtItsExactCentre) {
    GameObject* behind = Panel("Behind", {0, 0}, {400, 400});
    int behindTaps = 0;
    behind->AddComponent<Button>()->AddListener([&] { ++behindTaps; });
    GameObject* hidden = Panel("Hidden", {0, 0}, {200, 200});
    int taps = 0;
    hidden->AddComponent<Button>()->AddListener([&] { ++taps; });
    // At scale zero the rect shrinks to a single point, exactly where the tap lands. A bounds test
    // that includes its edges would accept it, and the button in front would swallow the tap
    // unseen.
    hidden->transform().SetLocalScale({0, 0, 1});
    Tap(kScreenCentre);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(behindTaps, 1) << "the tap goes to what is behind";
}

class HoldTest : public WidgetsTest {
protected:
    HoldTest() {
        behind->AddComponent<Button>()->AddListener([this] { ++behindTaps; });
        button->AddListener([this] { ++taps; });
    }

    GameObject* behind = Panel("Behind", {0, 0}, {400, 400});
    // Created after `behind` and centred on it, so the popup is in front and a tap at the centre
    // reaches `behind` only if the popup lets it pass.
    GameObject* popup = Panel("Popup", {0, 0}, {200, 200});
    Button* button = popup->AddComponent<Button>();
    // The group sits on the same object as the button, so a hold has to reach the group's own
    // object and not just its children.
    CanvasGroup* group = popup->AddComponent<CanvasGroup>();
    int taps = 0;
    int behindTaps = 0;
};

TEST_F(HoldTest, AHeldGroupKeepsItsButtonsFromActingAndFromGreyingUntilTheHoldEnds) {
    // At 60 frames a second the 0.4 s hold lasts 24 counted frames. The frame of each tap counts
    // too: 1 + 20 gives 21 frames or 0.35 s before the second tap, and 1 + 3 more gives 25 or 0.42
    // s before the third.
    group->HoldTaps(0.4f);
    world.Frames(1);  // the frame that first draws it; the hold counts from the next

    Tap(kScreenCentre);
    EXPECT_EQ(taps, 0) << "held back";
    EXPECT_EQ(behindTaps, 0) << "the held popup still covers what is behind it";
    // While held, the button answers that it is not interactable, yet its tint stays white. The
    // two must be decided separately, or each popup would flash grey as it opens.
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(popup->GetComponent<Image>()->transitionTint, platform::Color::White())
        << "a hold does not grey the button";
    world.Frames(20);  // 0.35 s on screen
    Tap(kScreenCentre);
    EXPECT_EQ(taps, 0);
    world.Frames(3);  // 0.42 s
    Tap(kScreenCentre);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(behindTaps, 0);
}

TEST_F(HoldTest, ASlowFirstFrameDoesNotUseTheHoldUp) {
    group->HoldTaps(0.4f);
    // The frame that first draws the popup takes half a second; a tap made meanwhile (aimed at
    // what was on screen before) arrives in the next frame.
    world.engine.RunFrame(0.5);
    Tap(kScreenCentre);
    EXPECT_EQ(taps, 0);
    // With the frame of the tap before, this makes 7 frames or about 0.12 s. Had the half-second
    // frame been counted, the 0.4 s hold would already be over.
    world.Frames(6);
    Tap(kScreenCentre);
    EXPECT_EQ(taps, 0) << "the popup has been on screen for a tenth of a second only";
}

/// An 800×60 slider across the screen's middle: 400 pixels from x = 70 to x = 470, for 0–10.
class SliderTest : public WidgetsTest {
protected:
    SliderTest() {
        slider->maxValue = 10;
        RectTransform& fill = RectOf(*Panel("Fill", {0, 0}, {0, 0}, &object->transform()));
        // These anchors pin the fill to the left edge over the full height. Its size is zero, so
        // its width is just the span between the anchors, and the slider can set that width as a
        // share of its own.
        fill.anchorMin = {0, 0};
        fill.anchorMax = {0, 1};
        slider->fillRect = &fill;
        slider->handleRect = &RectOf(*Panel("Handle", {0, 0}, {40, 80}, &object->transform()));
        slider->fillImage = bar;
        slider->AddListener([this](float value) { reported.push_back(value); });
        world.Frames(1);
    }
    // In canvas units, where 800 units stand for 10, so each unit of value is 80 wide.
    float FillWidth() const { return slider->fillRect->CanvasArea().size.x; }
    // Measured from the canvas centre, so the handle runs from -400 at value 0 to 400 at value 10.
    float HandleCentre() const {
        const RectTransform::Area handle = slider->handleRect->CanvasArea();
        return handle.min.x + handle.size.x / 2;
    }

    GameObject* object = Panel("Volume", {0, 0}, {800, 60});
    Slider* slider = object->AddComponent<Slider>();
    /// A picture cut to the value rather than stretched to it.
    Image* bar = Panel("Bar", {0, 0}, {800, 60}, &object->transform())->GetComponent<Image>();
    std::vector<float> reported;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromWhereTheFingerIsAlongIt) {
    struct Case {
        float pressX;
        float dragX;
        bool wholeNumbers;
        float value;
    };
    // The value is (x - 70) / 40 in screen pixels: 170 gives 2.5 and 270 gives 5. Past the ends it
    // is held, so 600 gives 10 and 20 gives 0. With whole numbers, 195 works out at 3.125 and
    // becomes 3, and 236 at 4.15 becomes 4.
    for (const Case& row :
         {Case{170, 170, false, 2.5f}, Case{75, 470, false, 10}, Case{460, 270, false, 5},
          Case{270, 600, false, 10}, Case{270, 20, false, 0}, Case{100, 195, true, 3},
          Case{100, 236, true, 4}, Case{300, 440, true, 9}}) {
        slider->wholeNumbers = row.wholeNumbers;
        // The press lands on the bar or the handle, both children that catch taps, and still has
        // to drive the slider they belong to. The drag's end sets the value, whatever the press
        // set before.
        Drag({row.pressX, 480}, {row.dragX, 480}, 1);
        EXPECT_FLOAT_EQ(slider->value(), row.value) << row.pressX << " to " << row.dragX;
        EXPECT_FLOAT_EQ(FillWidth(), 80 * row.value);
        EXPECT_FLOAT_EQ(HandleCentre(), -400 + 80 * row.value);
        EXPECT_FLOAT_EQ(bar->fillAmount, row.value / 10);
    }
}

TEST_F(SliderTest, ItKeepsItsValueInRangeAndReportsOnlyChanges) {
    // The repeated 4 is no change and stays silent. 12 is held to 10 and -1 to 0, and the listener
    // gets the held values, not the ones passed in.
    for (const float value : {4.0f, 4.0f, 12.0f, -1.0f}) slider->SetValue(value);
    EXPECT_EQ(reported, (std::vector<float>{4, 10, 0}));
    slider->SetValueWithoutNotify(6);
    EXPECT_FLOAT_EQ(FillWidth(), 480);
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresTheFinger) {
    slider->interactable = false;
    Drag({270, 480}, {400, 480}, 1);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_TRUE(reported.empty());
}

/// A dropdown 600×100 at the top (rows fall below it, 100 high, centred at canvas y 300, 200
/// and 100: screen y 330, 380, 430), over a button that the open list covers.
class DropdownTest : public WidgetsTest {
protected:
    DropdownTest() {
        dropdown->options = {"Easy", "Normal", "Hard"};
        GameObject* caption = Rect("Caption", {0, 0}, {0, 0}, &object->transform());
        RectOf(*caption).Stretch();
        dropdown->captionText = caption->AddComponent<Text>();
        dropdown->AddListener([this](int value) { reported.push_back(value); });
        // Created after the dropdown and beside it, so it would normally lie in front. The open
        // list has to come out above it all the same.
        Panel("Underneath", {0, 200}, {600, 300})->AddComponent<Button>()->AddListener([this] {
            ++underneathTaps;
        });
        // The caption is filled from the options without a value being set: the first test finds
        // "Easy" there before any tap.
        world.Frames(1);
    }
    std::string Caption() const { return dropdown->captionText->text(); }
    // Asks what a press would hit without sending one, so the list stays as it is. A row of the
    // open list answers with the text of its option. Where nothing is hit the result is an empty
    // name.
    static std::string NameAt(Vector2 point) {
        const GameObject* target = Input::PressTarget(point);
        return target ? target->name() : "";
    }

    static constexpr Vector2 kDropdown{270, 280};
    static constexpr Vector2 kSecondRow{270, 380};
    GameObject* object = Panel("Difficulty", {0, 400}, {600, 100});
    Dropdown* dropdown = object->AddComponent<Dropdown>();
    std::vector<int> reported;
    int underneathTaps = 0;
};

TEST_F(DropdownTest, ATapOpensTheListOverEverythingAndATapOnAnOptionChoosesIt) {
    EXPECT_EQ(Caption(), "Easy");
    Tap(kDropdown);
    EXPECT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(NameAt(kSecondRow), "Normal");

    // The choice, the new caption and the closing all happen within the single frame of this tap.
    // The button below must not get the same tap, which the count of zero confirms.
    Tap(kSecondRow);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(Caption(), "Normal");
    EXPECT_EQ(reported, std::vector<int>{1});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(NameAt(kSecondRow), "Underneath");
    EXPECT_EQ(underneathTaps, 0);
}

TEST_F(DropdownTest, ATapOnTheDropdownClosesAnOpenList) {
    Tap(kDropdown);
    Tap(kDropdown);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(NameAt(kSecondRow), "Underneath");
    EXPECT_TRUE(reported.empty());
}

TEST_F(DropdownTest, SettingTheValueKeepsItAmongTheOptions) {
    // 7 is held to the last index, 2, which is already set and so reports nothing. -1 is held to 0
    // and is reported, which leaves two reports for three calls.
    for (const int value : {2, 7, -1}) dropdown->SetValue(value);
    EXPECT_EQ(reported, (std::vector<int>{2, 0}));
    EXPECT_EQ(Caption(), "Easy");
}

/// Three pages in a viewport as wide as the canvas (1080 units, the whole screen) and 800 high.
class ScrollSnapTest : public WidgetsTest {
protected:
    ScrollSnapTest() {
        GameObject* content = Rect("Content", {0, 0}, {0, 0}, &viewport->transform());
        // The pages start at 100 by 100 on one spot. The scroller has to size and place them
        // itself during the first frame.
        for (const char* name : {"Worlds", "Shop", "Friends"})
            Panel(name, {0, 0}, {100, 100}, &content->transform());
        scroller->content = &RectOf(*content);
        scroller->AddPageChangeListener([this](int page) { reported.push_back(page); });
        world.Frames(1);
    }
    float ContentX() const { return scroller->content->anchoredPosition().x; }
    // A third of a second, enough for the easing to end, so positions can then be compared with
    // the exact place of a page.
    void Settle() { world.Frames(20); }

    GameObject* viewport = Panel("Viewport", {0, 0}, {1080, 800});
    ScrollSnap* scroller = viewport->AddComponent<ScrollSnap>();
    std::vector<int> reported;
};

TEST_F(ScrollSnapTest, PagesStandSideBySideOneViewportWide) {
    EXPECT_EQ(scroller->pageCount(), 3);
    for (int page = 0; page < 3; ++page) {
        const GameObject& object = scroller->content->transform().GetChild(page)->gameObject();
        const RectTransform::Area area = RectOf(object).CanvasArea();
        // The left edges fall at -540, 540 and 1620, so at the start just the first page lies
        // within the canvas.
        EXPECT_FLOAT_EQ(area.min.x, -540 + 1080 * page);
        EXPECT_FLOAT_EQ(area.size.x, 1080);
        EXPECT_FLOAT_EQ(area.size.y, 800);
    }
}

TEST_F(ScrollSnapTest, GoingToAPageEasesThereWithinThePagesAndReportsChanges) {
    struct Case {
        const char* move;
        std::function<void()> act;
        int page;
    };
    // The rows run on from one another: the page goes 0, 1, 2, 2, 0, 0, 1. Asking for 5 or -3 is
    // held to the last or first page, and a step past either end stays put and reports nothing.
    const Case rows[] = {
        {"GoToPage(1)", [&] { scroller->GoToPage(1); }, 1},
        {"GoToPage(5)", [&] { scroller->GoToPage(5); }, 2},
        {"NextScreen()", [&] { scroller->NextScreen(); }, 2},
        {"GoToPage(-3)", [&] { scroller->GoToPage(-3); }, 0},
        {"PreviousScreen()", [&] { scroller->PreviousScreen(); }, 0},
        {"NextScreen()", [&] { scroller->NextScreen(); }, 1},
    };
    for (const Case& row : rows) {
        row.act();
        // Checked before settling: the page number changes at once, and only the content takes
        // time to follow.
        EXPECT_EQ(scroller->CurrentPage(), row.page) << row.move;
        Settle();
        EXPECT_FLOAT_EQ(ContentX(), -1080 * row.page) << row.move;
    }
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(ScrollSnapTest, TheContentFollowsADragAndSnapsToAPageOnRelease) {
    struct Case {
        float pixels;  ///< across the screen; a page is 540
        int framesHeld;
        int page;
    };
    // Each row starts from page 1. A slow drag needs more than 100 pixels to turn the page, and
    // 300, over half of the 540, is enough. A flick turns it with 100 already but not with 60.
    // Dragging left leads to the later page.
    for (const Case& row :
         {Case{-300, 30, 2}, Case{-300, 1, 2}, Case{300, 30, 0}, Case{-100, 30, 1},
          Case{-100, 1, 2}, Case{100, 1, 0}, Case{-60, 1, 1}}) {
        scroller->GoToPage(1);
        Settle();
        // While held, the content keeps up with the finger exactly: a pixel is two canvas units,
        // so -300 pixels moves it from -1080 to -1680.
        Drag({270, 480}, {270 + row.pixels, 480}, row.framesHeld,
             [&] { EXPECT_FLOAT_EQ(ContentX(), -1080 + 2 * row.pixels); });
        EXPECT_EQ(scroller->CurrentPage(), row.page) << row.pixels << " px, " << row.framesHeld;
        Settle();
        EXPECT_FLOAT_EQ(ContentX(), -1080 * row.page);
    }
}

TEST_F(ScrollSnapTest, APressOnAButtonOfAPageTapsItUnlessItMovesFarEnoughToTurnThePage) {
    GameObject* shop = &scroller->content->transform().GetChild(1)->gameObject();
    // 400 units make 200 pixels on the screen, so the press at the centre starts well inside the
    // button.
    GameObject* buy = Panel("Buy", {0, 0}, {400, 400}, &shop->transform());
    int taps = 0;
    buy->AddComponent<Button>()->AddListener([&] { ++taps; });
    struct Case {
        float pixels;
        int page;
        int taps;
    };
    // The page moves along with the finger, so even after 300 pixels the finger is still over the
    // button when it lets go. Where it is released therefore cannot rule out a tap; the distance
    // has to, and 6 pixels of jitter must still count as one.
    for (const Case& row : {Case{0, 1, 1}, Case{6, 1, 1}, Case{-300, 2, 0}, Case{300, 0, 0}}) {
        taps = 0;
        scroller->GoToPage(1);
        Settle();
        Drag(kScreenCentre, kScreenCentre + Vector2{row.pixels, 0}, 30);
        Settle();
        EXPECT_EQ(scroller->CurrentPage(), row.page) << row.pixels << " px";
        EXPECT_EQ(taps, row.taps) << row.pixels << " px";
    }
}

}  // namespace
