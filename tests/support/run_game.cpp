/*
 * Runs the game binary as a separate process and collects its output and exit status. RunGame
 * prepares arguments and a filtered environment, spawns the child, drains both pipes to their ends
 * and only then waits for it. That order matters: a child blocked on a full pipe would never exit.
 * States() later picks the JSON objects out of the collected output.
 */
#include "support/run_game.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace testing_support {
namespace {

/// Reads both pipes to their ends without letting either fill up.
void Drain(int outFd, int errFd, std::string& out, std::string& err) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            // A finished pipe has fd -1, which poll ignores. POLLHUP is read as well, because last
            // bytes may still be waiting and the end shows only as a read of 0.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

// An entry without "=" is returned whole.
std::string NameOf(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

/// Whether the child gets this variable of ours: not when the test sets it, and never the
/// developer's own game settings, data folder or display.
bool Inherited(const std::string& entry, const std::vector<std::string>& extra) {
    // Names ending in "=" match one variable, while "POWERPATH_" drops a whole family. A test can
    // still set any of them through `extra`, which is not filtered here.
    for (const char* dropped :
         {"POWERPATH_", "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_DATA_HOME="})
        if (entry.starts_with(dropped)) return false;
    // Compares whole names: an extra "LANG=de" replaces our "LANG=C" but leaves "LANGUAGE=en"
    // alone.
    return std::none_of(extra.begin(), extra.end(),
                        [&](const std::string& e) { return NameOf(e) == NameOf(entry); });
}

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry)
        if (Inherited(*entry, extra)) env.emplace_back(*entry);
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// The pointers lead into the strings of `texts`, which must stay alive and unchanged until the
// spawn. The closing null marks the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::vector<nlohmann::json> GameRun::States() const {
    std::vector<nlohmann::json> states;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // A line that is not JSON parses to a discarded value instead of throwing, so log lines
        // between the states are skipped, as are bare numbers or strings.
        auto parsed = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_object()) states.push_back(std::move(parsed));
    }
    return states;
}

GameRun RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<std::string> argv{POWERPATH_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = ChildEnvironment(env);
    auto argPointers = Pointers(argv);
    auto envPointers = Pointers(envp);

    int outPipe[2];
    int errPipe[2];
    // Close-on-exec leaves the child just the copies on its stdout and stderr, so the pipes end
    // when those are closed.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    pid_t pid = 0;
    // Returns the error number itself, and does not search PATH for the binary.
    const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argPointers.data(),
                                    envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write ends must go before Drain, or the pipes would never reach their end.
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);

    GameRun run;
    Drain(outPipe[0], errPipe[0], run.out, run.err);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by SIGSEGV (11) is reported as 139.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

}  // namespace testing_support
