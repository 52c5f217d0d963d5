#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Zenthar {

/// What the command line asked for.
struct Options {
    bool help = false;
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    std::optional<uint64_t> seed;
    std::optional<std::filesystem::path> script;
    bool offline = false;
    /// --validate: "all", a level number or a board file.
    std::optional<std::string> validate;
    /// --level: the level a board file given to --validate is played as.
    std::optional<int> level;
};

/// Reads the flags; an unknown flag or a missing value throws platform::ExitError (bad input).
Options ParseCommandLine(const std::vector<std::string>& args);

/// The --help text.
std::string Usage();

/// Where the settings store lives: --data-dir, else POWERPATH_DATA_DIR, else
/// $XDG_DATA_HOME/powerpath, else ~/.local/share/powerpath.
std::filesystem::path ResolveDataDir(const Options& options);

/// Whether the device is unreachable: --offline, or POWERPATH_OFFLINE=1.
bool ResolveOffline(const Options& options);

/// The folder laid over the shipped assets: --assets, else POWERPATH_ASSETS, else none.
std::optional<std::filesystem::path> ResolveAssetOverlay(const Options& options);

}  // namespace Zenthar
