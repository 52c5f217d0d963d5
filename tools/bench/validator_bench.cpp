// The level validator over every shipped board (or those of the folder POWERPATH_ASSETS lays
// over them): the CPU time it takes, the game time it plays, and game seconds per CPU second.
//
//   ./build/release/tools/bench/validator_bench

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <optional>

#include "driver/game_session.h"
#include "driver/level_validator.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/settings_store.h"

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

void BM_ValidateShippedBoards(benchmark::State& state) {
    platform::Resources::SetRoots(POWERPATH_ASSET_DIR, Overlay());
    platform::Log::ToNowhere();
    platform::Device::SetOffline(true);
    platform::Audio::StopRecording();
    const auto boards = BoardsToValidate("all", std::nullopt);
    double cpu = 0;
    double game = 0;
    int routes = 0;
    for (auto _ : state) {
        GameSession session(platform::SettingsStore::OpenMemory());
        const double start = CpuSeconds();
        for (const BoardUnderTest& board : boards)
            routes += ValidateBoard(session, board, kValidationSeed).tally.routes;
        cpu += CpuSeconds() - start;
        game += session.engine().clock().unscaledTime();
    }
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["routes"] = routes / static_cast<double>(state.iterations());
    state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
    state.counters["game_s"] = game / static_cast<double>(state.iterations());
    state.counters["game_s_per_cpu_s"] = game / cpu;
}
BENCHMARK(BM_ValidateShippedBoards)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
