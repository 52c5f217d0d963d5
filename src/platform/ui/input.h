#pragma once
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/vector.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer.h"

namespace platform {

class Component;
class GameObject;

/// The keys the game reads. Escape is also the phone's back key.
enum class KeyCode { Escape };

template <>
struct EnumNames<KeyCode> {
    static constexpr std::array names{"Escape"};
};

/// The pointer (mouse or first finger) and the keys as the game reads them, and the queue the
/// window and scripts feed. Queued events are handled at the start of the next frame: each press
/// goes to the topmost interface picture that catches taps, else to the topmost collider whose
/// object takes pointer events.
class Input {
public:
    // What the game polls during a frame (button 0 is the primary pointer).
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    /// Screen pixels, origin top-left, y down.
    static Vector2 mousePosition();

    /// Whether the key went down since the last frame.
    static bool GetKeyDown(KeyCode key);

    // What the window and scripts feed, in screen pixels.
    static void PointerDown(Vector2 position);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position);
    static void KeyDown(KeyCode key);

    /// The object a press at `position` would reach, or null.
    static GameObject* PressTarget(Vector2 position);

    // Engine side.
    /// Handles the queued events: the polling state, then pointer-down/drag/up/click calls, and
    /// the keys that went down.
    void BeginFrame();

private:
    enum class Kind { Down, Move, Up };
    struct Queued {
        Kind kind;
        Vector2 position;
    };
    void Handle(const Queued& event);

    std::vector<Queued> queue_;
    std::vector<KeyCode> keysQueued_;
    std::vector<KeyCode> keysDown_;  ///< the keys that went down for this frame
    bool held_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    Vector2 position_;
    Vector2 pressPosition_;
    Ref<GameObject> pressed_;  ///< the object the current press reached
};

}  // namespace platform
