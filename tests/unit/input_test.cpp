// Where presses go: the topmost interface picture that catches taps, else the topmost world
// collider whose object takes pointer events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/rect_transform.h"
#include "scenes/ui_factory.h"
#include "support/engine_fixture.h"

namespace {

using namespace Zenthar;
using platform::Vector2;

/// A world object that records the pointer calls it gets.
class Tappable : public platform::Component, public platform::PointerHandler {
public:
    // Box sets this when it adds the component; Add uses it without a check, so it must be set
    // before the first press.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const platform::PointerEvent&) override { Add("down"); }
    void OnDrag(const platform::PointerEvent&) override { Add("drag"); }
    void OnPointerUp(const platform::PointerEvent&) override { Add("up"); }
    void OnPointerClick(const platform::PointerEvent&) override { Add("click"); }

private:
    void Add(const std::string& what) { log->push_back(gameObject().name() + " " + what); }
};

class InputTest : public testing::Test {
protected:
    // The camera gives screen points their place in the world, which presses on world objects
    // depend on.
    InputTest() { CreateMainCamera(); }

    /// A 2×2 box at a world point, tappable or not, drawn at `order`.
    platform::GameObject* Box(const std::string& name, platform::Vector3 at, bool tappable,
                              int order = 0, bool trigger = false) {
        auto* object = platform::GameObject::Create(name);
        object->transform().SetPosition(at);
        // The box reaches one world unit, or 54 px, to each side of its centre.
        object->AddComponent<platform::BoxCollider2D>()->SetSize({2, 2});
        object->GetComponent<platform::BoxCollider2D>()->SetIsTrigger(trigger);
        object->AddComponent<platform::SpriteRenderer>()->sortingOrder = order;
        // An object without this component still has its collider and picture, but nothing that
        // takes pointer events.
        if (tappable) object->AddComponent<Tappable>()->log = &log;
        return object;
    }

    // The position is an offset from the canvas centre in canvas units, and the button reaches 200
    // units to each side of it. The name is captured by value because the callback outlives this
    // call.
    platform::Button* UiButton(const std::string& name, Vector2 position) {
        return ui::CreateButton(name, canvas->transform(), "", "",
                                {{0.5f, 0.5f}, position, {400, 400}},
                                [this, name] { log.push_back(name + " pressed"); });
    }

    // Press and release are both given before the single frame runs, so a tap begins and ends
    // within one frame.
    void Tap(Vector2 at) {
        platform::Input::PointerDown(at);
        platform::Input::PointerUp(at);
        fixture.Frames(1);
    }

    // Members are built in this order: the engine has to exist before the canvas is created in it.
    testing_support::EngineFixture fixture;
    std::vector<std::string> log;
    platform::Canvas* canvas = ui::CreateCanvas("Canvas");
};

// The screen centre (270, 480) is world (0, 0) and canvas (0, 0); 54 px make a world unit.
const Vector2 kCentre{270, 480};

TEST_F(InputTest, TheTopmostButtonTakesTheTap) {
    // Lower spans x from -200 to 200 and Upper from -100 to 300, so both cover the centre, and
    // Upper, created later, lies on top. The second tap, at -160, is inside Lower only.
    UiButton("Lower", {0, 0});
    UiButton("Upper", {100, 0});
    Tap(kCentre);
    Tap({270 - 80, 480});  // only the lower one reaches 160 canvas units to the left
    EXPECT_EQ(log, (std::vector<std::string>{"Upper pressed", "Lower pressed"}));
}

TEST_F(InputTest, AGroupThatLetsTapsThroughShowsWhatIsBehind) {
    UiButton("Lower", {0, 0});
    platform::Button* upper = UiButton("Upper", {0, 0});
    auto* group = upper->gameObject().AddComponent<platform::CanvasGroup>();
    // With this off, the tap goes through to Lower. Turning it on again while interactable is off
    // makes Upper catch the tap without acting, so the log gains no second entry.
    group->blocksRaycasts = false;
    Tap(kCentre);
    group->blocksRaycasts = true;
    group->interactable = false;
    Tap(kCentre);  // caught by the upper button, which cannot act
    EXPECT_EQ(log, (std::vector<std::string>{"Lower pressed"}));
}

TEST_F(InputTest, AnInterfacePictureShieldsTheWorldBehindIt) {
    Box("Node", {0, 0, 0}, /*tappable=*/true);
    // The panel's 100 canvas units are 50 px, 25 to each side. A press 40 px from the centre
    // therefore misses the panel but still hits the node, which reaches 54 px.
    ui::CreateImage("Panel", canvas->transform(), "", {{0.5f, 0.5f}, {0, 0}, {100, 100}});
    Tap(kCentre);
    EXPECT_TRUE(log.empty());
    Tap({kCentre.x + 40, kCentre.y});  // beside the panel, still on the node
    EXPECT_EQ(log, (std::vector<std::string>{"Node down", "Node up", "Node click"}));
}

TEST_F(InputTest, PressesPassThroughTriggersAndBodiesToTheNode) {
    Box("Node", {0, 0, 0}, /*tappable=*/true, /*order=*/0);
    // The enemy is drawn above the node and covers it fully, but has no handler, so the press has
    // to look past it.
    Box("Enemy", {0, 0, 0}, /*tappable=*/false, /*order=*/5, /*trigger=*/true);
    Tap(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"Node down", "Node up", "Node click"}));
}

TEST_F(InputTest, OfTwoTappableObjectsTheOneDrawnOnTopWins) {
    // The boxes span -1 to 1, -0.5 to 1.5 and -1.5 to 0.5, so all three cover the tapped point.
    // The highest sorting order decides, neither the first nor the last created.
    Box("Back", {0, 0, 0}, true, /*order=*/1);
    Box("Front", {0.5f, 0, 0}, true, /*order=*/3);
    Box("Last", {-0.5f, 0, 0}, true, /*order=*/2);
    Tap(kCentre);
    EXPECT_EQ(log.front(), "Front down");
}

TEST_F(InputTest, DragsFollowThePressAndAClickNeedsTheReleaseOverIt) {
    Box("Hero", {0, 0, 0}, true);
    platform::Input::PointerDown(kCentre);
    fixture.Frames(1);
    EXPECT_TRUE(platform::Input::GetMouseButtonDown(0));
    // 200 px is about 3.7 world units, far outside the box. The drag and the release still go to
    // the object that was pressed, but there is no click.
    platform::Input::PointerMove({kCentre.x + 200, kCentre.y});
    fixture.Frames(1);
    EXPECT_TRUE(platform::Input::GetMouseButton(0));
    // The down state lasts only for the frame of the press, while GetMouseButton stays true as
    // long as the button is held.
    EXPECT_FALSE(platform::Input::GetMouseButtonDown(0));
    platform::Input::PointerUp({kCentre.x + 200, kCentre.y});
    fixture.Frames(1);
    EXPECT_TRUE(platform::Input::GetMouseButtonUp(0));
    EXPECT_EQ(log, (std::vector<std::string>{"Hero down", "Hero drag", "Hero up"}));
}

}  // namespace
