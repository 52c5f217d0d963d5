/*
 * Runs a state machine whose transitions are tested against a map of bool values. SetBool only
 * writes that map; Update takes the first transition that holds, any-state ones first, and passes
 * its target to Play, which looks it up by name. Play and Awake both go through Enter, which
 * changes the current state and runs its action.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {

/// The developer's note that a script named a parameter or state the animator lacks.
void WarnUnknown(const Animator& animator, const char* kind, const std::string& name) {
    Log::Warning("Animator of '{}': no {} '{}'", animator.gameObject().name(), kind, name);
}

}  // namespace

// values_ is copied from the controller_ member because the argument has been moved from by then,
// so controller_ must stay declared before values_.
Animator::Animator(AnimatorController controller)
    : controller_(std::move(controller)), values_(controller_.parameters) {}

void Animator::SetBool(const std::string& name, bool value) {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        WarnUnknown(*this, "parameter", name);
        return;
    }
    found->second = value;
}

bool Animator::GetBool(const std::string& name) const {
    const auto found = values_.find(name);
    if (found != values_.end()) return found->second;
    WarnUnknown(*this, "parameter", name);
    return false;
}

void Animator::Play(const std::string& stateName) {
    const auto& states = controller_.states;
    const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
    if (found == states.end()) {
        WarnUnknown(*this, "state", stateName);
        return;
    }
    Enter(*found);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ ? current_->name : none;
}

void Animator::Awake() {
    // A Play made before waking has already chosen a state, which the first one must not replace.
    if (!current_ && !controller_.states.empty()) Enter(controller_.states.front());
}

void Animator::Update() {
    const AnimatorTransition* due = FirstHolding(AnimatorTransition::kAnyState);
    if (!due) due = FirstHolding(currentState());
    if (due) Play(due->to);
}

// A transition without conditions holds at once, since all_of is true for an empty list. The
// target check keeps an any-state transition from re-entering its state every frame while its flag
// stays set.
const AnimatorTransition* Animator::FirstHolding(std::string_view from) const {
    const auto holds = [this](const AnimatorCondition& condition) { return Met(condition); };
    for (const AnimatorTransition& transition : controller_.transitions)
        if (transition.from == from && transition.to != currentState() &&
            std::ranges::all_of(transition.conditions, holds))
            return &transition;
    return nullptr;
}

// An unknown parameter leaves the condition unmet for either value, without a warning.
bool Animator::Met(const AnimatorCondition& condition) const {
    const auto found = values_.find(condition.parameter);
    return found != values_.end() && found->second == condition.value;
}

void Animator::Enter(const AnimatorState& state) {
    // Set before the action runs, so that a Play made inside onEnter has the last word. It points
    // into controller_.states, which must therefore not be changed afterwards.
    current_ = &state;
    if (state.onEnter) state.onEnter();
}

namespace AnimatorEffects {

std::function<void()> SetActive(GameObject& object, bool active) {
    return [target = Ref<GameObject>(&object), active] {
        if (target) target->SetActive(active);
    };
}

std::function<void()> ShowPicture(SpriteRenderer& renderer, std::shared_ptr<const Sprite> sprite) {
    return [target = Ref<SpriteRenderer>(&renderer), sprite = std::move(sprite)] {
        if (target) target->sprite = sprite;
    };
}

}  // namespace AnimatorEffects

}  // namespace platform
