/*
 * Maps a tween's progress to eased progress through one closed formula per curve, keeping no
 * state.
 */
#include "platform/anim/ease.h"

#include <cmath>
#include <numbers>

namespace platform {

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::Default:
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutElastic: {
            // The formula ends near 1.0005 at t = 1, so the ends are pinned. Between them it
            // overshoots: at t = 0.15 the phase is a quarter turn, giving 2^-1.5 + 1, about 1.35.
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            constexpr float period = 0.3f;
            const float phase = (t - period / 4) * (2 * std::numbers::pi_v<float>) / period;
            return std::pow(2.0f, -10 * t) * std::sin(phase) + 1;
        }
        case Ease::Flash: {
            // A fast start and a fast finish: a cubic in-out.
            const float u = 1 - t;
            // Both halves give 0.5 at t = 0.5, so the curve has no jump.
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        }
    }
    return t;
}

}  // namespace platform
