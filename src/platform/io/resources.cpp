#include "platform/io/resources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "platform/base/exit_error.h"

namespace platform::Resources {
namespace {

std::filesystem::path shippedRoot = "assets";
std::optional<std::filesystem::path> overlayRoot;

}  // namespace

void SetRoots(std::filesystem::path shipped, std::optional<std::filesystem::path> overlay) {
    shippedRoot = std::move(shipped);
    overlayRoot = std::move(overlay);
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
