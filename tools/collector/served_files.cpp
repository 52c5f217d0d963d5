/*
 * Finds a requested name inside one folder, reads a file whole and picks a content type from its
 * extension. FileInFolder rejects unsuitable text first, then compares canonical paths, so the
 * decision rests on where the file really is.
 */
#include "served_files.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace collector {
namespace {

/// Whether `file` lies below `folder`; both are canonical.
bool Below(const std::filesystem::path& folder, const std::filesystem::path& file) {
    // Compares whole path components, so "/srv/games/a" is not below "/srv/game". The second test
    // excludes the folder itself.
    const auto [folderEnd, fileRest] =
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return folderEnd == folder.end() && fileRest != file.end();
}

bool Traverses(const std::filesystem::path& relative) {
    return std::any_of(relative.begin(), relative.end(),
                       [](const auto& part) { return part == ".."; });
}

}  // namespace

std::optional<std::filesystem::path> FileInFolder(const std::filesystem::path& folder,
                                                  const std::string& relative) {
    const std::filesystem::path path(relative);
    // A rooted path must be refused before the join, because `root / path` would drop `root`
    // altogether.
    if (relative.empty() || relative.find('\0') != std::string::npos || path.has_root_path() ||
        Traverses(path))
        return std::nullopt;
    std::error_code error;
    const auto root = std::filesystem::canonical(folder, error);
    if (error) return std::nullopt;
    // canonical() follows every symbolic link, so a link that points out of the folder fails here.
    const auto file = std::filesystem::canonical(root / path, error);
    if (error || !Below(root, file) || !std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    // An empty file sets the fail bit on `content`, not on `in`, so it yields an empty string
    // rather than nothing.
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

std::string ContentTypeOf(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types{
        {".xml", "text/xml"},    {".json", "application/json"}, {".png", "image/png"},
        {".jpg", "image/jpeg"},  {".jpeg", "image/jpeg"},       {".gif", "image/gif"},
        {".webp", "image/webp"}, {".txt", "text/plain"}};
    // The lookup is case-sensitive: ".PNG" gets the general binary type.
    const auto type = types.find(file.extension().string());
    return type == types.end() ? "application/octet-stream" : type->second;
}

}  // namespace collector
