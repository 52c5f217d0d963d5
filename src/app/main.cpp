// powerpath: the game's one binary. Without flags it opens the window and plays; with --script
// it runs a list of commands (headless or in the window) and prints state lines.

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "app/window.h"
#include "driver/command_line.h"
#include "driver/game_session.h"
#include "driver/level_validator.h"
#include "driver/script.h"
#include "driver/script_driver.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/base/exit_error.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/clients/desktop_ad_client.h"
#include "platform/io/resources.h"
#include "platform/os/application.h"
#include "platform/os/device.h"
#include "telemetry/service_settings.h"

namespace {

using namespace Zenthar;

bool LogsToStderr() {
    const char* target = std::getenv("POWERPATH_LOG");
    return target && std::string(target) == "stderr";
}

void SetUpLog(const std::filesystem::path& dataDir) {
    if (LogsToStderr()) {
        platform::Log::ToStderr();
    } else {
        platform::Log::ToFile((dataDir / "powerpath.log").string());
    }
}

void CreateDataFolder(const std::filesystem::path& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error)
        throw platform::EnvironmentFailure(dataDir.string() +
                                           ": cannot create the data folder: " + error.message());
}

std::unique_ptr<platform::SettingsStore> OpenStore(const std::filesystem::path& dataDir) {
    return platform::SettingsStore::OpenFile(dataDir / "settings.db");
}

/// The settings every service reads from now on.
void UseServiceSettings(VeloNetWork::ServiceSettings settings) {
    platform::Device::SetApplication(settings.applicationId, settings.version);
    VeloNetWork::ServiceSettings::Set(std::move(settings));
}

/// The next frame's deadline after `deadline`, `period` apart: a frame that ran late skips the
/// deadlines it missed, so the frames after it keep to the same beat.
uint64_t NextDeadline(uint64_t deadline, uint64_t now, uint64_t period) {
    deadline += period;
    if (now >= deadline) deadline += (now - deadline) / period * period + period;
    return deadline;
}

/// The window's own loop: real time, frames presented to a fixed beat. Each frame waits for its
/// deadline rather than for a frame's length after it began, so a frame that costs more to draw
/// does not move the ones after it.
void Play(GameSession& session, Window& window) {
    platform::Audio::StopRecording();
    session.Start();
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const auto period = static_cast<uint64_t>(GameSession::kFrameSeconds * frequency);
    uint64_t last = SDL_GetPerformanceCounter();
    uint64_t deadline = last;
    // Until the player closes the window or confirms a quit in the game.
    while (window.PumpEvents(session.engine()) && !platform::Application::TakeQuitRequest()) {
        const uint64_t now = SDL_GetPerformanceCounter();
        const double seconds = static_cast<double>(now - last) / frequency;
        last = now;
        session.Frame(std::min(seconds, 0.1));
        const uint64_t done = SDL_GetPerformanceCounter();
        deadline = NextDeadline(deadline, done, period);
        SDL_Delay(static_cast<uint32_t>((deadline - done) * 1000 / frequency));
    }
}

/// --validate: headless and offline over a store in memory, without touching the data folder;
/// the developer log goes nowhere unless POWERPATH_LOG=stderr asks for it.
int Validate(const Options& options) {
    platform::Device::SetOffline(true);
    platform::Audio::StopRecording();
    const auto boards = BoardsToValidate(*options.validate, options.level);
    return RunLevelValidator(boards, options.seed.value_or(kValidationSeed), std::cout, std::cerr);
}

/// When the process started, for the start-up figure in the log.
const auto processStart = std::chrono::steady_clock::now();

int Run(const std::vector<std::string>& args) {
    const Options options = ParseCommandLine(args);
    if (options.help) {
        std::cout << Usage();
        return 0;
    }
    const auto overlay = ResolveAssetOverlay(options);
    if (overlay && !std::filesystem::is_directory(*overlay))
        throw platform::BadInput(overlay->string() + ": the asset overlay is not a folder");
    platform::Resources::SetRoots(POWERPATH_ASSET_DIR, overlay);
    if (options.seed) platform::Random::Seed(*options.seed);
    if (options.validate && !LogsToStderr()) platform::Log::ToNowhere();

    std::vector<ScriptCommand> script;
    if (options.script)
        script =
            ParseScript(platform::Resources::ReadFile(*options.script), options.script->string());
    if (options.headless && !options.script && !options.validate)
        throw platform::BadInput("powerpath: --headless runs a --script");

    // Every file a run needs is checked before the store is touched.
    ValidateContent();
    UseServiceSettings(VeloNetWork::ServiceSettings::Load());
    if (options.validate) return Validate(options);
    platform::Device::SetOffline(ResolveOffline(options));
    std::unique_ptr<Window> window;
    if (!options.headless) window = Window::Open();
    const std::filesystem::path dataDir = ResolveDataDir(options);
    CreateDataFolder(dataDir);
    // The log starts first: opening the store reports a damaged file there.
    SetUpLog(dataDir);
    auto store = OpenStore(dataDir);
    platform::Device::SetDataDir(dataDir);
    // After the log is set up, which takes a device failure's line. Headless runs never touch the
    // sound device: they only record what would have sounded.
    if (window) platform::Audio::OpenDevice();

    if (window) platform::Application::SetOpensThroughSystem(true);
    // Script runs keep the scripted advert client, which the `ad` command drives.
    if (window && !options.script)
        platform::AdMediationClient::SetCurrent(std::make_unique<platform::DesktopAdClient>());

    GameSession session(std::move(store));
    if (window) {
        session.SetRenderSystem(&window->renderer());
        session.SetAfterFrame([&, presented = false]() mutable {
            window->Present();
            if (std::exchange(presented, true)) return;
            const auto since = std::chrono::steady_clock::now() - processStart;
            platform::Log::Info(
                "First frame presented {} ms after start",
                std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
        });
    }
    try {
        if (options.script) {
            ScriptDriver(session, std::cout).Run(script);
        } else {
            Play(session, *window);
        }
    } catch (...) {
        std::cout.flush();
        session.Flush();
        throw;
    }
    session.Flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const platform::ExitError& error) {
        std::cout.flush();
        std::cerr << error.what() << '\n';
        return static_cast<int>(error.status());
    } catch (const std::exception& error) {
        // A library's failure that no layer converted still ends in one line, as the machine
        // stopping the game, never in an abort.
        std::cout.flush();
        std::cerr << "powerpath: " << error.what() << '\n';
        return static_cast<int>(platform::ExitStatus::Environment);
    }
}
