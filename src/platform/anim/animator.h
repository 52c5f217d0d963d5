#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace platform {

class GameObject;
class SpriteRenderer;
struct Sprite;

/// A state of an animator and what entering it does.
struct AnimatorState {
    std::string name;
    /// Called each time the state is entered; may be empty.
    std::function<void()> onEnter{};
};

/// Holds while the bool parameter of that name has that value.
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

/// A move between states, taken when every one of its conditions holds and the animator is not
/// in its target already.
struct AnimatorTransition {
    /// As `from`: leaves whatever state the animator is in.
    static constexpr const char* kAnyState = "Any State";

    std::string from;  ///< the state it leaves, or kAnyState
    std::string to;
    std::vector<AnimatorCondition> conditions{};
};

/// How an animator is laid out: its states, its bool parameters and the transitions between.
struct AnimatorController {
    /// The first state is entered when the animator wakes.
    std::vector<AnimatorState> states{};
    /// Every parameter by name, with its starting value.
    std::map<std::string, bool> parameters{};
    /// Tried each frame, those from any state first, each group in this order; the first that
    /// holds is taken, and only one a frame.
    std::vector<AnimatorTransition> transitions{};
};

/// A state machine over bool parameters, for the effects that are driven by flags.
///
///   AnimatorController fire{{{"Off"}, {"Burning", [&] { Tween::Scale(flame, {1, 1, 1}, 0.3f); }}},
///                           {{"isBurning", false}},
///                           {{"Off", "Burning", {{"isBurning", true}}}}};
///   object->AddComponent<Animator>(fire)->SetBool("isBurning", true);
class Animator : public Component {
public:
    explicit Animator(AnimatorController controller);

    /// Sets a parameter; the transitions see it on the next Update. A name the animator does
    /// not know changes nothing and leaves a warning in the developer log.
    void SetBool(const std::string& name, bool value);
    /// A parameter's value; false, with a warning in the developer log, for an unknown name.
    bool GetBool(const std::string& name) const;
    /// Enters the state of that name at once (again, if it is the current one). An unknown
    /// name changes nothing and leaves a warning in the developer log.
    void Play(const std::string& stateName);
    /// The name of the state it is in; empty before it enters one.
    const std::string& currentState() const;

    void Awake() override;
    void Update() override;

private:
    /// The first transition leaving `from` that holds, or null.
    const AnimatorTransition* FirstHolding(std::string_view from) const;
    bool Met(const AnimatorCondition& condition) const;
    void Enter(const AnimatorState& state);

    AnimatorController controller_;
    std::map<std::string, bool> values_;
    const AnimatorState* current_ = nullptr;
};

/// Ready-made entering actions for the usual effects. A target destroyed meanwhile is skipped.
namespace AnimatorEffects {

/// Shows or hides an object (a child carrying the effect, say).
std::function<void()> SetActive(GameObject& object, bool active);
/// Switches a renderer to another picture.
std::function<void()> ShowPicture(SpriteRenderer& renderer, std::shared_ptr<const Sprite> sprite);

}  // namespace AnimatorEffects

}  // namespace platform
