/*
 * Collects pointer and key events as they arrive and replays them at the start of a frame, turning
 * them into polled flags and handler calls. The static feeders append to queues on the engine's
 * current Input; BeginFrame clears the last frame's flags, then passes the queued pointer events
 * in order to Handle. A press picks its object once, and later moves and the release go to that
 * object's handler until the release clears it.
 */
#include "platform/ui/input.h"

#include <algorithm>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/pointer_pick.h"

namespace platform {
namespace {

Input& Current() {
    return Engine::Current().input();
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Current().downThisFrame_;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && Current().held_;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Current().upThisFrame_;
}
Vector2 Input::mousePosition() {
    return Current().position_;
}

bool Input::GetKeyDown(KeyCode key) {
    const auto& down = Current().keysDown_;
    return std::find(down.begin(), down.end(), key) != down.end();
}

void Input::PointerDown(Vector2 position) {
    Current().queue_.push_back({Kind::Down, position});
}
void Input::PointerMove(Vector2 position) {
    Current().queue_.push_back({Kind::Move, position});
}
void Input::PointerUp(Vector2 position) {
    Current().queue_.push_back({Kind::Up, position});
}
void Input::KeyDown(KeyCode key) {
    Current().keysQueued_.push_back(key);
}

GameObject* Input::PressTarget(Vector2 position) {
    // A graphic that catches the point wins even when nothing on it handles presses, so a plain
    // panel keeps the press from colliders behind it.
    if (GameObject* ui = PickInterface(position)) return ui;
    return PickWorld(position);
}

void Input::BeginFrame() {
    downThisFrame_ = false;
    upThisFrame_ = false;
    keysDown_ = std::exchange(keysQueued_, {});
    // A handler may queue more (a test driving the pointer): take this frame's events first.
    const auto events = std::move(queue_);
    // A moved-from vector has no guaranteed contents, so it is emptied before handlers can push to
    // it; what they push waits for the next BeginFrame.
    queue_.clear();
    for (const Queued& event : events) Handle(event);
}

void Input::Handle(const Queued& event) {
    const Vector2 delta = event.position - position_;
    position_ = event.position;
    if (event.kind == Kind::Down) {
        held_ = true;
        // The flag outlives the release: a press and release queued in one frame leave both down
        // and up true while held is already false.
        downThisFrame_ = true;
        pressPosition_ = event.position;
        pressed_ = PressTarget(event.position);
        if (PointerHandler* handler = HandlerOf(pressed_.get()))
            handler->OnPointerDown({position_, pressPosition_, delta});
        return;
    }
    // Without a press, a move or release updates just the position.
    if (!held_) return;
    PointerHandler* handler = HandlerOf(pressed_.get());
    const PointerEvent pointer{position_, pressPosition_, delta};
    if (event.kind == Kind::Move) {
        if (handler) handler->OnDrag(pointer);
        return;
    }
    held_ = false;
    upThisFrame_ = true;
    if (handler) handler->OnPointerUp(pointer);
    // Picked after OnPointerUp has run, so an object that call hid or moved is judged as it now
    // stands.
    GameObject* released = PressTarget(event.position);
    // A click needs the release over what was pressed: the same handler (a release on a
    // button's label or picture counts), still there.
    if (handler && released && HandlerOf(released) == handler) handler->OnPointerClick(pointer);
    pressed_ = nullptr;
}

}  // namespace platform
