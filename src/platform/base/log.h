#pragma once
#include <spdlog/spdlog.h>

#include <string>
#include <vector>

namespace platform::Log {

/// Sends the developer log to stderr (POWERPATH_LOG=stderr), to a file, or nowhere. A file that
/// cannot be opened for writing throws platform::ExitError (environment) naming it.
void ToStderr();
void ToFile(const std::string& path);
void ToNowhere();

/// Keeps every line from now on in memory as well, for tests; `Captured` returns them. Each
/// call starts afresh.
void StartCapture();
std::vector<std::string> Captured();

template <class... Args>
void Info(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::info(format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::warn(format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::error(format, std::forward<Args>(args)...);
}

}  // namespace platform::Log
