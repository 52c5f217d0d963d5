#pragma once
#include <cstdint>

namespace platform {

/// The running engine's clock, as the game reads it.
struct Time {
    /// The fixed physics step, in seconds.
    static constexpr float fixedDeltaTime = 0.02f;

    /// Scaled seconds the current frame lasts.
    static float deltaTime();
    static float unscaledDeltaTime();
    /// Scaled game seconds since start.
    static float time();
    static float unscaledTime();
    /// Unscaled seconds since start (scripted runs: frames × 1/60, not the wall clock).
    static float realtimeSinceStartup();
    /// Scaled seconds since the active scene loaded.
    static float timeSinceLevelLoad();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
};

}  // namespace platform
