#include "platform/core/engine.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/anim/tween.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene_manager.h"
#include "platform/io/settings_store.h"
#include "platform/net/http_client.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/input.h"

namespace platform {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine()
    : input_(std::make_unique<Input>()),
      physics_(std::make_unique<PhysicsWorld>()),
      scheduler_(std::make_unique<RoutineScheduler>(clock_)),
      tweens_(std::make_unique<Tweens>(clock_)),
      scenes_(std::make_unique<SceneManager>()),
      http_(std::make_unique<HttpClient>()) {
    current = this;
    PhysicsWorld::SetCurrent(physics_.get());
}

Engine::~Engine() {
    // Remove everything with its hooks, as a closing application does.
    while (!objects_.empty()) {
        for (const auto& object : objects_) object->pendingDestroy_ = true;
        removalPending_ = true;
        RemovePending();
    }
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::RunFrame(double unscaledDelta) {
    clock_.BeginFrame(unscaledDelta);
    input_->BeginFrame();
    physics_->Advance(clock_.deltaTime());
    StartNew();
    UpdateAll(/*late=*/false);
    http_->Poll();
    RunPosted();
    scheduler_->Tick();
    tweens_->Tick();
    DestroyDue();
    UpdateAll(/*late=*/true);
    RemovePending();
    // A new scene's Starts run now, so that its first drawn frame shows it built.
    if (scenes_->EndOfFrame()) {
        ++actions_;
        StartNew();
    }
    if (SettingsStore* store = SettingsStore::Current(); store && store->IsDirty()) store->Flush();
    clock_.EndFrame();
}

void Engine::Post(std::function<void()> call) {
    posted_.push_back(std::move(call));
}

double Engine::QuietSeconds() const {
    if (!unstarted_.empty() || !posted_.empty() || scenes_->switchPending() ||
        http_->InFlight() > 0)
        return 0;
    double quiet = std::min(scheduler_->QuietSeconds(), tweens_->QuietSeconds());
    for (const TimedDestroy& timed : timedDestroys_)
        quiet = std::min(quiet, clock_.UnscaledSecondsUntil(timed.due));
    return std::max(quiet, 0.0);
}

uint64_t Engine::Activity() const {
    return actions_ + scheduler_->actions() + tweens_->actions();
}

void Engine::RunPosted() {
    // Calls posted while these run wait for the next frame.
    auto due = std::exchange(posted_, {});
    actions_ += due.size();
    for (auto& call : due) call();
}

void Engine::SetApplicationPaused(bool paused) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i)
        if (components_[i]->live_) components_[i]->OnApplicationPause(paused);
}

std::vector<GameObject*> Engine::Objects() const {
    std::vector<GameObject*> live;
    live.reserve(objects_.size());
    for (const auto& object : objects_) live.push_back(object.get());
    return live;
}

GameObject* Engine::Adopt(std::unique_ptr<GameObject> object) {
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

void Engine::Register(Component& component) {
    component.order_ = nextOrder_++;
    components_.push_back(&component);
    if (constructionDepth_ > 0) {
        component.held_ = true;
        held_.push_back(&component);
        return;
    }
    Activate(component);
}

void Engine::Activate(Component& component) {
    // An earlier hook of the same activation may have hidden this object again.
    if (component.removed_ || component.held_ || !component.gameObject().activeInHierarchy())
        return;
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
        if (component.removed_ || !component.gameObject().activeInHierarchy()) return;
    }
    if (component.enabled_ && !component.live_) {
        ++actions_;
        component.live_ = true;
        Listen(component);
        component.OnEnable();
    }
}

void Engine::Disable(Component& component) {
    if (!component.live_) return;
    ++actions_;
    component.live_ = false;
    Unlisten(component);
    component.OnDisable();
}

void Engine::Deactivate(Component& component) {
    Disable(component);
    scheduler_->StopAll(component);
}

void Engine::Listen(Component& component) {
    if (!component.started_) {
        unstarted_[component.order_] = &component;
        return;
    }
    if (component.updates_) updating_[component.order_] = &component;
    if (component.lateUpdates_) lateUpdating_[component.order_] = &component;
}

void Engine::Unlisten(Component& component) {
    ++unlistened_;
    unstarted_.erase(component.order_);
    updating_.erase(component.order_);
    lateUpdating_.erase(component.order_);
}

void Engine::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    ++actions_;
    if (delay > 0) {
        timedDestroys_.push_back({Ref<Object>(object), clock_.time() + delay});
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) MarkDoomed(*gameObject);
    if (auto* component = dynamic_cast<Component*>(object)) component->pendingDestroy_ = true;
    removalPending_ = true;
}

void Engine::MarkDoomed(GameObject& object) {
    // The whole subtree goes at the end of the frame; none of it updates until then.
    object.pendingDestroy_ = true;
    for (const Transform* child : object.transform_.children()) MarkDoomed(child->gameObject());
}

void Engine::ClearActiveScene() {
    for (const auto& object : objects_)
        if (object->sceneSlot_ == SceneSlot::Active) object->pendingDestroy_ = true;
    removalPending_ = true;
    RemovePending();
}

void Engine::AwakenHeld() {
    for (size_t i = 0; i < held_.size(); ++i) {
        Component& component = *held_[i];
        component.held_ = false;
        Activate(component);
    }
    held_.clear();
}

void Engine::StartNew() {
    // What a Start builds (a board, its encounters) starts in the same frame, before any Update:
    // each pass takes the components added before it began, in the order they were added; one
    // that goes live behind the pass waits for the next frame.
    for (uint64_t begin = 0, end = nextOrder_; begin < end; begin = end, end = nextOrder_) {
        for (auto next = unstarted_.lower_bound(begin);
             next != unstarted_.end() && next->first < end; next = unstarted_.upper_bound(begin)) {
            begin = next->first;
            Component& component = *next->second;
            unstarted_.erase(next);
            component.started_ = true;
            ++actions_;
            Listen(component);
            component.Start();
        }
    }
}

void Engine::UpdateAll(bool late) {
    // Components added during the pass wait for the next frame. By order, not by iterator: a
    // hook may disable, add or remove others.
    auto& listening = late ? lateUpdating_ : updating_;
    const uint64_t end = nextOrder_;
    for (auto next = listening.begin(); next != listening.end() && next->first < end;) {
        const uint64_t order = next->first;
        Component& component = *next->second;
        const uint64_t unlistened = unlistened_;
        if (!component.gameObject().pendingDestroy_)
            late ? component.LateUpdate() : component.Update();
        // The default hook cleared its flag: this component has none of its own. While nothing
        // left the lists, `next` still stands at this component, and its successor is the next.
        if (unlistened == unlistened_) {
            const bool own = late ? component.lateUpdates_ : component.updates_;
            next = own ? std::next(next) : listening.erase(next);
            continue;
        }
        if (const auto called = listening.find(order); called != listening.end()) {
            const Component& still = *called->second;
            if (!(late ? still.lateUpdates_ : still.updates_)) listening.erase(called);
        }
        next = listening.upper_bound(order);
    }
}

void Engine::DestroyDue() {
    const double now = clock_.time() + 1e-6;
    std::vector<Ref<Object>> due;
    std::erase_if(timedDestroys_, [&](const TimedDestroy& timed) {
        if (timed.due > now) return false;
        due.push_back(timed.target);
        return true;
    });
    for (const auto& target : due) Destroy(target.get(), 0);
}

void Engine::RemovePending() {
    while (removalPending_) {
        removalPending_ = false;
        std::vector<Ref<GameObject>> doomed;
        for (const auto& object : objects_) {
            const Transform* parent = object->transform_.parent();
            const bool parentDoomed = parent && parent->gameObject().pendingDestroy_;
            if (object->pendingDestroy_ && !parentDoomed) doomed.emplace_back(object.get());
        }
        for (const auto& object : doomed)
            if (GameObject* live = object.get()) Remove(*live);

        std::vector<Component*> lone;
        for (Component* component : components_)
            if (component->pendingDestroy_ && !component->removed_) lone.push_back(component);
        for (Component* component : lone) RemoveComponent(*component);
    }
}

void Engine::Remove(GameObject& object) {
    object.pendingDestroy_ = true;
    while (!object.transform_.children().empty())
        Remove(object.transform_.children().back()->gameObject());
    // By index: an OnDestroy may add components to its own object.
    for (size_t i = 0; i < object.components_.size(); ++i) RemoveComponent(*object.components_[i]);

    if (Transform* parent = object.transform_.parent())
        std::erase(parent->children_, &object.transform_);
    object.transform_.parent_ = nullptr;
    object.EndLife();
    std::erase_if(objects_, [&](const auto& owned) { return owned.get() == &object; });
}

void Engine::RemoveComponent(Component& component) {
    if (!component.removed_) {
        ++actions_;
        component.removed_ = true;
        Disable(component);
        if (component.awoken_) component.OnDestroy();
        scheduler_->StopAll(component);
        scheduler_->DropCalls(component);
        component.EndLife();
    }
    // The list is in the order components were added.
    const auto listed = std::ranges::lower_bound(components_, component.order_, {},
                                                 [](const Component* c) { return c->order_; });
    if (listed != components_.end() && *listed == &component) components_.erase(listed);
    std::erase(held_, &component);
    auto& owned = component.gameObject().components_;
    // A component removed on its own is freed here; one removed with its object goes with it.
    if (!component.gameObject().pendingDestroy_)
        std::erase_if(owned, [&](const auto& c) { return c.get() == &component; });
    ++GameObject::hierarchyVersion_;
}

}  // namespace platform
