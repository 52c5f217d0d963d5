// Language tables whose every entry ends with a right-to-left mark, as Arabic translations often
// do: the home screen draws, and the label sheet looks exactly as it does without the marks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>

#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The shipped table of `language` with U+200F at the end of every entry.
std::string TableEndingWithMarks(const std::string& language) {
    const std::string shipped =
        ReadBytes(fs::path(POWERPATH_ASSET_DIR) / ("Localize/" + language + ".xml"));
    return std::regex_replace(shipped, std::regex(">([^<\n]+)</"), ">$1\u200F</");
}

/// Screenshots of the home screen and the label sheet in `language`, over the given assets.
std::map<std::string, std::string> Screens(const std::string& language, const fs::path& folder,
                                           std::optional<fs::path> overlay) {
    testing_support::GameFixture game(overlay);
    const auto home = folder / "home.png";
    const auto sheet = folder / "labels.png";
    const auto states = game.Script(R"([{"cmd":"set","key":"isFirstGamePlay","int":1},
        {"cmd":"start"}, {"cmd":"wait","seconds":4}, {"cmd":"language","name":")" +
                                    language + R"("},
        {"cmd":"screenshot","file":")" +
                                    home.string() + R"("}, {"cmd":"label_sheet"},
        {"cmd":"screenshot","file":")" +
                                    sheet.string() + R"("}, {"cmd":"dump"}])");
    EXPECT_EQ(states.at(0)["scene"], "HomeUI_Scene");
    return {{"home", ReadBytes(home)}, {"labels", ReadBytes(sheet)}};
}

class InvisibleCharacters : public testing::TestWithParam<const char*> {};

TEST_P(InvisibleCharacters, EntriesEndingWithARightToLeftMarkDrawAsWithoutIt) {
    const std::string language = GetParam();
    const std::string table = TableEndingWithMarks(language);
    ASSERT_NE(table.find("\u200F</Start>"), std::string::npos);
    testing_support::TempDir overlay;
    overlay.Write("Localize/" + language + ".xml", table);

    testing_support::TempDir shots;
    fs::create_directories(shots.path() / "plain");
    fs::create_directories(shots.path() / "marked");
    const auto plain = Screens(language, shots.path() / "plain", std::nullopt);
    const auto marked = Screens(language, shots.path() / "marked", overlay.path());
    EXPECT_FALSE(marked.at("home").empty());
    // Each entry stands alone on the sheet. On the home screen a number follows "Level", and
    // the mark rightly takes it to its right-to-left side, so that screen may differ.
    EXPECT_FALSE(plain.at("labels").empty());
    EXPECT_TRUE(marked.at("labels") == plain.at("labels")) << "the sheet differs with the marks";
}

// In English the mark follows Latin letters and makes a run of its own; in Arabic it joins the
// right-to-left run before it.
INSTANTIATE_TEST_SUITE_P(Localize, InvisibleCharacters, testing::Values("English", "Arabic"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
