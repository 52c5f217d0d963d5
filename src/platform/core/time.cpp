/*
 * Answers the game's static time queries by forwarding to the current engine's clock. Nothing is
 * stored here, so a change of current engine changes the answers at once.
 */
#include "platform/core/time.h"

#include "platform/core/engine.h"

namespace platform {
namespace {

const Clock& Now() {
    return Engine::Current().clock();
}

}  // namespace

float Time::deltaTime() {
    // The clock's value is narrowed to float for the caller.
    return static_cast<float>(Now().deltaTime());
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(Now().unscaledDeltaTime());
}
float Time::time() {
    return static_cast<float>(Now().time());
}
float Time::unscaledTime() {
    return static_cast<float>(Now().unscaledTime());
}
float Time::realtimeSinceStartup() {
    // Reads the same clock value as unscaledTime(), so time scale does not affect it.
    return static_cast<float>(Now().unscaledTime());
}
float Time::timeSinceLevelLoad() {
    return static_cast<float>(Now().timeSinceLevelLoad());
}
float Time::timeScale() {
    return Now().timeScale();
}
void Time::SetTimeScale(float scale) {
    Engine::Current().clock().SetTimeScale(scale);
}
int64_t Time::frameCount() {
    return Now().frameCount();
}

}  // namespace platform
