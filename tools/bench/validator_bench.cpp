// The level validator over every shipped board (or those of the folder POWERPATH_ASSETS lays
// over them): the CPU time it takes, cold (the first run of the process) and warm, the game
// time it covers, and game seconds per CPU second. The floor, run in turn with it in the same
// process, is the plain validator that plays the hint path on its own before the routes: the
// game time it plays is the game time a validation covers.
//
//   ./build/release/tools/bench/validator_bench

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

#include "driver/game_session.h"
#include "driver/level_validator.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/io/resources.h"
#include "platform/io/settings_store.h"
#include "platform/os/device.h"

namespace {

using namespace Zenthar;

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::optional<std::filesystem::path> Overlay() {
    const char* folder = std::getenv("POWERPATH_ASSETS");
    if (!folder || !*folder) return std::nullopt;
    return std::filesystem::path(folder);
}

/// What one validation of every board took and played.
struct Run {
    double cpuSeconds = 0;
    double gameSeconds = 0;
    int routes = 0;
};

using Validator = BoardVerdict (*)(GameSession&, const BoardUnderTest&, uint64_t);

/// Validates every board in a session of its own, as `--validate all` does.
Run ValidateAll(const std::vector<BoardUnderTest>& boards, Validator validate) {
    GameSession session(platform::SettingsStore::OpenMemory());
    Run run;
    const double start = CpuSeconds();
    for (const BoardUnderTest& board : boards)
        run.routes += validate(session, board, kValidationSeed).tally.routes;
    run.cpuSeconds = CpuSeconds() - start;
    run.gameSeconds = session.engine().clock().unscaledTime();
    return run;
}

// The first run is cold: it reads and parses every picture, figure and sound the boards use.
// The later runs find those kept and show the cost of playing alone.
void BM_ValidateShippedBoards(benchmark::State& state) {
    platform::Resources::SetRoots(POWERPATH_ASSET_DIR, Overlay());
    platform::Log::ToNowhere();
    platform::Device::SetOffline(true);
    platform::Audio::StopRecording();
    const auto boards = BoardsToValidate("all", std::nullopt);
    const Run cold = ValidateAll(boards, ValidateBoard);
    Run floor;
    Run warm;
    for (auto _ : state) {
        const Run replayed = ValidateAll(boards, ValidateBoardByReplay);
        floor.cpuSeconds += replayed.cpuSeconds;
        floor.gameSeconds += replayed.gameSeconds;
        warm.cpuSeconds += ValidateAll(boards, ValidateBoard).cpuSeconds;
    }
    const double runs = static_cast<double>(state.iterations());
    const double covered = floor.gameSeconds / runs;
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["routes"] = cold.routes;
    state.counters["game_s"] = covered;
    state.counters["cold_cpu_s"] = cold.cpuSeconds;
    state.counters["cold_game_s_per_cpu_s"] = covered / cold.cpuSeconds;
    state.counters["cpu_s"] = warm.cpuSeconds / runs;
    state.counters["game_s_per_cpu_s"] = floor.gameSeconds / warm.cpuSeconds;
    state.counters["floor_cpu_s"] = floor.cpuSeconds / runs;
    state.counters["floor_game_s_per_cpu_s"] = floor.gameSeconds / floor.cpuSeconds;
}
BENCHMARK(BM_ValidateShippedBoards)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
