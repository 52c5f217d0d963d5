/*
 * Keeps rasterised pictures as files in one folder, so that their pixels can be loaded again
 * instead of drawn afresh. SetFolder switches this on and trims the folder to its budget; until
 * then Load gives null and Store does nothing. Both find an entry through a name built from the
 * digest of the picture's source bytes and the size asked for, so a changed picture simply misses
 * its old entry. Store writes header, pixels and checksum, and ReadEntry accepts only a file that
 * matches that layout exactly. StoreList and LoadList keep plain text lists of pictures and sizes
 * in the same folder.
 */
#include "platform/render/picture_cache_disk.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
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

// ReadEntry turns away files that start differently, so a change to the entry layout needs a new
// value here, or old entries would be read by the new rules.
constexpr std::array<char, 8> kMagic{'P', 'P', 'P', 'I', 'X', '0', '0', '1'};
/// Magic, width, height.
constexpr size_t kHeaderBytes = kMagic.size() + 2 * sizeof(uint32_t);

// An empty value means that nothing is kept.
std::optional<std::filesystem::path>& Folder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// A variable set to nothing counts as unset, so DefaultFolder moves on to its next choice.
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
    // Reading and hashing run outside the lock, so a slow file does not hold up other threads. A
    // failure leaves the digest empty, and that result is remembered too, so the file is not tried
    // again.
    try {
        digest = Sha256Hex(sprite.bytes ? *sprite.bytes : Resources::ReadFile(sprite.file));
    } catch (const std::exception&) {
    }
    // Two threads may have hashed the same file meanwhile; the first result stored wins and both
    // return it.
    const std::lock_guard lock(mutex);
    return digests.try_emplace(sprite.file, digest).first->second;
}

std::optional<std::filesystem::path> EntryFile(const Sprite& sprite, int width, int height) {
    if (!Folder()) return std::nullopt;
    const std::string digest = ContentDigest(sprite);
    if (digest.empty()) return std::nullopt;
    // The name carries the size asked for, not the size kept: a square picture asked for at
    // 200×100 may hold 100×100 pixels but is still found under 200x100.
    return *Folder() /
           (digest + "-" + std::to_string(width) + "x" + std::to_string(height) + ".argb");
}

/// The largest side a kept list may ask for: past it a line is taken for damage.
constexpr int kLargestListedSide = 8192;

/// A checksum of the pixels (FNV-1a over 64-bit words), enough to catch a damaged file.
uint64_t Checksum(const uint32_t* pixels, size_t count) {
    uint64_t hash = 14695981039346656037ull;
    // Pixels are taken in pairs, the first in the low half of the word. With 5 pixels the loop
    // takes two pairs and the line after it takes the last one alone. Writing the test as i + 1 <
    // count avoids an underflow when count is 0.
    for (size_t i = 0; i + 1 < count; i += 2) {
        hash ^= pixels[i] | static_cast<uint64_t>(pixels[i + 1]) << 32;
        hash *= 1099511628211ull;
    }
    if (count % 2) hash = (hash ^ pixels[count - 1]) * 1099511628211ull;
    return hash;
}

// Bytes go out in the machine's own order, and Get32 reads them back the same way.
void Put32(std::string& out, uint32_t value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

uint32_t Get32(const std::string& in, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, in.data() + at, sizeof value);
    return value;
}

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The entry of a picture asked for at `width` × `height`, read straight into a new surface;
/// null unless the file is exactly an entry of a size within that box (the rasteriser keeps a
/// picture's proportions inside the box it is given) whose checksum holds.
SDL_Surface* ReadEntry(const std::filesystem::path& file, int width, int height) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::string header(kHeaderBytes, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    if (static_cast<size_t>(in.gcount()) != header.size() ||
        std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0)
        return nullptr;
    // A stored size too large for an int turns negative here and fails the check below.
    const auto keptWidth = static_cast<int>(Get32(header, kMagic.size()));
    const auto keptHeight = static_cast<int>(Get32(header, kMagic.size() + 4));
    // The size fields are checked against the box asked for before they size anything.
    if (keptWidth <= 0 || keptWidth > width || keptHeight <= 0 || keptHeight > height)
        return nullptr;
    SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormat(0, keptWidth, keptHeight, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    const size_t count = static_cast<size_t>(keptWidth) * static_cast<size_t>(keptHeight);
    // The pixels are read as one block, which is right only if the rows have no padding between
    // them.
    if (!surface || static_cast<size_t>(surface->pitch) != keptWidth * sizeof(uint32_t))
        return nullptr;
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    const auto pixelBytes = static_cast<std::streamsize>(count * sizeof(uint32_t));
    in.read(reinterpret_cast<char*>(pixels), pixelBytes);
    uint64_t checksum = 0;
    // The order matters: the checksum is read only after all pixels arrived, and nothing may
    // follow it. A 2×3 entry is therefore exactly 16 + 24 + 8 = 48 bytes.
    if (in.gcount() != pixelBytes ||
        !in.read(reinterpret_cast<char*>(&checksum), sizeof checksum) ||
        in.peek() != std::char_traits<char>::eof() || checksum != Checksum(pixels, count))
        return nullptr;
    // Ownership passes to the caller; on the earlier returns the pointer frees the surface.
    return surface.release();
}

/// Writes beside the entry and renames it into place, so a run stopped halfway leaves no
/// half-written entry under the real name.
void WriteEntry(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code error;
    // An error here needs no check of its own: without the folder the file cannot be opened, and
    // the failure is handled below.
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path partial = file.string() + ".partial";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the rename is decided.
    out.close();
    if (out) std::filesystem::rename(partial, file, error);
    if (!out || error) {
        std::filesystem::remove(partial, error);
        // Warns once per run, as later writes would probably fail for the same reason.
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
    // A folder that does not exist sets the error at once, giving an empty list rather than an
    // exception.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code entryError;
        // Lists and leftover partial files count towards the budget as well as entries; subfolders
        // are not entered.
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
    // With files of 40, 30 and 50 bytes, oldest first, and a budget of 60, the first two go and 50
    // bytes remain. A file that cannot be removed stays in the total, and the next one is tried.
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
    SDL_Surface* surface = ReadEntry(*file, width, height);
    if (!surface) return nullptr;
    // The new time puts the entry at the back of Trim's queue. A failure is ignored, since the
    // picture is already loaded.
    std::error_code error;
    std::filesystem::last_write_time(*file, std::filesystem::file_time_type::clock::now(), error);
    return surface;
}

void Store(const Sprite& sprite, int width, int height, const SDL_Surface& surface) {
    // Only 32-bit pixels readable without a lock can be copied below, and ReadEntry would refuse a
    // surface larger than the box.
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&surface) ||
        surface.w > width || surface.h > height)
        return;
    const auto file = EntryFile(sprite, width, height);
    if (!file) return;
    std::vector<uint32_t> pixels(static_cast<size_t>(surface.w) * static_cast<size_t>(surface.h));
    const auto rowBytes = static_cast<size_t>(surface.w) * sizeof(uint32_t);
    // Rows are copied one by one because the pitch may include padding: at width 3 and pitch 16,
    // 12 bytes are kept and 4 dropped.
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(
            pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(surface.w),
            static_cast<const char*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch,
            rowBytes);
    std::string bytes(kMagic.data(), kMagic.size());
    Put32(bytes, static_cast<uint32_t>(surface.w));
    Put32(bytes, static_cast<uint32_t>(surface.h));
    bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(uint32_t));
    const uint64_t checksum = Checksum(pixels.data(), pixels.size());
    bytes.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    WriteEntry(*file, bytes);
}

void StoreList(const std::string& name, const std::vector<PictureSize>& pictures) {
    if (!Folder()) return;
    std::string bytes;
    // The name comes last so that it may contain spaces; LoadList takes the rest of the line as
    // the name.
    for (const PictureSize& picture : pictures)
        bytes += std::to_string(picture.width) + " " + std::to_string(picture.height) + " " +
                 picture.file + "\n";
    WriteEntry(*Folder() / (name + ".list"), bytes);
}

std::vector<PictureSize> LoadList(const std::string& name) {
    std::vector<PictureSize> pictures;
    if (!Folder()) return pictures;
    std::ifstream in(*Folder() / (name + ".list"));
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        PictureSize picture;
        // If a number cannot be read, the stream fails and the name stays empty, so the check
        // below skips that line and the others still load.
        fields >> picture.width >> picture.height >> std::ws;
        std::getline(fields, picture.file);
        if (picture.file.empty() || picture.width <= 0 || picture.height <= 0 ||
            picture.width > kLargestListedSide || picture.height > kLargestListedSide)
            continue;
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

}  // namespace platform::PictureCacheDisk
