#pragma once

namespace platform {

/// Tween curves. `Default` is the library's own curve for tweens that name none.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InQuint, OutElastic, Flash, Default };

/// The curve's value at progress t in [0, 1]; 0 at 0 and 1 at 1 (elastic overshoots between).
float Evaluate(Ease ease, float t);

}  // namespace platform
