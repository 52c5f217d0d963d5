// Frames of the game in a real window: starts as a launch does, waits out the loading bar and
// the home screen, loads level 12 and plays it for ten seconds. Reports, for the whole session
// (scene changes included) and for the play alone, the median, 99th percentile and worst frame,
// the process CPU time per frame (every thread, a GPU driver's too), the rasterisations per
// second, and the peak resident memory; beside them the floor measured in the same run: a
// full-screen texture copy plus present on the same renderer. Also the first frame that shows the
// whole board after the loading bar ends (how many frames after the switch, and its time).
// Frames keep the window's beat: each waits for its deadline, 1/60 s after the last, so that
// the loading bar lasts as long as a player sees it (and work done beside it has that long);
// a frame's time runs from its start to its present, without the wait.
// Without arguments it runs twice on a fresh cache folder: a first launch, then a second one
// that reads the pictures the first kept.
//
//   DISPLAY=:1 ./build/release/tools/bench/window_frame_bench            (the renderer chosen)
//   DISPLAY=:1 POWERPATH_RENDERER=accelerated ./build/release/tools/bench/window_frame_bench

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/window.h"
#include "driver/game_session.h"
#include "driver/script.h"
#include "driver/script_driver.h"
#include "platform/core/scene_manager.h"
#include "platform/io/resources.h"
#include "platform/io/settings_store.h"
#include "platform/os/device.h"
#include "platform/render/texture_cache.h"
#include "telemetry/service_settings.h"

namespace {

using namespace Zenthar;

constexpr const char* kSessionScript = R"([
{"cmd":"start"},
{"cmd":"wait","seconds":4},
{"cmd":"load_level","level":12}
])";
constexpr int kPlayFrames = 600;
constexpr int kFloorFrames = 300;

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

/// Frame times and the CPU and rasterisations spent over them.
struct Frames {
    std::vector<double> ms;
    double cpuStart = CpuSeconds();
    double wallStart = WallSeconds();
    int64_t rasterisationsStart = platform::TextureCache::Rasterisations();
    double last = WallSeconds();
    double cpuEnd = cpuStart;
    int64_t rasterisationsEnd = rasterisationsStart;

    void Mark() {
        const double now = WallSeconds();
        ms.push_back((now - last) * 1000);
        last = now;
        cpuEnd = CpuSeconds();
        rasterisationsEnd = platform::TextureCache::Rasterisations();
    }
    /// The next frame starts now: the wait for its deadline is not its time.
    void Restart() { last = WallSeconds(); }
    void Report(const char* name, const Frames& floor) const {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        auto at = [&](double fraction) {
            return sorted[static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1))];
        };
        const double cpuMs = (cpuEnd - cpuStart) * 1000 / static_cast<double>(ms.size());
        const double gameSeconds = static_cast<double>(ms.size()) * GameSession::kFrameSeconds;
        const auto rasterised = static_cast<double>(rasterisationsEnd - rasterisationsStart);
        std::printf(
            "%-8s frames %5zu  p50 %6.2f ms  p99 %6.2f ms  worst %7.2f ms  cpu/frame %6.2f ms"
            "  rasterisations/s %6.2f  (p50 %.1fx floor)\n",
            name, ms.size(), at(0.5), at(0.99), sorted.back(), cpuMs, rasterised / gameSeconds,
            at(0.5) / floor.Median());
    }
    double Median() const {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

/// Waits for the next frame's deadline, 1/60 s after the last one, as the window's loop does; a
/// frame that ran late skips the deadlines it missed.
void WaitForDeadline() {
    static double deadline = WallSeconds();
    const double now = WallSeconds();
    deadline += GameSession::kFrameSeconds;
    if (now >= deadline)
        deadline += std::floor((now - deadline) / GameSession::kFrameSeconds + 1) *
                    GameSession::kFrameSeconds;
    SDL_Delay(static_cast<Uint32>((deadline - now) * 1000));
}

/// A full-screen texture copied and presented, at the game's pace: what a frame cannot go below.
Frames CopyFloor(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height),
                               0xff336699);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    Frames floor;
    for (int i = 0; i < kFloorFrames; ++i) {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        floor.Mark();
        // Paced like the game's frames: a frame that waits for its deadline starts with colder
        // caches than one run straight after the last.
        WaitForDeadline();
        floor.Restart();
    }
    SDL_DestroyTexture(texture);
    return floor;
}

void Run() {
    platform::Resources::SetRoots(POWERPATH_ASSET_DIR, std::nullopt);
    platform::Device::SetOffline(true);
    VeloNetWork::ServiceSettings::Set(VeloNetWork::ServiceSettings::Load());
    const double launched = WallSeconds();
    auto window = Window::Open();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->renderer().renderer(), &info);
    std::printf("renderer %s, window opened in %.0f ms\n", info.name,
                (WallSeconds() - launched) * 1000);
    const Frames floor = CopyFloor(window->renderer().renderer());

    GameSession session(platform::SettingsStore::OpenMemory());
    session.SetRenderSystem(&window->renderer());
    Frames whole;
    Frames* play = nullptr;
    // The board stands whole in the frame after the switch (its Starts run at the switch): that
    // frame is the one that shows it, however long it takes.
    size_t boardFrame = 0;
    session.SetAfterFrame([&] {
        window->Present();
        whole.Mark();
        if (play) play->Mark();
        if (!boardFrame && platform::SceneManager::GetActiveScene().name == "GamePlayScene")
            boardFrame = whole.ms.size();
        WaitForDeadline();
        whole.Restart();
        if (play) play->Restart();
    });
    std::ostringstream ignored;
    ScriptDriver(session, ignored).Run(ParseScript(kSessionScript, "session"));
    Frames level;
    play = &level;
    session.Frames(kPlayFrames);
    floor.Report("floor", floor);
    whole.Report("session", floor);
    level.Report("play", floor);
    if (boardFrame)
        std::printf("first whole board after the loading bar: frame 1 after the switch, %.2f ms\n",
                    whole.ms[boardFrame - 1]);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory %.0f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
}

}  // namespace

/// Runs this program once per launch on one fresh cache folder: first launch, second launch.
int Launches(const char* self) {
    const auto cache = std::filesystem::temp_directory_path() / "window_frame_bench_cache";
    std::filesystem::remove_all(cache);
    const std::string command =
        "POWERPATH_CACHE_DIR=" + cache.string() + " " + self + " --launch 2>/dev/null";
    for (const char* launch : {"first launch (empty cache folder)", "second launch"}) {
        std::printf("%s\n", launch);
        std::fflush(stdout);
        if (std::system(command.c_str()) != 0) return 1;
    }
    std::filesystem::remove_all(cache);
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) != "--launch") return Launches(argv[0]);
    try {
        Run();
    } catch (const std::exception& error) {
        std::cerr << "window_frame_bench: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
