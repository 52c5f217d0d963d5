/*
 * Turns a face, pixel size and weight into an open SDL_ttf font. A table gives the file name; if
 * that font is not already open, SDL_ttf is started, the font folders are searched and the file is
 * opened. One process-wide library holds the folders, the paths found and the open fonts. A font
 * that fails to open is not stored, so the next request tries again.
 */
#include "platform/text/font_library.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/base/exit_error.h"

namespace platform::Fonts {
namespace {

namespace fs = std::filesystem;

struct FaceFiles {
    const char* regular;
    const char* bold;  ///< null when the family has no bold cut: SDL_ttf emboldens the regular one
    const char* package;
};

constexpr FontFace kChain[] = {FontFace::Sans, FontFace::Arabic, FontFace::Cjk};

// Indexed by the value of FontFace, so the rows must keep that enum's order: Cjk, value 2, picks
// the third.
constexpr FaceFiles kFiles[] = {
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "fonts-noto-core"},
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", "fonts-noto-core"},
    {"wqy-microhei.ttc", nullptr, "fonts-wqy-microhei"},
};

struct CloseFont {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

/// What the library has found and opened; closed (and SDL_ttf shut down) when the process ends.
struct Library {
    std::vector<fs::path> folders = SystemFontFolders();
    std::map<std::string, fs::path> found;
    /// By file, pixel size and whether SDL_ttf emboldens it.
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<TTF_Font, CloseFont>> open;
    bool started = false;

    ~Library() {
        // Members are destroyed only after this body, so the fonts are closed here by hand: they
        // must be gone before TTF_Quit.
        open.clear();
        if (started) TTF_Quit();
    }
};

Library& Shared() {
    static Library library;
    return library;
}

void StartTtf(Library& library) {
    if (library.started) return;
    if (TTF_Init() != 0) throw EnvironmentFailure(std::string("SDL_ttf: ") + TTF_GetError());
    library.started = true;
}

// Returns the first match in folder order, or an empty path. With the error-code overloads a
// missing or unreadable folder ends its own iteration instead of throwing, and the search moves on
// to the next.
fs::path Search(const std::vector<fs::path>& folders, const std::string& fileName) {
    std::error_code unreadable;
    for (const fs::path& folder : folders) {
        const auto options = fs::directory_options::skip_permission_denied;
        for (fs::recursive_directory_iterator it(folder, options, unreadable), end; it != end;
             it.increment(unreadable))
            if (it->path().filename() == fileName) return it->path();
    }
    return {};
}

const fs::path& Locate(Library& library, const std::string& fileName, const char* package) {
    auto known = library.found.find(fileName);
    if (known != library.found.end()) return known->second;
    fs::path file = Search(library.folders, fileName);
    if (file.empty())
        throw EnvironmentFailure(fileName + ": font missing: install the Debian package " +
                                 package);
    // Inserting into a map moves no existing entry, so the returned reference holds until `found`
    // is cleared.
    return library.found.emplace(fileName, std::move(file)).first->second;
}

TTF_Font* Open(const fs::path& file, int pixelSize, bool emboldened) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) throw EnvironmentFailure(file.string() + ": font unreadable: " + TTF_GetError());
    if (emboldened) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}

}  // namespace

std::span<const FontFace> FallbackChain() {
    return kChain;
}

TTF_Font* Get(FontFace face, int pixelSize, FontWeight weight) {
    const FaceFiles& files = kFiles[static_cast<int>(face)];
    const bool bold = weight == FontWeight::Bold;
    // Part of the key because the style is set on the font object itself: Cjk at 20 pixels opens
    // the same file twice, once plain and once emboldened.
    const bool emboldened = bold && !files.bold;
    const std::string fileName = bold && files.bold ? files.bold : files.regular;
    Library& library = Shared();
    auto key = std::tuple{fileName, pixelSize, emboldened};
    if (auto known = library.open.find(key); known != library.open.end())
        return known->second.get();

    StartTtf(library);
    TTF_Font* font = Open(Locate(library, fileName, files.package), pixelSize, emboldened);
    // The map takes ownership here; callers get a borrowed pointer and must not close it.
    library.open.emplace(std::move(key), font);
    return font;
}

std::vector<fs::path> SystemFontFolders() {
    return {"/usr/share/fonts", "/usr/local/share/fonts"};
}

void SetSearchFoldersForTesting(std::vector<fs::path> folders) {
    Library& library = Shared();
    // Closes the fonts, so pointers returned earlier by Get are no longer valid. SDL_ttf itself
    // stays started.
    library.open.clear();
    library.found.clear();
    library.folders = std::move(folders);
}

}  // namespace platform::Fonts
