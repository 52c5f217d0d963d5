#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace platform {

struct Sprite;

/// Rasterised pictures kept on disk between runs, so a second start rasterises nothing. An entry
/// is named by a digest of the picture's file content and the size it was rasterised for, and holds
/// the pixels as the texture cache uses them (ARGB8888) after a small header and before a checksum.
/// An entry that is missing, short, of another size or damaged is ignored and written again; a
/// folder that cannot be written only costs the time to rasterise.
namespace PictureCacheDisk {

/// The most the folder holds; past it, the entries used longest ago are removed.
constexpr uintmax_t kBudgetBytes = uintmax_t{128} << 20;

/// Where entries are kept; nothing (the default, as in headless runs and tests) keeps none.
/// A folder given is trimmed to `budget` bytes first, so sizes a window will never draw again
/// do not fill the disk over the runs.
void SetFolder(std::optional<std::filesystem::path> folder, uintmax_t budget = kBudgetBytes);
/// Whether pictures are kept on disk, as in a windowed run.
bool Keeps();
/// The folder of a windowed run: POWERPATH_CACHE_DIR, else $XDG_CACHE_HOME/powerpath, else
/// ~/.cache/powerpath; nothing when none of them is set.
std::optional<std::filesystem::path> DefaultFolder();

/// The kept picture of `sprite` rasterised for `width` × `height` as a new ARGB8888 surface the
/// caller frees (of the size the rasteriser gave, within that box), or null when there is none
/// that reads back whole.
SDL_Surface* Load(const Sprite& sprite, int width, int height);
/// Keeps `pixels` (ARGB8888, within the box) as the picture of `sprite` rasterised for
/// `width` × `height`.
void Store(const Sprite& sprite, int width, int height, const SDL_Surface& pixels);

/// A packaged picture as a cache rasterised it: its resource path and the box it was asked for.
struct PictureSize {
    std::string file;  ///< the resource path, as Sprite::Load takes it
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};
/// Keeps `pictures` under `name` (letters, digits and dashes), for a later run to read back.
void StoreList(const std::string& name, const std::vector<PictureSize>& pictures);
/// The list kept under `name`; empty when there is none. Lines that do not read as a picture
/// and a plausible size are left out.
std::vector<PictureSize> LoadList(const std::string& name);

}  // namespace PictureCacheDisk
}  // namespace platform
