#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::Resources {

/// Where packaged files come from: the shipped folder, and an optional overlay whose files
/// replace the shipped ones of the same path.
void SetRoots(std::filesystem::path shipped, std::optional<std::filesystem::path> overlay);

/// Counts the calls of SetRoots: what was loaded from the roots of one count is kept only
/// while that count lasts (see ResourceCache).
int Generation();

/// The file for a resource path such as "Data/Levels" with the given extension (".json"),
/// looked up in the overlay first; empty when neither folder has it.
std::optional<std::filesystem::path> Find(const std::string& path, const std::string& extension);

/// The whole text of a resource; throws platform::ExitError (bad input) naming the path when the
/// file is missing or unreadable.
std::string ReadText(const std::string& path, const std::string& extension);

/// The resource paths of the files with `extension` in a resource folder (such as
/// "art/weapons"), overlay and shipped together, in name order, without the extension.
std::vector<std::string> List(const std::string& folder, const std::string& extension);

/// The whole text of any file; throws like ReadText, naming the file, and also for a file that is
/// no regular file or is larger than 16 MiB (16777216 bytes).
std::string ReadFile(const std::filesystem::path& file);

/// The name a resource goes by in messages: the file it resolves to, or "assets/<path><ext>".
std::string DisplayName(const std::string& path, const std::string& extension);

}  // namespace platform::Resources
