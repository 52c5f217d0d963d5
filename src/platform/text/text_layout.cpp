#include "platform/text/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/base/exit_error.h"

namespace platform {
namespace {

void Check(UErrorCode status, const char* what) {
    if (U_FAILURE(status))
        throw EnvironmentFailure(std::string("ICU: ") + what + ": " + u_errorName(status));
}

/// The fonts of one style, and the glyph questions layout asks of them.
struct StyleFonts {
    int pixelSize;
    FontWeight weight;

    TTF_Font* Get(FontFace face) const { return Fonts::Get(face, pixelSize, weight); }

    bool Provides(FontFace face, UChar32 c) const {
        return TTF_GlyphIsProvided32(Get(face), c) != 0;
    }

    std::optional<FontFace> FirstProviding(UChar32 c) const {
        for (FontFace face : Fonts::FallbackChain())
            if (Provides(face, c)) return face;
        return std::nullopt;
    }
};

StyleFonts FontsOf(const TextStyle& style) {
    return {style.pixelSize, style.bold ? FontWeight::Bold : FontWeight::Regular};
}

std::vector<UChar32> CodePoints(const icu::UnicodeString& text) {
    std::vector<UChar32> points;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        points.push_back(text.char32At(i));
    return points;
}

UScriptCode ScriptOf(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    return U_SUCCESS(status) ? script : USCRIPT_UNKNOWN;
}

/// Joiners, direction marks and the like: shapers consume them, fonts need no glyph.
bool IsInvisible(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// Spaces, digits, punctuation and combining marks belong to no script of their own, so they
/// follow their neighbours' font and script instead of breaking a run in two.
bool IsNeutral(UChar32 c) {
    const UScriptCode script = ScriptOf(c);
    return script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN ||
           IsInvisible(c);
}

/// Each unset value is taken from its nearest neighbour that `fits(i, value)`, looking back
/// before looking ahead; `fallback(i)` for the rest.
template <class T, class Fits, class Fallback>
std::vector<T> FillFromNeighbours(std::vector<std::optional<T>> values, Fits fits,
                                  Fallback fallback) {
    for (size_t i = 1; i < values.size(); ++i)
        if (!values[i] && values[i - 1] && fits(i, *values[i - 1])) values[i] = values[i - 1];
    for (size_t i = values.size(); i-- > 1;)
        if (!values[i - 1] && values[i] && fits(i - 1, *values[i])) values[i - 1] = values[i];
    std::vector<T> filled;
    for (size_t i = 0; i < values.size(); ++i)
        filled.push_back(values[i] ? *values[i] : fallback(i));
    return filled;
}

std::vector<FontFace> ChooseFaces(const std::vector<UChar32>& points, const StyleFonts& fonts) {
    std::vector<std::optional<FontFace>> providers;
    std::vector<std::optional<FontFace>> faces;
    for (UChar32 c : points) {
        providers.push_back(fonts.FirstProviding(c));
        faces.push_back(IsNeutral(c) ? std::nullopt : providers.back());
    }
    const auto fits = [&](size_t i, FontFace face) {
        return !providers[i] || IsInvisible(points[i]) || fonts.Provides(face, points[i]);
    };
    const auto fallback = [&](size_t i) {
        return providers[i].value_or(Fonts::FallbackChain().front());
    };
    return FillFromNeighbours(std::move(faces), fits, fallback);
}

std::vector<UScriptCode> ChooseScripts(const std::vector<UChar32>& points) {
    std::vector<std::optional<UScriptCode>> scripts;
    for (UChar32 c : points)
        scripts.push_back(IsNeutral(c) ? std::nullopt : std::optional(ScriptOf(c)));
    const auto any = [](size_t, UScriptCode) { return true; };
    return FillFromNeighbours(std::move(scripts), any, [](size_t) { return USCRIPT_COMMON; });
}

/// UTF-16 offsets [start, limit), as ICU counts.
struct Range {
    int32_t start;
    int32_t limit;
};

struct Shaping {
    FontFace face;
    UScriptCode script;
    friend bool operator==(const Shaping&, const Shaping&) = default;
};

/// A range of a line shaped as one: one direction, one font, one script.
struct Piece {
    Range range;
    TextDirection direction;
    Shaping shaping;
};

struct CloseBidi {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};
using Bidi = std::unique_ptr<UBiDi, CloseBidi>;

Bidi OpenBidi() {
    Bidi bidi(ubidi_open());
    if (!bidi) Check(U_MEMORY_ALLOCATION_ERROR, "bidi");
    return bidi;
}

/// The text between two '\n's with its bidi levels and the font and script of every character.
/// The bidi object points into the text, so a paragraph stays where it was made.
class Paragraph {
public:
    Paragraph(const std::string& utf8, const StyleFonts& fonts)
        : text_(icu::UnicodeString::fromUTF8(utf8)), bidi_(OpenBidi()) {
        UErrorCode status = U_ZERO_ERROR;
        ubidi_setPara(bidi_.get(), text_.getBuffer(), text_.length(), UBIDI_DEFAULT_LTR, nullptr,
                      &status);
        Check(status, "bidi paragraph");
        const std::vector<UChar32> points = CodePoints(text_);
        const std::vector<FontFace> faces = ChooseFaces(points, fonts);
        const std::vector<UScriptCode> scripts = ChooseScripts(points);
        for (size_t k = 0; k < points.size(); ++k)
            shaping_.insert(shaping_.end(), U16_LENGTH(points[k]), Shaping{faces[k], scripts[k]});
    }
    Paragraph(const Paragraph&) = delete;
    Paragraph& operator=(const Paragraph&) = delete;

    int32_t length() const { return text_.length(); }

    /// Whether `range` holds only characters that draw nothing: direction marks, joiners, soft
    /// hyphens.
    bool Invisible(Range range) const {
        for (int32_t i = range.start; i < range.limit; i = text_.moveIndex32(i, 1))
            if (!IsInvisible(text_.char32At(i))) return false;
        return true;
    }

    std::string Utf8(Range range) const {
        std::string utf8;
        text_.tempSubStringBetween(range.start, range.limit).toUTF8String(utf8);
        return utf8;
    }

    /// Spaces at the end of a line take no room.
    Range Trimmed(Range range) const {
        while (range.limit > range.start && u_isUWhiteSpace(text_.charAt(range.limit - 1)))
            --range.limit;
        return range;
    }

    /// Where a line may end, after each of these offsets.
    std::vector<int32_t> LineBreaks() const {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> breaks(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        Check(status, "line breaks");
        breaks->setText(text_);
        std::vector<int32_t> ends;
        for (int32_t end = breaks->next(); end != icu::BreakIterator::DONE; end = breaks->next())
            ends.push_back(end);
        return ends;
    }

    /// The pieces of the line `range`, left to right as they are seen.
    std::vector<Piece> Pieces(Range range) const {
        if (range.start == range.limit) return {};
        UErrorCode status = U_ZERO_ERROR;
        const Bidi line = OpenBidi();
        ubidi_setLine(bidi_.get(), range.start, range.limit, line.get(), &status);
        const int32_t count = ubidi_countRuns(line.get(), &status);
        Check(status, "bidi line");
        std::vector<Piece> pieces;
        for (int32_t i = 0; i < count; ++i) {
            int32_t start = 0;
            int32_t length = 0;
            const auto direction = ubidi_getVisualRun(line.get(), i, &start, &length) == UBIDI_RTL
                                       ? TextDirection::RightToLeft
                                       : TextDirection::LeftToRight;
            AppendPieces(pieces, {range.start + start, range.start + start + length}, direction);
        }
        return pieces;
    }

private:
    /// Splits one directional run where font or script change; right to left, the last comes first.
    void AppendPieces(std::vector<Piece>& pieces, Range run, TextDirection direction) const {
        const auto first = pieces.size();
        for (int32_t start = run.start, limit; start < run.limit; start = limit) {
            limit = start + 1;
            while (limit < run.limit && shaping_[limit] == shaping_[start]) ++limit;
            pieces.push_back({{start, limit}, direction, shaping_[start]});
        }
        if (direction == TextDirection::RightToLeft)
            std::reverse(pieces.begin() + first, pieces.end());
    }

    const icu::UnicodeString text_;
    Bidi bidi_;
    std::vector<Shaping> shaping_;  ///< per UTF-16 unit
};

/// The font of `run`, told the run's direction and script.
TTF_Font* Prepare(const TextRun& run, const StyleFonts& fonts) {
    TTF_Font* font = fonts.Get(run.font);
    const bool rightToLeft = run.direction == TextDirection::RightToLeft;
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script.c_str());
    return font;
}

int MeasuredWidth(const TextRun& run, const StyleFonts& fonts) {
    int width = 0;
    if (TTF_SizeUTF8(Prepare(run, fonts), run.text.c_str(), &width, nullptr) != 0)
        throw EnvironmentFailure("SDL_ttf: cannot measure \"" + run.text + "\": " + TTF_GetError());
    return width;
}

/// The runs of one line that draw something. A run of only invisible characters (a direction
/// mark makes a run of its own) or of no width takes no room, and SDL_ttf refuses to render it.
std::vector<TextRun> LineRuns(const Paragraph& paragraph, Range range, int line,
                              const StyleFonts& fonts) {
    std::vector<TextRun> runs;
    for (const Piece& piece : paragraph.Pieces(range)) {
        if (paragraph.Invisible(piece.range)) continue;
        TextRun run{paragraph.Utf8(piece.range),
                    piece.direction,
                    piece.shaping.face,
                    uscript_getShortName(piece.shaping.script),
                    line,
                    0,
                    0};
        run.width = MeasuredWidth(run, fonts);
        if (run.width > 0) runs.push_back(std::move(run));
    }
    return runs;
}

int Width(const std::vector<TextRun>& runs) {
    int width = 0;
    for (const TextRun& run : runs) width += run.width;
    return width;
}

/// Greedy: each line takes as many break-separated pieces as fit; a piece wider than the whole
/// line gets a line of its own.
std::vector<Range> Wrap(const Paragraph& paragraph, float maxWidth, const StyleFonts& fonts) {
    if (maxWidth <= 0) return {paragraph.Trimmed({0, paragraph.length()})};
    std::vector<Range> lines;
    int32_t start = 0;
    int32_t fitted = 0;
    for (int32_t end : paragraph.LineBreaks()) {
        const Range candidate = paragraph.Trimmed({start, end});
        if (fitted > start && Width(LineRuns(paragraph, candidate, 0, fonts)) > maxWidth) {
            lines.push_back(paragraph.Trimmed({start, fitted}));
            start = fitted;
        }
        fitted = end;
    }
    lines.push_back(paragraph.Trimmed({start, paragraph.length()}));
    return lines;
}

std::vector<std::string> SplitLines(const std::string& utf8) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = utf8.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(utf8.substr(start, end - start));
    lines.push_back(utf8.substr(start));
    return lines;
}

struct Layout {
    std::vector<TextRun> runs;
    int width = 0;
    int lineCount = 0;
};

int AlignedX(Align align, int room) {
    switch (align) {
        case Align::Left:
            return 0;
        case Align::Center:
            return room / 2;
        case Align::Right:
            return room;
    }
    return 0;
}

/// The block is as wide as its widest line; the others sit inside it as aligned.
Layout Place(std::vector<std::vector<TextRun>> lines, Align align) {
    Layout layout{{}, 0, static_cast<int>(lines.size())};
    for (const auto& line : lines) layout.width = std::max(layout.width, Width(line));
    for (auto& line : lines) {
        int x = AlignedX(align, layout.width - Width(line));
        for (TextRun& run : line) {
            run.x = x;
            x += run.width;
            layout.runs.push_back(std::move(run));
        }
    }
    return layout;
}

Layout Lay(const std::string& utf8, const TextStyle& style, const StyleFonts& fonts) {
    std::vector<std::vector<TextRun>> lines;
    for (const std::string& source : SplitLines(utf8)) {
        const Paragraph paragraph(source, fonts);
        for (const Range range : Wrap(paragraph, style.maxWidth, fonts))
            lines.push_back(LineRuns(paragraph, range, static_cast<int>(lines.size()), fonts));
    }
    return Place(std::move(lines), style.align);
}

/// Vertical measures every line of a block shares: the tallest of the fonts it uses.
struct LineMetrics {
    int ascent = 0;
    int below = 0;  ///< from the baseline to the bottom of a rendered run
    int pitch = 0;  ///< baseline to baseline

    int Height(int lineCount) const { return (lineCount - 1) * pitch + ascent + below; }
};

LineMetrics MetricsOf(const Layout& layout, const TextStyle& style, const StyleFonts& fonts) {
    LineMetrics metrics;
    int lineSkip = 0;
    const auto include = [&](FontFace face) {
        TTF_Font* font = fonts.Get(face);
        metrics.ascent = std::max(metrics.ascent, TTF_FontAscent(font));
        metrics.below = std::max(metrics.below, TTF_FontHeight(font) - TTF_FontAscent(font));
        lineSkip = std::max(lineSkip, TTF_FontLineSkip(font));
    };
    include(Fonts::FallbackChain().front());
    for (const TextRun& run : layout.runs) include(run.font);
    metrics.pitch = static_cast<int>(std::lround(lineSkip * style.lineSpacing));
    return metrics;
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

/// The block starts as the text colour at zero opacity, like the background of a rendered run.
SDL_Surface* CreateBlock(int width, int height, SDL_Color color) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw EnvironmentFailure(std::string("SDL: text surface: ") + SDL_GetError());
    if (SDL_FillRect(surface, nullptr,
                     SDL_MapRGBA(surface->format, color.r, color.g, color.b, 0))) {
        SDL_FreeSurface(surface);
        throw EnvironmentFailure(std::string("SDL: text surface: ") + SDL_GetError());
    }
    return surface;
}

Uint32* Row(const SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

/// Lays the coverage of `glyphs` over the block with its top left at `at`. Every pixel of both
/// holds the text colour, so only opacity combines; SDL's blitter would round the colour off at
/// the anti-aliased edges.
void Stamp(const SDL_Surface* glyphs, SDL_Surface* block, SDL_Point at) {
    const SDL_Rect bounds{0, 0, block->w, block->h};
    const SDL_Rect wanted{at.x, at.y, glyphs->w, glyphs->h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&bounds, &wanted, &area)) return;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Uint32* from = Row(glyphs, y - at.y);
        Uint32* to = Row(block, y);
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Uint32 over = from[x - at.x] >> 24;
            const Uint32 under = to[x] >> 24;
            const Uint32 alpha = over + under - (over * under + 127) / 255;
            to[x] = alpha << 24 | (to[x] & 0xFFFFFF);
        }
    }
}

/// What a block is drawn with, and what it is called in a failure.
struct Pen {
    const StyleFonts& fonts;
    SDL_Color color;
    std::string_view source;
};

void DrawRun(SDL_Surface* block, const TextRun& run, int baseline, const Pen& pen) {
    TTF_Font* font = Prepare(run, pen.fonts);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyphs(
        TTF_RenderUTF8_Blended(font, run.text.c_str(), pen.color), SDL_FreeSurface);
    if (!glyphs)
        throw EnvironmentFailure(std::string(pen.source) + ": SDL_ttf: cannot draw \"" + run.text +
                                 "\": " + TTF_GetError());
    Stamp(glyphs.get(), block, {run.x, baseline - TTF_FontAscent(font)});
}

}  // namespace

TextBlock::TextBlock(SDL_Surface* surface, int lineCount)
    : surface_(surface), lineCount_(lineCount) {}

void TextBlock::FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

int TextBlock::width() const {
    return surface_->w;
}

int TextBlock::height() const {
    return surface_->h;
}

TextBlock RenderText(const std::string& utf8, const TextStyle& style, std::string_view source) {
    const StyleFonts fonts = FontsOf(style);
    const Layout layout = Lay(utf8, style, fonts);
    const LineMetrics metrics = MetricsOf(layout, style, fonts);
    const Pen pen{fonts, ToSdl(style.color), source};
    TextBlock block(CreateBlock(layout.width, metrics.Height(layout.lineCount), pen.color),
                    layout.lineCount);
    for (const TextRun& run : layout.runs)
        DrawRun(block.surface(), run, run.line * metrics.pitch + metrics.ascent, pen);
    return block;
}

TextExtent MeasureText(const std::string& utf8, const TextStyle& style) {
    const StyleFonts fonts = FontsOf(style);
    const Layout layout = Lay(utf8, style, fonts);
    const LineMetrics metrics = MetricsOf(layout, style, fonts);
    return {layout.width, metrics.Height(layout.lineCount), layout.lineCount, metrics.pitch};
}

std::vector<TextRun> LayoutRuns(const std::string& utf8, const TextStyle& style) {
    return Lay(utf8, style, FontsOf(style)).runs;
}

std::vector<char32_t> MissingGlyphs(const std::string& utf8) {
    const StyleFonts fonts = FontsOf(TextStyle{});
    std::vector<char32_t> missing;
    for (UChar32 c : CodePoints(icu::UnicodeString::fromUTF8(utf8))) {
        if (c == '\n' || IsInvisible(c) || fonts.FirstProviding(c)) continue;
        if (std::find(missing.begin(), missing.end(), static_cast<char32_t>(c)) == missing.end())
            missing.push_back(static_cast<char32_t>(c));
    }
    return missing;
}

}  // namespace platform
