#pragma once
#include <filesystem>
#include <optional>

struct SDL_Surface;

namespace platform {

struct Sprite;

/// Rasterised pictures kept on disk between runs, so a second start rasterises nothing. An entry
/// is named by a digest of the picture's file content and the drawn size, and holds the pixels
/// as the texture cache uses them (ARGB8888) after a small header and before a checksum. An
/// entry that is missing, short, of another size or damaged is ignored and written again; a
/// folder that cannot be written only costs the time to rasterise.
namespace PictureCacheDisk {

/// Where entries are kept; nothing (the default, as in headless runs and tests) keeps none.
void SetFolder(std::optional<std::filesystem::path> folder);
/// The folder of a windowed run: POWERPATH_CACHE_DIR, else $XDG_CACHE_HOME/powerpath, else
/// ~/.cache/powerpath; nothing when none of them is set.
std::optional<std::filesystem::path> DefaultFolder();

/// The kept picture of `sprite` at `width` × `height` as a new ARGB8888 surface the caller
/// frees, or null when there is none that reads back whole.
SDL_Surface* Load(const Sprite& sprite, int width, int height);
/// Keeps `pixels` (ARGB8888) as the picture of `sprite` at their size.
void Store(const Sprite& sprite, const SDL_Surface& pixels);

}  // namespace PictureCacheDisk
}  // namespace platform
