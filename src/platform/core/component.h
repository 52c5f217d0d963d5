#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace platform {

class Collider2D;
class GameObject;
class Transform;
struct Collision2D;

/// Behaviour attached to a game object. The engine calls the hooks:
///   Awake      once, when the object is first active (at once, or after the whole scene or
///              board it belongs to has been built)
///   OnEnable   each time it becomes enabled and active; OnDisable the reverse
///   Start      once, before its first Update
///   Update, LateUpdate   every frame while enabled and active
///   OnDestroy  when removed (only if Awake ran)
///   OnApplicationPause(paused)   when the window is minimised or loses focus, and back
class Component : public Object {
public:
    Component() = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Enabled, on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;

    /// Runs `routine` until its first wait, then resumes it as its waits end. The routine stops
    /// when this component's object is destroyed or deactivated.
    RoutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    /// Calls `call` after `delay` seconds of game time. Later events never cancel it; it is
    /// dropped only if this component is destroyed first.
    void Invoke(std::string name, float delay, std::function<void()> call);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Physics reports, after each fixed step, to the components of a collider's own object:
    /// another collider entered, stays in or left this object's trigger (or this object's
    /// collider entered another's trigger); two solid colliders touched.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& other);
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ContactReports;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;   ///< Awake has run
    bool live_ = false;     ///< OnEnable has run and OnDisable has not since
    bool started_ = false;  ///< Start has run
    bool removed_ = false;  ///< destroyed: no more hooks
    bool held_ = false;     ///< built inside Engine::Construct, Awake not yet due
    bool pendingDestroy_ = false;
    /// The hooks this component overrides, as far as the engine knows: the default Update and
    /// LateUpdate clear their flag on their first call, and the engine stops calling them.
    bool updates_ = true;
    bool lateUpdates_ = true;
    /// The same for OnTriggerStay2D, which the physics reports stop sending.
    bool hearsStays_ = true;
    uint64_t order_ = 0;  ///< when it was added, among every component: the order of its hooks
};

}  // namespace platform

#include "platform/core/game_object.h"

template <class T>
T* platform::Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
