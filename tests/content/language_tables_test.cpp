// Every shipped language table as players get it: readable, complete, no text empty, and
// nothing in it that the game's fonts cannot draw.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "localization/language_choose.h"
#include "localization/language_table.h"
#include "platform/base/exit_error.h"
#include "platform/text/text_layout.h"
#include "support/game_fixture.h"
#include "support/languages.h"

namespace {

using namespace Zenthar;

class ShippedTable : public testing::TestWithParam<LanguageChoose> {};

TEST_P(ShippedTable, HoldsEveryKeyOnceWithTextTheFontsCanDraw) {
    testing_support::GameFixture game;
    const std::string name(platform::NameOf(GetParam()));
    try {
        // A table that fails validation throws ExitError, and the FAIL below leaves the test at
        // once, so the loop further down runs only on a table that passed.
        ValidateLanguageTable(GetParam());
    } catch (const platform::ExitError& error) {
        FAIL() << error.what();
    }
    std::map<std::string, std::string> table;
    LoadLanguageTable(name, table);
    for (const auto& [key, text] : table) {
        // ADD_FAILURE records the glyph and goes on, so one run names each missing character with
        // the key it stands in.
        for (const char32_t missing : platform::MissingGlyphs(text))
            ADD_FAILURE() << name << "." << key << ": no font draws U+" << std::hex
                          << static_cast<uint32_t>(missing);
        // The cast matters for UTF-8 text: bytes from 0x80 up can be negative as plain char, and
        // isspace is undefined for those.
        const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
        // front and back need at least one character; on an empty text both calls would be
        // undefined.
        EXPECT_FALSE(space(text.front()) || space(text.back()))
            << name << "." << key << ": space around the text";
    }
}

INSTANTIATE_TEST_SUITE_P(Localize, ShippedTable, testing::ValuesIn(testing_support::AllLanguages()),
                         [](const auto& info) {
                             return std::string(platform::NameOf(info.param));
                         });

}  // namespace
