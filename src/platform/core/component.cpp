/*
 * Forwards a component's requests to the current engine and its routine scheduler, which keep the
 * lists of what is due to run.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/routine_scheduler.h"

namespace platform {

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an inactive object only the flag changes; Activate checks it once the object is active.
    if (!gameObject_->activeInHierarchy()) return;
    if (value) {
        Engine::Current().Activate(*this);
    } else {
        Engine::Current().Disable(*this);
    }
}

// An override must not call this base version: the cleared flag would make the engine drop it from
// the update list.
void Component::Update() {
    updates_ = false;
}

void Component::LateUpdate() {
    lateUpdates_ = false;
}

void Component::OnTriggerStay2D(Collider2D& /*other*/) {
    hearsStays_ = false;
}

RoutineHandle Component::StartCoroutine(Coroutine routine) {
    // Like a routine on an inactive object, one started on a removed component never runs.
    if (removed_ || !gameObject_->activeInHierarchy()) return {};
    return Engine::Current().scheduler().Start(*this, routine.Release());
}

void Component::StopCoroutine(RoutineHandle handle) {
    Engine::Current().scheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
    Engine::Current().scheduler().StopAll(*this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    // Unlike StartCoroutine, this accepts a component on an inactive object.
    if (removed_) return;
    Engine::Current().scheduler().Invoke(*this, std::move(name), delay, std::move(call));
}

}  // namespace platform
