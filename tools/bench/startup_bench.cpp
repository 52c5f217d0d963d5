// Start-up in a window: the time from process start to the first presented frame, for the game
// and, in the same run, for a minimal SDL window that clears and presents once (the floor). The
// two alternate, so that the machine's load weighs on both alike; medians are printed.
//
//   DISPLAY=:1 ./build/release/tools/bench/startup_bench [path/to/powerpath] [runs]

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

const auto processStart = std::chrono::steady_clock::now();

/// The floor: a window, a renderer, one cleared frame presented. Prints its milliseconds.
int PresentOnce() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const auto since = std::chrono::steady_clock::now() - processStart;
    std::printf("%lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(since).count()));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

/// Runs this program as the floor and returns the milliseconds it printed; -1 on failure.
double FloorRun(const std::string& self) {
    FILE* pipe = popen((self + " --present-once").c_str(), "r");
    if (!pipe) return -1;
    double ms = -1;
    if (std::fscanf(pipe, "%lf", &ms) != 1) ms = -1;
    return pclose(pipe) == 0 ? ms : -1;
}

/// Launches the game on a fresh data folder for a moment and reads its log's start-up figure.
double GameRun(const std::string& game) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "startup_bench";
    std::filesystem::remove_all(data);
    const std::string command =
        "timeout -s TERM 2 " + game + " --data-dir " + data.string() + " >/dev/null 2>&1";
    if (std::system(command.c_str()) == -1) return -1;
    std::ifstream log(data / "powerpath.log");
    const std::regex presented("First frame presented (\\d+) ms after start");
    std::smatch found;
    for (std::string line; std::getline(log, line);)
        if (std::regex_search(line, found, presented)) return std::stod(found[1]);
    return -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--present-once") return PresentOnce();
    const std::string game = argc > 1 ? argv[1] : "./build/release/src/powerpath";
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    std::vector<double> floors;
    std::vector<double> games;
    for (int run = 0; run < runs; ++run) {
        if (const double ms = FloorRun(argv[0]); ms >= 0) floors.push_back(ms);
        if (const double ms = GameRun(game); ms >= 0) games.push_back(ms);
    }
    std::printf(
        "first presented frame: game %.0f ms, floor (minimal SDL window) %.0f ms, "
        "medians of %zu and %zu runs\n",
        Median(games), Median(floors), games.size(), floors.size());
    return games.empty() || floors.empty() ? 1 : 0;
}
