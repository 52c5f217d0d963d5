#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/ref.h"

namespace platform {

class Component;
class GameObject;
class HttpClient;
class Input;
class Object;
class PhysicsWorld;
class RoutineScheduler;
class SceneManager;
class Tweens;

/// The running game world: every object, the clock, routines, tweens and scenes, and the frame
/// that moves them. One engine runs at a time; the game reaches it through Engine::Current().
///
/// A frame: queued pointer events; the fixed physics steps due and their contact reports;
/// Start of new components (and of what those Starts build), Update; routines, delayed calls and
/// tweens whose time has come, with HTTP completions and posted calls; LateUpdate; removals; a
/// pending scene switch with the new scene's Starts; the settings flush.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    /// Runs one frame lasting `unscaledDelta` seconds.
    void RunFrame(double unscaledDelta);

    /// Builds a group of objects (a scene, a board) with every Awake and OnEnable held until the
    /// whole group stands, as a loaded scene or an instantiated template behaves.
    template <class Build>
    void Construct(Build&& build) {
        ++constructionDepth_;
        try {
            build();
        } catch (...) {
            --constructionDepth_;
            throw;
        }
        if (--constructionDepth_ == 0) AwakenHeld();
    }

    /// Runs `call` on the main thread in the next frame, before the timed routines: how the
    /// platform clients deliver their asynchronous answers.
    void Post(std::function<void()> call);

    /// Unscaled seconds from now in which nothing is due: no component waits to start, no call
    /// is posted, no scene switch or HTTP request is pending, and no routine, delayed call,
    /// tween end or timed destroy comes. Frames inside it only let time pass for what updates
    /// every frame. 0 when something may happen in the next frame.
    double QuietSeconds() const;
    /// Things done so far that time alone does not do: components started, enabled, disabled
    /// or removed, destroys asked for, posted calls, scene switches, and the routines' and
    /// tweens' own. A frame that leaves it alone only let time pass.
    uint64_t Activity() const;

    /// The window went to the background (or lost focus) and came back.
    void SetApplicationPaused(bool paused);

    Clock& clock() { return clock_; }
    // The subsystems are held by pointer so that this header, which most of the engine
    // includes, does not make every file that includes it depend on all of theirs.
    Input& input() { return *input_; }
    PhysicsWorld& physics() { return *physics_; }
    RoutineScheduler& scheduler() { return *scheduler_; }
    Tweens& tweens() { return *tweens_; }
    SceneManager& scenes() { return *scenes_; }
    HttpClient& http() { return *http_; }

    /// Every live object, in creation order.
    std::vector<GameObject*> Objects() const;

    // Called by GameObject, Component and Destroy.
    GameObject* Adopt(std::unique_ptr<GameObject> object);
    void Register(Component& component);
    void Activate(Component& component);
    /// The component stops being live (OnDisable) but keeps its routines: it was disabled.
    void Disable(Component& component);
    void Deactivate(Component& component);
    void Destroy(Object* object, float delay);
    /// Removes every object of the active scene at once (a scene switch).
    void ClearActiveScene();

private:
    void AwakenHeld();
    void RunPosted();
    void StartNew();
    void UpdateAll(bool late);
    void Listen(Component& component);
    void Unlisten(Component& component);
    void DestroyDue();
    void RemovePending();
    void MarkDoomed(GameObject& object);
    void Remove(GameObject& object);
    void RemoveComponent(Component& component);

    Clock clock_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<RoutineScheduler> scheduler_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<HttpClient> http_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // The live components by the order they were added, so that each pass visits only those it
    // calls: live and not started yet, and started with an Update or a LateUpdate of their own.
    std::map<uint64_t, Component*> unstarted_;
    std::map<uint64_t, Component*> updating_;
    std::map<uint64_t, Component*> lateUpdating_;
    uint64_t nextOrder_ = 0;
    uint64_t unlistened_ = 0;       ///< how often a component left the lists above
    std::vector<Component*> held_;  ///< built inside Construct, waiting for Awake
    int constructionDepth_ = 0;
    struct TimedDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    bool removalPending_ = false;
    uint64_t actions_ = 0;  ///< this class's part of Activity()
};

}  // namespace platform
