#pragma once
#include <array>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/base/enum_names.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace platform {

/// The typefaces text falls back through, in the order they are tried.
enum class FontFace {
    Sans,    ///< Noto Sans: Latin (Vietnamese included), Cyrillic, Greek, digits and punctuation
    Arabic,  ///< Noto Sans Arabic
    Cjk,     ///< WenQuanYi Micro Hei: Han, Hangul, kana
};

template <>
struct EnumNames<FontFace> {
    static constexpr std::array names{"Sans", "Arabic", "Cjk"};
};

enum class FontWeight { Regular, Bold };

/// The installed fonts, found by file name and opened with SDL_ttf on first use.
namespace Fonts {

/// Every face, in the order a character looks for a font that has its glyph.
std::span<const FontFace> FallbackChain();

/// The face at `pixelSize` pixels per em, opened once per file, size and weight and kept for
/// the whole run. A face whose file is not installed throws platform::ExitError (environment):
/// "<font file>: font missing: install the Debian package <package>".
TTF_Font* Get(FontFace face, int pixelSize, FontWeight weight = FontWeight::Regular);

/// Where installed fonts are looked for, folders searched recursively.
std::vector<std::filesystem::path> SystemFontFolders();

/// Tests look in their own folders instead; every font found or opened so far is forgotten.
void SetSearchFoldersForTesting(std::vector<std::filesystem::path> folders);

}  // namespace Fonts
}  // namespace platform
