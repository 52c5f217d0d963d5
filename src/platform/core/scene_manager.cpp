/*
 * Keeps scene builders by name and switches between scenes. LoadScene and LoadSceneAsync only
 * record a request, which EndOfFrame carries out; LoadFirstScene switches at once. All three throw
 * for a name that is not registered, so registration must come first.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/core/engine.h"

namespace platform {
namespace {

// A function-local static is built on first use, so Register works even during static
// initialisation.
std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}

SceneManager& Active() {
    return Engine::Current().scenes();
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return Builders().contains(name);
}

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) throw std::invalid_argument("no scene named " + name);
    // A later request before the switch replaces this one.
    Active().pending_ = name;
}

void SceneManager::LoadFirstScene(const std::string& name) {
    if (!IsRegistered(name)) throw std::invalid_argument("no scene named " + name);
    Active().Switch(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) throw std::invalid_argument("no scene named " + name);
    SceneManager& scenes = Active();
    scenes.background_ = std::make_shared<AsyncOperation>();
    scenes.backgroundName_ = name;
    scenes.backgroundFrames_ = 0;
    return scenes.background_;
}

Scene SceneManager::GetActiveScene() {
    return Scene{Active().active_};
}

void SceneManager::SetBackgroundLoadFrames(int frames) {
    Active().framesToLoad_ = frames;
}

bool SceneManager::EndOfFrame() {
    if (background_ && pending_.empty()) {
        // The scene is built on activation; until then the load only counts its frames.
        backgroundFrames_ = std::min(backgroundFrames_ + 1, framesToLoad_);
        // Readiness counts frames: 0.9 × n / n need not come out as 0.9 in floats.
        const bool ready = backgroundFrames_ >= framesToLoad_;
        // With 3 frames to load, progress reads 0.3, 0.6, then 0.9. With 0 it is ready at once and
        // the division is skipped.
        background_->progress = ready ? 0.9f : 0.9f * backgroundFrames_ / framesToLoad_;
        if (ready && background_->allowSceneActivation) pending_ = backgroundName_;
    }
    if (pending_.empty()) return false;
    // Emptied before the switch, so a LoadScene made while the new scene is built stays pending
    // for the next EndOfFrame.
    const std::string name = std::exchange(pending_, {});
    Switch(name);
    // A plain LoadScene of the same name completes the background load as well.
    if (background_ && backgroundName_ == name) {
        background_->progress = 1;
        background_->isDone = true;
        background_.reset();
    }
    return true;
}

void SceneManager::Switch(const std::string& name) {
    Engine& engine = Engine::Current();
    engine.ClearActiveScene();
    // Set before the builder runs, so GetActiveScene already gives the new name there.
    active_ = name;
    engine.clock().MarkSceneLoaded();
    Log::Info("Scene loaded: {}", name);
    engine.Construct(Builders().at(name));
}

}  // namespace platform
