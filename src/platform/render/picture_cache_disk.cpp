#include "platform/render/picture_cache_disk.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/io/digest.h"
#include "platform/io/resources.h"
#include "platform/render/sprite.h"

namespace platform::PictureCacheDisk {
namespace {

constexpr std::array<char, 8> kMagic{'P', 'P', 'P', 'I', 'X', '0', '0', '1'};
/// Magic, width, height.
constexpr size_t kHeaderBytes = kMagic.size() + 2 * sizeof(uint32_t);

std::optional<std::filesystem::path>& Folder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return value;
}

/// SHA-256 of the picture's encoded bytes, worked out once for each file. Empty when the file
/// cannot be read: such a picture is not kept. Pictures may be prepared on another thread than
/// the drawing one, hence the lock.
std::string ContentDigest(const Sprite& sprite) {
    static std::mutex mutex;
    static std::map<std::string, std::string> digests;
    {
        const std::lock_guard lock(mutex);
        if (auto found = digests.find(sprite.file); found != digests.end()) return found->second;
    }
    std::string digest;
    try {
        digest = Sha256Hex(sprite.bytes ? *sprite.bytes : Resources::ReadFile(sprite.file));
    } catch (const std::exception&) {
    }
    const std::lock_guard lock(mutex);
    return digests.try_emplace(sprite.file, digest).first->second;
}

std::optional<std::filesystem::path> EntryFile(const Sprite& sprite, int width, int height) {
    if (!Folder()) return std::nullopt;
    const std::string digest = ContentDigest(sprite);
    if (digest.empty()) return std::nullopt;
    return *Folder() /
           (digest + "-" + std::to_string(width) + "x" + std::to_string(height) + ".argb");
}

/// A checksum of the pixels (FNV-1a over 64-bit words), enough to catch a damaged file.
uint64_t Checksum(const std::vector<uint32_t>& pixels) {
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i + 1 < pixels.size(); i += 2) {
        hash ^= pixels[i] | static_cast<uint64_t>(pixels[i + 1]) << 32;
        hash *= 1099511628211ull;
    }
    if (pixels.size() % 2) hash = (hash ^ pixels.back()) * 1099511628211ull;
    return hash;
}

void Put32(std::string& out, uint32_t value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

uint32_t Get32(const std::string& in, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, in.data() + at, sizeof value);
    return value;
}

/// The entry's pixels, row after row; nothing unless the file is exactly an entry of this size
/// whose checksum holds.
std::optional<std::vector<uint32_t>> ReadEntry(const std::filesystem::path& file, int width,
                                               int height) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The size fields are compared with the size asked for, never used to size a read.
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    const size_t expected = kHeaderBytes + count * sizeof(uint32_t) + sizeof(uint64_t);
    std::string bytes(expected + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<size_t>(in.gcount()) != expected) return std::nullopt;
    if (std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0 ||
        Get32(bytes, kMagic.size()) != static_cast<uint32_t>(width) ||
        Get32(bytes, kMagic.size() + 4) != static_cast<uint32_t>(height))
        return std::nullopt;
    std::vector<uint32_t> pixels(count);
    std::memcpy(pixels.data(), bytes.data() + kHeaderBytes, count * sizeof(uint32_t));
    uint64_t checksum = 0;
    std::memcpy(&checksum, bytes.data() + expected - sizeof checksum, sizeof checksum);
    if (checksum != Checksum(pixels)) return std::nullopt;
    return pixels;
}

/// Writes beside the entry and renames it into place, so a run stopped halfway leaves no
/// half-written entry under the real name.
void WriteEntry(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path partial = file.string() + ".partial";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) std::filesystem::rename(partial, file, error);
    if (!out || error) {
        std::filesystem::remove(partial, error);
        static bool warned = false;
        if (!std::exchange(warned, true))
            Log::Warning("{}: cannot keep rasterised pictures here; they are drawn afresh",
                         file.parent_path().string());
    }
}

struct KeptFile {
    std::filesystem::file_time_type used;
    uintmax_t bytes = 0;
    std::filesystem::path path;
};

std::vector<KeptFile> KeptFiles(const std::filesystem::path& folder) {
    std::vector<KeptFile> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        KeptFile file{it->last_write_time(entryError), it->file_size(entryError), it->path()};
        if (!entryError) files.push_back(std::move(file));
    }
    return files;
}

/// Removes the entries used longest ago (a read renews an entry's time) until the folder holds
/// no more than `budget` bytes.
void Trim(const std::filesystem::path& folder, uintmax_t budget) {
    std::vector<KeptFile> files = KeptFiles(folder);
    uintmax_t total = 0;
    for (const KeptFile& file : files) total += file.bytes;
    std::sort(files.begin(), files.end(),
              [](const KeptFile& a, const KeptFile& b) { return a.used < b.used; });
    std::error_code error;
    for (auto file = files.begin(); total > budget && file != files.end(); ++file)
        if (std::filesystem::remove(file->path, error)) total -= file->bytes;
}

}  // namespace

void SetFolder(std::optional<std::filesystem::path> folder, uintmax_t budget) {
    if (folder) Trim(*folder, budget);
    Folder() = std::move(folder);
}

bool Keeps() {
    return Folder().has_value();
}

std::optional<std::filesystem::path> DefaultFolder() {
    if (auto chosen = Environment("POWERPATH_CACHE_DIR")) return std::filesystem::path(*chosen);
    if (auto xdg = Environment("XDG_CACHE_HOME")) return std::filesystem::path(*xdg) / "powerpath";
    if (auto home = Environment("HOME"))
        return std::filesystem::path(*home) / ".cache" / "powerpath";
    return std::nullopt;
}

SDL_Surface* Load(const Sprite& sprite, int width, int height) {
    const auto file = EntryFile(sprite, width, height);
    if (!file) return nullptr;
    const auto pixels = ReadEntry(*file, width, height);
    if (!pixels) return nullptr;
    std::error_code error;
    std::filesystem::last_write_time(*file, std::filesystem::file_time_type::clock::now(), error);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const auto rowBytes = static_cast<size_t>(width) * sizeof(uint32_t);
    for (int y = 0; y < height; ++y)
        std::memcpy(
            static_cast<char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
            pixels->data() + static_cast<size_t>(y) * static_cast<size_t>(width), rowBytes);
    return surface;
}

void Store(const Sprite& sprite, const SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&surface)) return;
    const auto file = EntryFile(sprite, surface.w, surface.h);
    if (!file) return;
    std::vector<uint32_t> pixels(static_cast<size_t>(surface.w) * static_cast<size_t>(surface.h));
    const auto rowBytes = static_cast<size_t>(surface.w) * sizeof(uint32_t);
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(
            pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(surface.w),
            static_cast<const char*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch,
            rowBytes);
    std::string bytes(kMagic.data(), kMagic.size());
    Put32(bytes, static_cast<uint32_t>(surface.w));
    Put32(bytes, static_cast<uint32_t>(surface.h));
    bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(uint32_t));
    const uint64_t checksum = Checksum(pixels);
    bytes.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    WriteEntry(*file, bytes);
}

}  // namespace platform::PictureCacheDisk
