// Kills a process in the middle of flushing the settings store, again and again, and checks
// that the store always reopens holding exactly one whole flush.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/io/settings_store.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;

struct WriterRun {
    int status = 0;      ///< as reported by waitpid
    int lastReport = 0;  ///< the last flush the writer said it finished, 0 for none
};

/// Each report is written whole, one "<round>\n" per write, so no line is ever cut short.
int LastReport(const std::string& output) {
    std::istringstream lines(output);
    int last = 0;
    for (int round; lines >> round;) last = round;
    return last;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    return text;
}

/// Starts the writer on `file` with its stdout on a pipe: its pid and the pipe's reading end.
std::pair<pid_t, int> StartWriter(const fs::path& file) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        execl(POWERPATH_STORE_WRITER, "store_writer", file.c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    return {pid, out[0]};
}

/// How long the writer takes from its start to its first finished flush on this machine and
/// build (a sanitised build starts far slower), so that kill moments cover its whole life.
std::chrono::milliseconds TimeToFirstFlush(const fs::path& file) {
    const auto start = std::chrono::steady_clock::now();
    const auto [pid, out] = StartWriter(file);
    char first = 0;
    const ssize_t got = read(out, &first, 1);
    const auto taken = std::chrono::steady_clock::now() - start;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(out);
    if (got != 1) throw std::runtime_error("the writer reported nothing");
    return std::chrono::duration_cast<std::chrono::milliseconds>(taken);
}

/// Starts the writer on `file`, kills it after `time`, and collects what it reported.
WriterRun RunWriterFor(const fs::path& file, std::chrono::milliseconds time) {
    const auto [pid, out] = StartWriter(file);
    std::this_thread::sleep_for(time);
    kill(pid, SIGKILL);
    WriterRun run;
    waitpid(pid, &run.status, 0);
    run.lastReport = LastReport(ReadAll(out));
    close(out);
    return run;
}

std::vector<std::string> CountedKeys() {
    std::vector<std::string> keys;
    for (int k = 0; k < 20; ++k) keys.push_back("k" + std::to_string(k));
    return keys;
}

/// Every key holds what the writer's flush `round` wrote; round 0 means nothing was stored.
void ExpectRound(const SettingsStore& store, int32_t round) {
    if (round == 0) {
        for (const auto& key : CountedKeys()) EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_FALSE(store.HasKey("c"));
        return;
    }
    EXPECT_EQ(store.GetFloat("b"), static_cast<float>(round) + 0.5f);
    EXPECT_EQ(store.GetString("c"), std::to_string(round));
    for (const auto& key : CountedKeys()) EXPECT_EQ(store.GetInt(key), round) << key;
}

class SettingsCrashTest : public testing::Test {
protected:
    bool AnyMovedAside() const {
        return std::ranges::any_of(fs::directory_iterator(folder_), [](const auto& entry) {
            return entry.path().filename().string().find(".corrupt-") != std::string::npos;
        });
    }

    testing_support::TempDir dir_;
    const fs::path folder_ = dir_.path();
};

TEST_F(SettingsCrashTest, KilledWriterLeavesExactlyOneWholeFlush) {
    std::mt19937 random(1234);
    // Kill moments from before the store opens to well past its first flush.
    const auto firstFlush = TimeToFirstFlush(folder_ / "calibration.db");
    std::uniform_int_distribution<int> millis(1, static_cast<int>(2 * firstFlush.count()) + 40);
    int trialsWithReports = 0;
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const fs::path file = folder_ / ("settings" + std::to_string(trial) + ".db");
        const WriterRun run = RunWriterFor(file, std::chrono::milliseconds(millis(random)));
        ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
            << "the writer ended by itself, status " << run.status;

        const auto store = SettingsStore::OpenFile(file);
        const int32_t round = store->GetInt("a").value_or(0);
        EXPECT_TRUE(round == run.lastReport || round == run.lastReport + 1)
            << "stored " << round << " after reporting " << run.lastReport;
        ExpectRound(*store, round);
        if (run.lastReport > 0) ++trialsWithReports;
    }
    EXPECT_FALSE(AnyMovedAside());
    EXPECT_GT(trialsWithReports, 0) << "the writer never finished a flush";
}

}  // namespace
