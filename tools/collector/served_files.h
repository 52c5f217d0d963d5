#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace collector {

/// The regular file that `relative` names inside `folder`, or nothing when it names none or
/// would leave the folder (through "..", an absolute path or a symbolic link pointing out).
std::optional<std::filesystem::path> FileInFolder(const std::filesystem::path& folder,
                                                  const std::string& relative);

/// The whole content of `file`, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// The Content-Type for a file, from its extension.
std::string ContentTypeOf(const std::filesystem::path& file);

}  // namespace collector
