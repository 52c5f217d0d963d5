#include "platform/os/application.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/base/log.h"

extern char** environ;

namespace platform::Application {
namespace {

struct Opener {
    bool throughSystem = false;
    std::vector<std::string> opened;
    std::vector<pid_t> running;  ///< openers started and not yet reaped
};

Opener& opener() {
    static Opener state;
    return state;
}

bool quitRequested = false;

bool IsControlByte(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

/// The UTF-8 forms of the characters that reorder text (U+200E, U+200F, U+202A to U+202E,
/// U+2066 to U+2069): an address holding one can show other than where it leads.
bool HoldsBidirectionalControl(std::string_view url) {
    static constexpr std::string_view kControls[] = {
        "\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D",
        "\u202E", "\u2066", "\u2067", "\u2068", "\u2069",
    };
    return std::any_of(std::begin(kControls), std::end(kControls),
                       [&](std::string_view control) { return url.find(control) != url.npos; });
}

/// An address the system opener could mistake for an option ("-…"), or one that is empty or
/// holds control characters (bidirectional ones too), is never opened.
bool IsSafe(const std::string& url) {
    if (url.empty() || url.front() == '-') return false;
    return std::none_of(url.begin(), url.end(), IsControlByte) && !HoldsBidirectionalControl(url);
}

/// Collects the openers that have finished, so none is left a zombie for long.
void ReapFinished() {
    std::erase_if(opener().running, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

/// Starts `xdg-open url` without a shell and without waiting; its output goes nowhere, so it
/// cannot mix into the game's own.
void StartOpener(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failure = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        Log::Warning("Cannot start xdg-open: {}", std::strerror(failure));
        return;
    }
    opener().running.push_back(pid);
}

}  // namespace

void OpenURL(const std::string& url) {
    opener().opened.push_back(url);
    ReapFinished();
    if (!IsSafe(url)) {
        Log::Warning(
            "Refused to open an address that is empty, starts with '-' or holds "
            "control characters");
        return;
    }
    if (opener().throughSystem) StartOpener(url);
}

void SetOpensThroughSystem(bool opens) {
    opener().throughSystem = opens;
}

std::vector<std::string> TakeOpenedUrls() {
    return std::exchange(opener().opened, {});
}

void Quit() {
    quitRequested = true;
}

bool TakeQuitRequest() {
    return std::exchange(quitRequested, false);
}

}  // namespace platform::Application
