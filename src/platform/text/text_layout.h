#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/enum_names.h"
#include "platform/text/font_library.h"

struct SDL_Surface;

namespace platform {

/// Where shorter lines sit inside a block of text.
enum class Align { Left, Center, Right };

enum class TextDirection { LeftToRight, RightToLeft };

template <>
struct EnumNames<TextDirection> {
    static constexpr std::array names{"LeftToRight", "RightToLeft"};
};

/// How a block of text looks.
struct TextStyle {
    int pixelSize = 24;            ///< em size in pixels
    Color color = Color::White();  ///< opacity included
    bool bold = false;
    float maxWidth = 0;  ///< lines wrap to fit this many pixels; 0 never wraps
    Align align = Align::Left;
    float lineSpacing = 1;  ///< distance between baselines, in font line heights
};

/// A piece of one line drawn with one font in one direction, placed in the block.
struct TextRun {
    std::string text;         ///< UTF-8 in reading order (the shaper turns right-to-left around)
    TextDirection direction;  ///< Arabic reads right to left; digits and Latin inside it do not
    FontFace font;
    std::string script;  ///< the ISO 15924 code the shaper is told: "Latn", "Arab", "Hani"…
    int line;            ///< 0 for the first line
    int x;               ///< left edge in the block, pixels
    int width;           ///< pixels
};

/// A rendered block of text: an ARGB8888 surface with a transparent background, freed with the
/// block.
class TextBlock {
public:
    /// Takes ownership of `surface`.
    TextBlock(SDL_Surface* surface, int lineCount);

    SDL_Surface* surface() const { return surface_.get(); }
    int width() const;
    int height() const;
    int lineCount() const { return lineCount_; }

private:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    std::unique_ptr<SDL_Surface, FreeSurface> surface_;
    int lineCount_;
};

/// Draws `utf8` ('\n' starts a new line) in the style's fonts, wrapped and aligned. Characters
/// that draw nothing (direction marks, joiners, soft hyphens) take no room. A run that cannot be
/// drawn stops the game with a message starting with `source`, what the text is.
TextBlock RenderText(const std::string& utf8, const TextStyle& style,
                     std::string_view source = "text");

/// How much room a block of text takes, in pixels: RenderText's block size without drawing it.
struct TextExtent {
    int width = 0;  ///< the widest line
    int height = 0;
    int lineCount = 0;
    int pitch = 0;  ///< from one line's baseline to the next
};

/// The size of the block RenderText would draw.
TextExtent MeasureText(const std::string& utf8, const TextStyle& style);

/// The runs RenderText would draw, line by line and left to right on each line.
std::vector<TextRun> LayoutRuns(const std::string& utf8, const TextStyle& style = {});

/// The code points of `utf8` that no font in the fallback chain has a glyph for, each once.
std::vector<char32_t> MissingGlyphs(const std::string& utf8);

}  // namespace platform
