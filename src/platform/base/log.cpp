#include "platform/base/log.h"

#include <spdlog/sinks/null_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <memory>

#include "platform/base/exit_error.h"

namespace platform::Log {
namespace {

std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> capture;

void Install(spdlog::sink_ptr sink) {
    // The pattern goes on the output sink alone: captured lines stay bare for tests to match.
    sink->set_pattern("[%H:%M:%S.%e] %v");
    auto logger = std::make_shared<spdlog::logger>("powerpath", std::move(sink));
    if (capture) logger->sinks().push_back(capture);
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(std::move(logger));
}

}  // namespace

void ToStderr() {
    Install(std::make_shared<spdlog::sinks::stderr_sink_mt>());
}

namespace {

constexpr std::size_t kMaxLogBytes = 4 * 1024 * 1024;

}  // namespace

void ToFile(const std::string& path) {
    // spdlog reports a file it cannot open (a folder, no write permission) by exception; it is
    // converted here into the game's own line.
    try {
        // Appended to, never emptied at start: a second game started on a data folder in use
        // would otherwise wipe the running one's log before the store's lock turns it away.
        // One earlier file is kept once the log passes its size.
        Install(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxLogBytes,
                                                                       /*max_files=*/1));
    } catch (const spdlog::spdlog_ex& error) {
        throw EnvironmentFailure(path + ": the developer log cannot be written there (" +
                                 error.what() + "); free the path or set POWERPATH_LOG=stderr");
    }
}

void ToNowhere() {
    Install(std::make_shared<spdlog::sinks::null_sink_mt>());
}

void StartCapture() {
    // A fresh buffer each time, so that one test never counts the lines of the one before it.
    auto& sinks = spdlog::default_logger()->sinks();
    if (capture) std::erase(sinks, capture);
    capture = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096);
    capture->set_pattern("%v");
    sinks.push_back(capture);
}

std::vector<std::string> Captured() {
    if (!capture) return {};
    auto lines = capture->last_formatted();
    for (auto& line : lines)
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return lines;
}

}  // namespace platform::Log
