#pragma once
#include <functional>
#include <memory>

#include "platform/core/engine.h"
#include "platform/io/settings_store.h"
#include "platform/render/render_system.h"

namespace Zenthar {

/// One run of the game over a settings store: the engine with the game's scenes and encounter
/// kinds registered.
/// Scripted runs, the window and in-process tests all drive the game through it.
class GameSession {
public:
    /// The length of a scripted frame.
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    /// Frames that `seconds` of game time take: a wait never ends early, and a rounding error in
    /// the seconds never adds a frame.
    static int FramesFor(double seconds);

    /// Takes the store (the game reads and writes it from now on) and forgets what an earlier
    /// session kept in memory, as a new process would.
    explicit GameSession(std::unique_ptr<platform::SettingsStore> store);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Opens the start scene, as a launch does.
    void Start();
    /// Runs one frame of `seconds` (a scripted frame by default).
    void Frame(double seconds = kFrameSeconds);
    /// Runs `count` scripted frames.
    void Frames(int count);
    /// Writes everything pending to disk.
    void Flush();
    /// Called after every frame (the window presents it).
    void SetAfterFrame(std::function<void()> hook) { afterFrame_ = std::move(hook); }
    /// Draws with the window's renderer; without one, screenshots draw offscreen.
    void SetRenderSystem(platform::RenderSystem* renderer) { renderer_ = renderer; }
    /// Draws the current frame and writes it as a PNG file.
    void Screenshot(const std::string& file);

    platform::Engine& engine() { return *engine_; }
    platform::SettingsStore& store() { return *store_; }

private:
    std::unique_ptr<platform::SettingsStore> store_;
    std::unique_ptr<platform::Engine> engine_;
    std::function<void()> afterFrame_;
    platform::RenderSystem* renderer_ = nullptr;
    std::unique_ptr<platform::OffscreenTarget> offscreen_;
    std::unique_ptr<platform::RenderSystem> offscreenRenderer_;
};

/// Checks the files every run needs before the first write to the store: the level and weapon
/// catalogues, the board of every level and the fourteen language tables. A broken file throws
/// platform::ExitError (bad input) naming the file, the field and the reason.
void ValidateContent();

/// Forgets what a process keeps in memory (the catalogues, the remote configuration, the
/// telemetry device fields, a board file given for a level), so the next use reads the files and
/// the store again, as a new process would.
void ForgetProcessMemory();

}  // namespace Zenthar
