// Animators: states entered as bool parameters change, transitions from any state, playing a
// state by name, the ready-made entering effects and names the animator does not know.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace {

using platform::Animator;
using platform::AnimatorController;
using platform::AnimatorTransition;
using platform::GameObject;
using platform::Sprite;
using platform::SpriteRenderer;
namespace AnimatorEffects = platform::AnimatorEffects;

/// The developer-log lines that mention `text`.
long LogLinesNaming(const std::string& text) {
    // Counts lines, not occurrences: a line that mentions the text twice counts once. It reads
    // what the log has captured so far, so callers compare a count from before an action with one
    // from after it.
    const auto lines = platform::Log::Captured();
    return std::ranges::count_if(
        lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// What a script does with a name: sets the parameter, reads it, enters the state.
void SwitchOn(Animator& animator, const char* name) {
    animator.SetBool(name, true);
}
void ReadsFalse(Animator& animator, const char* name) {
    EXPECT_FALSE(animator.GetBool(name));
}
void Enter(Animator& animator, const char* name) {
    animator.Play(name);
}

/// A lamp: it lights while switched on and powered, and whatever it is doing, a strike breaks
/// it until the strike is over. Every state it enters is noted in `entered`.
class AnimatorTest : public testing::Test {
protected:
    // Lists the states with what runs on entering them, then the parameters with their starting
    // values, then the transitions. Conditions inside one transition must all hold, while the two
    // separate transitions from On to Off act as alternatives: losing either the switch or the
    // power puts the lamp out.
    AnimatorController Lamp() {
        const auto note = [this](std::string state) {
            // `state` is copied because the callback outlives this call; `this` stays valid as
            // long as the fixture, which owns `entered`.
            return [this, state] { entered.push_back(state); };
        };
        return {{{"Off", note("Off")}, {"On", note("On")}, {"Struck", note("Struck")}},
                {{"isOn", false}, {"isPowered", true}, {"isStruck", false}},
                {{"Off", "On", {{"isOn", true}, {"isPowered", true}}},
                 {"On", "Off", {{"isOn", false}}},
                 {"On", "Off", {{"isPowered", false}}},
                 {AnimatorTransition::kAnyState, "Struck", {{"isStruck", true}}},
                 {"Struck", "Off", {{"isStruck", false}}}}};
    }

    testing_support::EngineFixture world;
    std::vector<std::string> entered;
    // Must stay the last member. Creating the lamp needs the engine that `world` sets up, and the
    // animator enters Off straight away, which already writes to `entered`.
    Animator* lamp = GameObject::Create("lamp")->AddComponent<Animator>(Lamp());
};

// No frame has run yet, so the first state is entered, and its callback called, when the component
// is added.
TEST_F(AnimatorTest, StartsInItsFirstState) {
    EXPECT_EQ(lamp->currentState(), "Off");
    EXPECT_EQ(entered, std::vector<std::string>{"Off"});
    EXPECT_TRUE(lamp->GetBool("isPowered"));
    EXPECT_FALSE(lamp->GetBool("isOn"));
}

TEST_F(AnimatorTest, EachUpdateTakesTheTransitionWhoseConditionsAllHold) {
    struct Step {
        const char* parameter;
        bool value;
        const char* state;
    };
    // The rows build on each other. Switching on without power stays in Off, and restoring the
    // power then lights the lamp because `isOn` is still true. The last row changes no value: an
    // update takes one transition, so after the strike the lamp spends a frame in Off before the
    // next update finds both conditions true and goes to On.
    for (const Step& step : {Step{"isOn", true, "On"}, Step{"isOn", false, "Off"},
                             Step{"isPowered", false, "Off"}, Step{"isOn", true, "Off"},
                             Step{"isPowered", true, "On"}, Step{"isStruck", true, "Struck"},
                             Step{"isStruck", false, "Off"}, Step{"isStruck", false, "On"}}) {
        SCOPED_TRACE(testing::Message() << step.parameter << " = " << step.value);
        lamp->SetBool(step.parameter, step.value);
        EXPECT_EQ(lamp->GetBool(step.parameter), step.value);
        world.Frames(1);
        EXPECT_EQ(lamp->currentState(), step.state);
    }
    // Seven entries for a start and eight steps: the two steps that stayed in Off entered nothing.
    EXPECT_EQ(entered, (std::vector<std::string>{"Off", "On", "Off", "On", "Struck", "Off", "On"}));
}

// Five frames pass with `isStruck` true, so a transition that also fired from its own target would
// note Struck again. Starting from On, `isOn` is false and the way to Off is open as well; the
// single expected entry shows that the any-state transition goes first.
TEST_F(AnimatorTest, AnAnyStateTransitionLeavesEveryStateButEntersItsTargetOnce) {
    for (const char* from : {"Off", "On"}) {
        SCOPED_TRACE(from);
        lamp->SetBool("isStruck", false);
        lamp->Play(from);
        // Drops what `Play` has just noted, leaving only what the updates enter.
        entered.clear();
        lamp->SetBool("isStruck", true);
        world.Frames(5);
        EXPECT_EQ(lamp->currentState(), "Struck");
        EXPECT_EQ(entered, std::vector<std::string>{"Struck"});
    }
}

TEST_F(AnimatorTest, PlayEntersAStateByNameAtOnceAndTheFlagsTakeOverFromThere) {
    // Playing the current state enters it again, unlike an any-state transition, so On is noted
    // twice.
    lamp->Play("On");
    lamp->Play("On");
    EXPECT_EQ(lamp->currentState(), "On");
    EXPECT_EQ(entered, (std::vector<std::string>{"Off", "On", "On"}));
    world.Frames(1);
    EXPECT_EQ(lamp->currentState(), "Off") << "isOn is still false";
}

TEST_F(AnimatorTest, ANameItDoesNotKnowChangesNothingAndIsLoggedOnce) {
    platform::Log::StartCapture();
    struct Row {
        const char* name;
        void (*act)(Animator&, const char*);
    };
    // The names are near misses of real ones or plain unknowns. Setting one, reading one and
    // playing one each have to add exactly one log line, even with a frame run afterwards.
    for (const Row& row : {Row{"isOnn", SwitchOn}, Row{"isLit", ReadsFalse}, Row{"Of", Enter}}) {
        SCOPED_TRACE(row.name);
        // The quotes matter: without them a search for Of would also match lines about Off.
        const std::string quoted = std::string("'") + row.name + "'";
        const long before = LogLinesNaming(quoted);
        row.act(*lamp, row.name);
        world.Frames(1);
        EXPECT_EQ(LogLinesNaming(quoted), before + 1);
        EXPECT_EQ(lamp->currentState(), "Off");
    }
    EXPECT_EQ(entered, std::vector<std::string>{"Off"});
}

TEST_F(AnimatorTest, ReadyMadeEffectsShowObjectsAndSwitchPictures) {
    GameObject* flash = GameObject::Create("flash");
    flash->SetActive(false);
    auto* picture = GameObject::Create("bolt")->AddComponent<SpriteRenderer>();
    const auto struck = std::make_shared<Sprite>();
    // Calm comes first and so is entered at once, which hides a flash that is already hidden.
    auto* storm = GameObject::Create("storm")->AddComponent<Animator>(
        AnimatorController{{{"Calm", AnimatorEffects::SetActive(*flash, false)},
                            {"Thunder", AnimatorEffects::SetActive(*flash, true)},
                            {"Struck", AnimatorEffects::ShowPicture(*picture, struck)}}});

    storm->Play("Thunder");
    EXPECT_TRUE(flash->activeSelf());
    storm->Play("Struck");
    EXPECT_EQ(picture->sprite, struck);
    storm->Play("Calm");
    EXPECT_FALSE(flash->activeSelf());

    platform::Destroy(flash);
    // Lets the destruction take effect, so that Thunder's callback meets a target that is gone.
    world.Frames(1);
    storm->Play("Thunder");
    EXPECT_EQ(storm->currentState(), "Thunder") << "a destroyed target is skipped";
}

}  // namespace
