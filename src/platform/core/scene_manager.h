#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

/// A scene load started in the background. It reports 0.9 once the scene is ready and then waits
/// for `allowSceneActivation` before it switches; `isDone` once the new scene is active.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

/// The active scene, as the game asks about it.
struct Scene {
    std::string name;
};

/// Scenes by name, each built by a registered builder, switched at the end of a frame.
class SceneManager {
public:
    /// Creates the scene's objects (in the active scene, with their Awake held until the whole
    /// scene stands).
    using Builder = std::function<void()>;

    /// Registers a builder for every engine made from now on (the game's scenes).
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    /// Switches to the scene at the end of this frame.
    static void LoadScene(const std::string& name);
    /// Builds the first scene of a launch at once, before any frame runs.
    static void LoadFirstScene(const std::string& name);
    /// Loads in the background; see AsyncOperation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene GetActiveScene();

    /// Frames a background load needs before it reports 0.9 (1 unless a test sets more).
    static void SetBackgroundLoadFrames(int frames);

    // Engine side.
    /// Called at the end of every frame: advances background loads and performs a pending switch;
    /// whether it switched.
    bool EndOfFrame();
    const std::string& activeName() const { return active_; }
    bool switchPending() const { return !pending_.empty(); }

private:
    void Switch(const std::string& name);

    std::string active_;
    std::string pending_;
    std::shared_ptr<AsyncOperation> background_;
    std::string backgroundName_;
    int backgroundFrames_ = 0;  ///< frames the current background load has run
    int framesToLoad_ = 1;
};

}  // namespace platform
