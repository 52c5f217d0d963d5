/*
 * Checks how UTF-8 text is split into runs, measured, fitted to a box and drawn, using the fonts
 * installed on the machine. LayoutRuns yields runs in visual order with their line, position,
 * width, font and script, and small helpers join or search them so that a test can compare them
 * with the source text. RenderText, MeasureText and FittingPixelSize are held against each other,
 * since a caller that measures first relies on the drawing to agree. Most of the cases stand in
 * tables that feed parameterised suites, and a name in each row becomes part of the test's name.
 * The last suite swaps the font search folders for the whole process and has to put them back.
 */
#include "platform/text/text_layout.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/exit_error.h"
#include "platform/text/font_library.h"
#include "platform/text/text_fit.h"
#include "support/temp_dir.h"

namespace {

enum class Where { Start, Middle, End };

}  // namespace

// A specialisation cannot be declared inside the unnamed namespace, so that namespace is closed
// and reopened around it. It has to come before the first use of NameOf with a Where.
template <>
struct platform::EnumNames<Where> {
    // The names follow the order of the enumerators, so a new enumerator needs its name at the
    // same place.
    static constexpr std::array names{"Start", "Middle", "End"};
};

namespace {

namespace fs = std::filesystem;
using platform::Align;
using platform::FontFace;
using platform::TextDirection;
using platform::TextRun;
using platform::TextStyle;

// Used to show in a failure message how a text was split.
std::vector<std::string> Texts(const std::vector<TextRun>& runs) {
    std::vector<std::string> texts;
    for (const TextRun& run : runs) texts.push_back(run.text);
    return texts;
}

// The result points into `runs`, so the vector must outlive it. It is null when no single run
// holds the whole piece, which includes a piece split over two runs.
const TextRun* RunHolding(const std::vector<TextRun>& runs, const std::string& piece) {
    for (const TextRun& run : runs)
        if (run.text.find(piece) != std::string::npos) return &run;
    return nullptr;
}

/// Each line's runs joined, with `between` between the lines.
std::string Lines(const std::vector<TextRun>& runs, const std::string& between) {
    std::string joined;
    for (size_t i = 0; i < runs.size(); ++i) {
        // The separator goes in where the line number changes, not between runs of one line. The
        // runs are joined from left to right, so the result matches the source text just for text
        // that reads that way.
        if (i > 0 && runs[i].line != runs[i - 1].line) joined += between;
        joined += runs[i].text;
    }
    return joined;
}

int LineWidth(const std::vector<TextRun>& runs, int line) {
    // A line that has no runs gives 0.
    int width = 0;
    for (const TextRun& run : runs)
        if (run.line == line) width += run.width;
    return width;
}

// --- A sample phrase in every language the game ships ---------------------------------------

struct Sample {
    // Also the name of the test, so it has to be unique and made of letters, digits or
    // underscores.
    const char* language;
    const char* text;
    const char* word;  ///< a word of the language's own script
    FontFace font;     ///< the face that word is drawn with
};

// The word must come out inside a single run, as RunHolding searches the runs one by one. The dash
// and the digits are there to mix shared characters into each script.
const Sample kSamples[] = {
    {"English", "Level 12 — Start", "Level", FontFace::Sans},
    {"Vietnamese", "Cấp độ 12 — Bắt đầu", "Cấp độ", FontFace::Sans},
    {"Portuguese", "Nível 12 — Começar", "Começar", FontFace::Sans},
    {"Spanish", "Nivel 12 — Empezar", "Empezar", FontFace::Sans},
    {"French", "Niveau 12 — Commencer", "Niveau", FontFace::Sans},
    {"German", "Level 12 — Los geht’s!", "geht’s", FontFace::Sans},
    {"Italian", "Livello 12 — Inizia", "Livello", FontFace::Sans},
    {"Korean", "레벨 12 — 시작", "레벨", FontFace::Cjk},
    {"Russian", "Уровень 12 — Начать", "Уровень", FontFace::Sans},
    {"Arabic", "المستوى 12 — ابدأ", "المستوى", FontFace::Arabic},
    {"Indonesian", "Level 12 — Mulai", "Mulai", FontFace::Sans},
    {"Chinese", "第12关 — 开始", "开始", FontFace::Cjk},
    {"Turkish", "Seviye 12 — Başla", "Başla", FontFace::Sans},
    {"Japanese", "レベル12 — スタート", "スタート", FontFace::Cjk},
};

class LanguageSample : public testing::TestWithParam<Sample> {};

TEST_P(LanguageSample, EveryCharacterHasAGlyph) {
    // An empty result means that the fonts together cover the text, whichever of them draws each
    // character.
    EXPECT_TRUE(platform::MissingGlyphs(GetParam().text).empty());
}

TEST_P(LanguageSample, ItsScriptIsDrawnWithItsFont) {
    const auto runs = platform::LayoutRuns(GetParam().text);
    const TextRun* run = RunHolding(runs, GetParam().word);
    // A word that was split between fonts or scripts would not be found, so this guards the split
    // as well as the pointer used below.
    ASSERT_NE(run, nullptr) << testing::PrintToString(Texts(runs));
    // The names are compared instead of the enumerators so that a failure prints something
    // readable.
    EXPECT_EQ(platform::NameOf(run->font), platform::NameOf(GetParam().font));
}

TEST_P(LanguageSample, RendersVisiblePixelsInTheTextColour) {
    TextStyle style;
    // Three different bytes, so that swapped colour channels would show: 200, 40 and 10 are C8, 28
    // and 0A in hexadecimal, the value expected below.
    style.color = platform::Color::FromBytes(200, 40, 10);
    const platform::TextBlock block = platform::RenderText(GetParam().text, style);
    const SDL_Surface* surface = block.surface();
    // The loop reads pixels as 32-bit values with alpha in the top byte, which holds for this
    // format.
    ASSERT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_GT(block.width(), 0);
    ASSERT_GT(block.height(), 0);

    int inked = 0;
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may exceed the width of a row, so the row address is worked
        // out on a byte pointer before the cast.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // Pixels with zero alpha are skipped because their colour does not matter. On the
            // others the colour must be exact even at soft edges, where alpha alone may vary.
            if (row[x] >> 24 == 0) continue;
            ++inked;
            ASSERT_EQ(row[x] & 0xFFFFFF, 0xC8280Au) << "at " << x << "," << y;
        }
    }
    // Without this a fully transparent block would pass, as the loop would then have compared
    // nothing.
    EXPECT_GT(inked, 50);
}

TEST_P(LanguageSample, MeasuresTheBlockItRenders) {
    TextStyle style;
    // A width limit lets the text wrap, so the number of lines and the height are compared under
    // wrapping too.
    style.maxWidth = 150;
    const platform::TextExtent extent = platform::MeasureText(GetParam().text, style);
    const platform::TextBlock block = platform::RenderText(GetParam().text, style);
    EXPECT_EQ(extent.width, block.width());
    EXPECT_EQ(extent.height, block.height());
    EXPECT_EQ(extent.lineCount, block.lineCount());
}

TEST_P(LanguageSample, ShrinksToTheLargestSizeThatFitsItsBoxDownToTheFloor) {
    TextStyle style;
    style.pixelSize = 48;
    const int width = platform::MeasureText(GetParam().text, style).width;
    // The box is exactly as wide as the text at its starting size, so the fit test must accept
    // equality and leave the size at 48.
    const platform::Vector2 roomy{static_cast<float>(width), 48};
    EXPECT_EQ(platform::FittingPixelSize(GetParam().text, style, roomy, 12), 48);

    // Half as wide and one line high: it cannot wrap, so it shrinks to about half.
    const platform::Vector2 half{width / 2.0f, 48};
    const int fitted = platform::FittingPixelSize(GetParam().text, style, half, 12);
    EXPECT_LT(fitted, 30);
    EXPECT_GT(fitted, 12);
    // Checks the fitted size from both sides: it fits, and one pixel more does not. The probe
    // wraps at the width of the box.
    TextStyle at = style;
    at.maxWidth = half.x;
    at.pixelSize = fitted;
    EXPECT_TRUE(platform::FitsInside(GetParam().text, at, half));
    at.pixelSize = fitted + 1;
    EXPECT_FALSE(platform::FitsInside(GetParam().text, at, half)) << "the largest that fits";

    // Even size 12 is too large for this box, so the floor is returned although the text does not
    // fit.
    EXPECT_EQ(platform::FittingPixelSize(GetParam().text, style, {20, 20}, 12), 12)
        << "no smaller than the floor";
    // With a floor of 60 above the starting size of 48, the result stays at 48: the floor limits
    // shrinking and never enlarges the text.
    EXPECT_EQ(platform::FittingPixelSize(GetParam().text, style, {20, 20}, 60), 48)
        << "a size below the floor is kept";
}

// The language serves as the name of each case, so a failure shows which sample it was.
INSTANTIATE_TEST_SUITE_P(TextLayout, LanguageSample, testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.language); });

// --- Directional runs and fonts --------------------------------------------------------------

struct ExpectedRun {
    std::string text;
    TextDirection direction;
    FontFace font;
    std::string script;

    // Lets whole vectors of runs be compared with one EXPECT_EQ. PrintTo, which the test library
    // finds by its argument type, makes the mismatch readable.
    friend bool operator==(const ExpectedRun&, const ExpectedRun&) = default;
    friend void PrintTo(const ExpectedRun& run, std::ostream* out) {
        *out << "{\"" << run.text << "\", " << platform::NameOf(run.direction) << ", "
             << platform::NameOf(run.font) << ", " << run.script << "}";
    }
};

struct RunsCase {
    const char* name;
    const char* text;
    std::vector<ExpectedRun> runs;  ///< left to right
};

constexpr auto LTR = TextDirection::LeftToRight;
constexpr auto RTL = TextDirection::RightToLeft;

// Digits and spaces have no script of their own and take that of the text around them, so "Уровень
// 12" is a single Cyrl run. In Arabic the digits still form a separate run because they read left
// to right, but they keep the Arabic font and script. As runs are listed from the left, a text
// that starts with an Arabic word and ends with "12" gives "12" first and then the word, with the
// space attached to the word.
const RunsCase kRunsCases[] = {
    {"VietnameseMarks", "Cấp độ 12", {{"Cấp độ 12", LTR, FontFace::Sans, "Latn"}}},
    {"Cyrillic", "Уровень 12", {{"Уровень 12", LTR, FontFace::Sans, "Cyrl"}}},
    {"ChineseWithDigits", "第12关", {{"第12关", LTR, FontFace::Cjk, "Hani"}}},
    {"Hangul", "레벨 12", {{"레벨 12", LTR, FontFace::Cjk, "Hang"}}},
    {"Katakana", "レベル12", {{"レベル12", LTR, FontFace::Cjk, "Kana"}}},
    {"JapaneseScriptsSplit",
     "ステージを開始",
     {{"ステージ", LTR, FontFace::Cjk, "Kana"},
      {"を", LTR, FontFace::Cjk, "Hira"},
      {"開始", LTR, FontFace::Cjk, "Hani"}}},
    {"LatinThenHan",
     "Start 开始",
     {{"Start ", LTR, FontFace::Sans, "Latn"}, {"开始", LTR, FontFace::Cjk, "Hani"}}},
    {"LatinInsideArabic",
     "اضغط OK",
     {{"OK", LTR, FontFace::Sans, "Latn"}, {"اضغط ", RTL, FontFace::Arabic, "Arab"}}},
    {"DigitsInsideArabic",
     "المستوى 12",
     {{"12", LTR, FontFace::Arabic, "Arab"}, {"المستوى ", RTL, FontFace::Arabic, "Arab"}}},
};

class Runs : public testing::TestWithParam<RunsCase> {};

TEST_P(Runs, AreInVisualOrderWithTheirFontAndScript) {
    // Copies just the four compared fields. Positions and widths depend on the fonts and are
    // checked by other tests.
    std::vector<ExpectedRun> runs;
    for (const TextRun& run : platform::LayoutRuns(GetParam().text))
        runs.push_back({run.text, run.direction, run.font, run.script});
    EXPECT_EQ(runs, GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(TextLayout, Runs, testing::ValuesIn(kRunsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, ArabicReadsRightToLeftAroundDigitsThatReadLeftToRight) {
    const auto runs = platform::LayoutRuns("المستوى 12 — ابدأ");
    const TextRun* level = RunHolding(runs, "المستوى");
    const TextRun* number = RunHolding(runs, "12");
    const TextRun* start = RunHolding(runs, "ابدأ");
    // All three are dereferenced below, so the test stops here if one was not found.
    ASSERT_TRUE(level && number && start) << testing::PrintToString(Texts(runs));

    // The digits form a run of their own, without the spaces next to them.
    EXPECT_EQ(number->text, "12");
    EXPECT_EQ(number->direction, TextDirection::LeftToRight);
    EXPECT_EQ(level->direction, TextDirection::RightToLeft);
    EXPECT_EQ(start->direction, TextDirection::RightToLeft);
    // Read from the right: level, its number, then "start" at the far left.
    EXPECT_GT(level->x, number->x);
    EXPECT_GT(number->x, start->x);
    // Digits laid out in the direction of the surrounding Arabic would come out as "21".
    EXPECT_EQ(Lines(runs, "").find("21"), std::string::npos);
}

TEST(TextLayout, MissingGlyphsNamesEachUncoveredCharacterOnce) {
    // The Ethiopic letter occurs twice and is reported once, and the result keeps the order in
    // which the characters first appear.
    EXPECT_EQ(platform::MissingGlyphs("Go ሰ ሰ 😀"), (std::vector<char32_t>{U'ሰ', U'😀'}));
    EXPECT_TRUE(
        platform::MissingGlyphs("a\u200Db\nc").empty());  // a joiner and a line break need none
    EXPECT_FALSE(platform::LayoutRuns("Go ሰ").empty());   // and the text still lays out
}

// --- Characters that draw nothing -------------------------------------------------------------

struct InvisibleMark {
    const char* name;
    const char* utf8;
};

// These characters steer direction, joining or line breaking and have no shape of their own, so
// adding one must not change the width of the text.
const InvisibleMark kInvisibleMarks[] = {
    {"RightToLeftMark", "\u200F"},
    {"ZeroWidthSpace", "\u200B"},
    {"ZeroWidthJoiner", "\u200D"},
    {"SoftHyphen", "\u00AD"},
};

struct MarkedText {
    const char* name;
    const char* text;
};

// A joiner beside an Arabic letter that joins that side changes the letter's form, as it should;
// the Arabic text opens with a quotation mark and ends with a letter that joins only before it.
const MarkedText kMarkedTexts[] = {
    {"Latin", "Level 12 — Start"},
    {"Arabic", "«المستوى 12» — ابدأ"},
};

/// `text` with `mark` put at its start, after its first space, or at its end.
std::string Marked(const std::string& text, const std::string& mark, Where where) {
    // The middle position is just behind the first space: in "Level 12 — Start" the space is at
    // index 5, so the mark goes in at 6, before the 1. A text without a space would get it at the
    // start, since npos + 1 wraps to 0.
    switch (where) {
        case Where::Start:
            return mark + text;
        case Where::Middle:
            return std::string(text).insert(text.find(' ') + 1, mark);
        case Where::End:
            return text + mark;
    }
    // Reached just for a value outside the enumerators.
    return text;
}

using MarkCase = std::tuple<InvisibleMark, MarkedText, Where>;

class InvisibleCharacter : public testing::TestWithParam<MarkCase> {};

TEST_P(InvisibleCharacter, DrawsTheTextAsWideAsWithoutIt) {
    const auto& [mark, text, where] = GetParam();
    const std::string marked = Marked(text.text, mark.utf8, where);
    // The unmarked text, drawn in the same default style, is the reference for both dimensions.
    const platform::TextBlock plain = platform::RenderText(text.text, {});
    const platform::TextBlock block = platform::RenderText(marked, {});
    EXPECT_EQ(block.width(), plain.width());
    EXPECT_EQ(block.height(), plain.height());
    int laidOut = 0;
    for (const TextRun& run : platform::LayoutRuns(marked)) {
        // A mark must not leave a run of zero width behind, so it has to be dropped or joined to a
        // visible neighbour.
        EXPECT_GT(run.width, 0) << run.text;
        laidOut += run.width;
    }
    // The default style sets no narrow width and the samples hold no line break, so the runs lie
    // on one line and their widths add up to the width of the block.
    EXPECT_EQ(laidOut, plain.width());
}

std::string MarkCaseName(const testing::TestParamInfo<MarkCase>& info) {
    const auto& [mark, text, where] = info.param;
    // The three parts are simply joined, as in RightToLeftMarkLatinStart.
    return std::string(mark.name) + text.name + std::string(platform::NameOf(where));
}

// Combines 4 marks, 2 texts and 3 places into 24 cases.
INSTANTIATE_TEST_SUITE_P(TextLayout, InvisibleCharacter,
                         testing::Combine(testing::ValuesIn(kInvisibleMarks),
                                          testing::ValuesIn(kMarkedTexts),
                                          testing::Values(Where::Start, Where::Middle, Where::End)),
                         MarkCaseName);

TEST(TextLayout, TextOfInvisibleCharactersOnlyLaysOutNothingAndDrawsAnEmptyBlock) {
    // The line break in the middle is deliberate: it still counts as a line although neither side
    // has anything to draw.
    const std::string invisible = "\u200F\u200B\n\u200D\u00AD";
    EXPECT_TRUE(platform::LayoutRuns(invisible).empty());
    const platform::TextBlock block = platform::RenderText(invisible, {});
    // There are no runs, yet RenderText must return a usable block of zero width that reports both
    // lines.
    EXPECT_EQ(block.width(), 0);
    EXPECT_EQ(block.lineCount(), 2);
}

// --- Lines ------------------------------------------------------------------------------------

struct WrapCase {
    const char* name;
    const char* text;
    float maxWidth;
    const char* lineJoin;  ///< what was dropped where the lines break
};

// The widths are small enough to force at least three lines. Where a text breaks at a space, that
// space belongs to neither line and has to be put back when the lines are joined.
const WrapCase kWrapCases[] = {
    {"EnglishAtSpaces",
     "The quick brown fox jumps over the lazy dog while the level timer keeps ticking away.", 200,
     " "},
    {"ChineseBetweenCharacters", "请在时间结束之前把所有的电线连接到灯泡上。", 200, ""},
    {"VietnameseAtSpaces", "Nối tất cả các dây điện với bóng đèn trước khi hết giờ nhé.", 180, " "},
};

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, GivesSeveralLinesNoneWiderThanTheWidth) {
    TextStyle style;
    style.maxWidth = GetParam().maxWidth;
    const auto runs = platform::LayoutRuns(GetParam().text, style);
    // Must come before back(), which is undefined on an empty vector.
    ASSERT_FALSE(runs.empty());
    // Lines are numbered from 0 and the runs come in line order, so the last run gives the number
    // of lines.
    const int lines = runs.back().line + 1;
    EXPECT_GE(lines, 3);
    for (int line = 0; line < lines; ++line)
        EXPECT_LE(LineWidth(runs, line), style.maxWidth) << line;
    // Joining the lines must give back the source text, which shows that wrapping lost and
    // repeated nothing but the dropped separators. It works because these samples read from left
    // to right.
    EXPECT_EQ(Lines(runs, GetParam().lineJoin), GetParam().text);

    const platform::TextBlock block = platform::RenderText(GetParam().text, style);
    // Drawing has to break the text into the same lines as the layout did.
    EXPECT_EQ(block.lineCount(), lines);
    EXPECT_LE(block.width(), style.maxWidth);
}

INSTANTIATE_TEST_SUITE_P(TextLayout, Wrapping, testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, LineBreaksStartNewLines) {
    const auto runs = platform::LayoutRuns("Level 12\nStart");
    // The line break itself belongs to neither run, and the run count is checked before the runs
    // are indexed.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Level 12");
    EXPECT_EQ(runs[0].line, 0);
    EXPECT_EQ(runs[1].text, "Start");
    EXPECT_EQ(runs[1].line, 1);

    const int oneLine = platform::RenderText("Level 12", {}).height();
    EXPECT_EQ(platform::RenderText("Level 12\nStart", {}).lineCount(), 2);
    // Compared with a single line and not with a fixed number, which would depend on the metrics
    // of the font.
    EXPECT_GT(platform::RenderText("Level 12\nStart", {}).height(), oneLine);
}

struct AlignCase {
    Align align;
    // Kept as a whole number so that the expected position is integer arithmetic: 10 of 20 is the
    // middle and 20 of 20 the right edge.
    int shortLineX;  ///< where the short line starts, in twentieths of the room it leaves
};

class Alignment : public testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, PlacesTheShorterLineInsideTheBlock) {
    TextStyle style;
    style.align = GetParam().align;
    // The first line is the longer one, so it sets the width of the block and starts at 0 whatever
    // the alignment.
    const auto runs = platform::LayoutRuns("Start the level\nGo", style);
    ASSERT_EQ(runs.size(), 2u);
    const int room = runs[0].width - runs[1].width;
    EXPECT_EQ(runs[0].x, 0);
    // The division rounds down: with 101 pixels of room a centred line starts at 50. The
    // multiplication has to come first, or a small room would be rounded away.
    EXPECT_EQ(runs[1].x, room * GetParam().shortLineX / 20);
    EXPECT_EQ(platform::RenderText("Start the level\nGo", style).width(), runs[0].width);
}

INSTANTIATE_TEST_SUITE_P(TextLayout, Alignment,
                         testing::Values(AlignCase{Align::Left, 0}, AlignCase{Align::Center, 10},
                                         AlignCase{Align::Right, 20}));

// --- Fonts ------------------------------------------------------------------------------------

TEST(FontLibrary, OpensEachFileSizeAndWeightOnce) {
    using platform::FontWeight;
    using platform::Fonts::Get;
    // Equal handles show that a second request gets the font already open. A change of size or
    // weight must give another one.
    EXPECT_EQ(Get(FontFace::Sans, 24), Get(FontFace::Sans, 24));
    EXPECT_NE(Get(FontFace::Sans, 24), Get(FontFace::Sans, 32));
    EXPECT_NE(Get(FontFace::Sans, 24), Get(FontFace::Sans, 24, FontWeight::Bold));
    // The weight is part of the look-up for the CJK face too.
    EXPECT_NE(Get(FontFace::Cjk, 24), Get(FontFace::Cjk, 24, FontWeight::Bold));
}

struct MissingFontCase {
    const char* name;
    // Linked from the system's own copies, so these files have to be installed where the tests
    // run.
    std::vector<const char*> installed;  ///< font files the search folder holds
    const char* text;
    bool bold;
    const char* message;
};

// Each row leaves out the file its text needs. The rows after the first do provide the regular
// Sans face, so the error must name the file for the bold style or the script and not the basic
// font.
const MissingFontCase kMissingFontCases[] = {
    {"NoFontsAtAll",
     {},
     "Start",
     false,
     "NotoSans-Regular.ttf: font missing: install the Debian package fonts-noto-core"},
    {"NoBold",
     {"NotoSans-Regular.ttf"},
     "Start",
     true,
     "NotoSans-Bold.ttf: font missing: install the Debian package fonts-noto-core"},
    {"NoArabic",
     {"NotoSans-Regular.ttf"},
     "ابدأ",
     false,
     "NotoSansArabic-Regular.ttf: font missing: install the Debian package fonts-noto-core"},
    {"NoCjk",
     {"NotoSans-Regular.ttf", "NotoSansArabic-Regular.ttf"},
     "开始",
     false,
     "wqy-microhei.ttc: font missing: install the Debian package fonts-wqy-microhei"},
};

fs::path SystemFont(const std::string& fileName) {
    for (const fs::path& folder : platform::Fonts::SystemFontFolders()) {
        // Iterating over a folder that does not exist would throw, and a system need not have each
        // of the listed ones.
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().filename() == fileName) return entry.path();
    }
    // An empty path tells the caller that no folder holds the file.
    return {};
}

/// Fonts come from a folder of the test's own, holding links to some of the installed ones.
class MissingFont : public testing::TestWithParam<MissingFontCase> {
protected:
    void SetUp() override {
        // Links keep the file name, by which the font is looked up, and avoid copying large files.
        for (const char* fileName : GetParam().installed)
            fs::create_symlink(SystemFont(fileName), folder_.path() / fileName);
        // From here on the test's folder is the one place searched, so a font installed on the
        // machine cannot stand in for the missing one.
        platform::Fonts::SetSearchFoldersForTesting({folder_.path()});
    }
    void TearDown() override {
        // The folders are shared by the whole process. Left as they were, they would point later
        // tests at this test's folder.
        platform::Fonts::SetSearchFoldersForTesting(platform::Fonts::SystemFontFolders());
    }

    // A member, so the folder is still there when TearDown switches the search away from it.
    testing_support::TempDir folder_;
};

TEST_P(MissingFont, StopsWithAnEnvironmentErrorNamingThePackage) {
    TextStyle style;
    style.bold = GetParam().bold;
    try {
        platform::RenderText(GetParam().text, style);
        // Without this line the test would pass if rendering raised no error at all.
        ADD_FAILURE() << "rendering should fail";
    } catch (const platform::ExitError& error) {
        // The status marks a problem of the machine's setup. An exception of another type is not
        // caught here and fails the test by itself.
        EXPECT_EQ(error.status(), platform::ExitStatus::Environment);
        // The text is compared in full, as it tells the user which file is missing and which
        // package to install.
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(TextLayout, MissingFont, testing::ValuesIn(kMissingFontCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
