/*
 * Reads the program's flags into Options and settles the folders and the offline switch.
 * ParseCommandLine walks the arguments once, throws BadInput for those it cannot take, and then
 * checks the flags that need or exclude each other. The Resolve functions work on the finished
 * Options and turn to environment variables where a flag was not given.
 */
#include "driver/command_line.h"

#include <charconv>
#include <cstdlib>

#include "platform/base/exit_error.h"

namespace Zenthar {
namespace {

// An empty variable counts as unset, so `POWERPATH_DATA_DIR=` falls through to the next choice
// instead of naming an empty path.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// std::from_chars skips no spaces and takes no plus sign, so " 5" and "+5" are refused; for an
// unsigned Number so is "-1".
template <class Number>
Number ParseWholeNumber(const std::string& flag, const std::string& text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: "12x" parses as 12 without an error but leaves `end` at the x, while
    // a number too large for the type sets `error`.
    if (error != std::errc() || end != text.data() + text.size())
        throw platform::BadInput("powerpath: " + flag + ": \"" + text + "\" is not a whole number");
    return number;
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves the loop's own index on, so the value is not read as a flag in the next round;
        // call it once per flag. The next argument is taken whatever it looks like, even with
        // leading dashes. `flag` still refers to the flag itself afterwards.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw platform::BadInput("powerpath: " + flag + ": needs a value");
            return args[++i];
        };
        if (flag == "--help") {
            // Reading goes on after --help, so a bad flag behind it still throws.
            options.help = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--data-dir") {
            options.dataDir = value();
        } else if (flag == "--assets") {
            options.assets = value();
        } else if (flag == "--seed") {
            options.seed = ParseWholeNumber<uint64_t>(flag, value());
        } else if (flag == "--script") {
            options.script = value();
        } else if (flag == "--offline") {
            options.offline = true;
        } else if (flag == "--validate") {
            options.validate = value();
        } else if (flag == "--level") {
            // Any int passes here; the level validator's CheckedLevel holds it against the
            // catalogue later.
            options.level = ParseWholeNumber<int>(flag, value());
        } else {
            throw platform::BadInput("powerpath: " + flag + ": unknown flag (see --help)");
        }
    }
    // These checks wait for the end of the loop so that the order of the flags does not matter.
    // Whether the --validate value is a file at all is checked in BoardsToValidate.
    if (options.level && !options.validate)
        throw platform::BadInput("powerpath: --level goes with --validate FILE");
    if (options.validate && options.script)
        throw platform::BadInput("powerpath: --validate runs without a --script");
    return options;
}

std::string Usage() {
    // The defaults told here repeat those in ResolveDataDir and in the level validator's
    // BoardFile, so change them together.
    return "Usage: powerpath [flags]\n"
           "\n"
           "Without flags the game opens its window and plays.\n"
           "\n"
           "  --help             this text\n"
           "  --headless         no window and no audio device; renders at 540x960\n"
           "  --data-dir DIR     where the settings store lives (also POWERPATH_DATA_DIR;\n"
           "                     default $XDG_DATA_HOME/powerpath or ~/.local/share/powerpath)\n"
           "  --assets DIR       a folder laid over the shipped assets (also POWERPATH_ASSETS)\n"
           "  --seed N           fixes every random draw\n"
           "  --script FILE      runs the JSON list of commands in FILE, then exits\n"
           "  --offline          the device is unreachable: every request fails at once\n"
           "                     (also POWERPATH_OFFLINE=1)\n"
           "  --validate all|N|FILE [--level N]\n"
           "                     plays every board, level N's or the board FILE (as level N;\n"
           "                     default the N of a Map<N>.json name, else the last level)\n"
           "                     along its hint and every route, headless and offline, and\n"
           "                     prints a line per board; exit 1 when one fails\n"
           "\n"
           "POWERPATH_CONFIG=FILE replaces assets/config/services.json for a run.\n"
           "\n"
           "Exit status: 0 success, 1 a check failed, 2 bad input, 3 the environment stops the "
           "game.\n";
}

// A folder named by the flag or by POWERPATH_DATA_DIR is used as it stands; only the shared roots
// XDG_DATA_HOME and HOME get a subfolder added.
std::filesystem::path ResolveDataDir(const Options& options) {
    if (options.dataDir) return *options.dataDir;
    if (auto dir = Environment("POWERPATH_DATA_DIR")) return *dir;
    if (auto xdg = Environment("XDG_DATA_HOME")) return std::filesystem::path(*xdg) / "powerpath";
    if (auto home = Environment("HOME"))
        return std::filesystem::path(*home) / ".local" / "share" / "powerpath";
    throw platform::EnvironmentFailure(
        "powerpath: no data folder: set HOME, XDG_DATA_HOME or POWERPATH_DATA_DIR, or pass "
        "--data-dir");
}

bool ResolveOffline(const Options& options) {
    // Only the exact text "1" counts: "true" does not, and an unset variable compares unequal.
    return options.offline || Environment("POWERPATH_OFFLINE") == "1";
}

std::optional<std::filesystem::path> ResolveAssetOverlay(const Options& options) {
    if (options.assets) return *options.assets;
    if (auto dir = Environment("POWERPATH_ASSETS")) return std::filesystem::path(*dir);
    return std::nullopt;
}

}  // namespace Zenthar
