#include "driver/process_copy.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

namespace Zenthar {
namespace {

/// Only this thread runs: a copy keeps just the thread that forks.
bool SingleThreaded() {
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/self/task", error);
    if (error) return false;
    int count = 0;
    for (const auto& task : tasks) {
        (void)task;
        ++count;
    }
    return count == 1;
}

/// In the copy: does the work, sends the result and ends without running this process's exit
/// handlers or flushing its buffers, which belong to the original.
[[noreturn]] void RunCopy(const std::function<void()>& work, std::span<std::byte> result, int out) {
    try {
        work();
    } catch (...) {
        _exit(1);
    }
    size_t sent = 0;
    while (sent < result.size()) {
        const ssize_t written = write(out, result.data() + sent, result.size() - sent);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) _exit(1);
        sent += static_cast<size_t>(written);
    }
    _exit(0);
}

/// Reads the copy's whole result; false when it sends less.
bool Receive(int in, std::span<std::byte> into) {
    size_t received = 0;
    while (received < into.size()) {
        const ssize_t got = read(in, into.data() + received, into.size() - received);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        received += static_cast<size_t>(got);
    }
    return true;
}

/// Waits for the copy to end; true when it ended normally.
bool EndedNormally(pid_t copy) {
    int status = 0;
    while (waitpid(copy, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool RunInProcessCopy(const std::function<void()>& work, std::span<std::byte> result) {
    if (!SingleThreaded()) return false;
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) return false;
    // What waits in the output buffers would otherwise be written twice, once by the copy.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t copy = fork();
    if (copy == 0) {
        close(channel[0]);
        RunCopy(work, result, channel[1]);
    }
    close(channel[1]);
    if (copy < 0) {
        close(channel[0]);
        return false;
    }
    std::vector<std::byte> received(result.size());
    const bool whole = Receive(channel[0], received);
    close(channel[0]);
    if (!EndedNormally(copy) || !whole) return false;
    std::copy(received.begin(), received.end(), result.begin());
    return true;
}

}  // namespace Zenthar
