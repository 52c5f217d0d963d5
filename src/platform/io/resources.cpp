#include "platform/io/resources.h"

#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/base/exit_error.h"

namespace platform::Resources {
namespace {

std::filesystem::path shippedRoot = "assets";
std::optional<std::filesystem::path> overlayRoot;
int generation = 0;

/// No script, board, catalogue, table or picture comes near this; a device such as /dev/zero or
/// a runaway file would otherwise be read until memory runs out.
constexpr std::uintmax_t kMaxFileBytes = 16 * 1024 * 1024;

/// Refuses a file that is no regular file (a device, a pipe, a folder) or is over the cap. A file
/// that is not there is left for the read to report.
void CheckReadable(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return;
    if (!std::filesystem::is_regular_file(status))
        throw BadInput(file.string() + ": not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > kMaxFileBytes)
        throw BadInput(file.string() + ": larger than " + std::to_string(kMaxFileBytes) + " bytes");
}

}  // namespace

void SetRoots(std::filesystem::path shipped, std::optional<std::filesystem::path> overlay) {
    shippedRoot = std::move(shipped);
    overlayRoot = std::move(overlay);
    ++generation;
}

int Generation() {
    return generation;
}

std::optional<std::filesystem::path> Find(const std::string& path, const std::string& extension) {
    const std::string relative = path + extension;
    std::error_code error;
    if (overlayRoot && std::filesystem::is_regular_file(*overlayRoot / relative, error))
        return *overlayRoot / relative;
    if (std::filesystem::is_regular_file(shippedRoot / relative, error))
        return shippedRoot / relative;
    return std::nullopt;
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
    std::set<std::string> paths;
    for (const auto& root : {std::optional(shippedRoot), overlayRoot}) {
        std::error_code error;
        if (!root || !std::filesystem::is_directory(*root / folder, error)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(*root / folder, error))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                paths.insert(folder + "/" + entry.path().stem().string());
    }
    return {paths.begin(), paths.end()};
}

std::string ReadFile(const std::filesystem::path& file) {
    CheckReadable(file);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BadInput(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw BadInput(file.string() + ": cannot be read");
    return text.str();
}

std::string ReadText(const std::string& path, const std::string& extension) {
    const auto file = Find(path, extension);
    if (!file) throw BadInput(DisplayName(path, extension) + ": missing");
    return ReadFile(*file);
}

std::string DisplayName(const std::string& path, const std::string& extension) {
    if (const auto file = Find(path, extension)) return file->string();
    return "assets/" + path + extension;
}

}  // namespace platform::Resources
