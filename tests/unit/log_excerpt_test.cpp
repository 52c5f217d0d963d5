// Outside text made fit for one line of the developer log.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/log_excerpt.h"

namespace {

using platform::Log::Excerpt;

// Backslashes are doubled so that a line break sent as two characters cannot be mistaken for a
// real one that was escaped.
TEST(LogExcerpt, EscapesWhatCouldBreakOrForgeALineAndCutsLongText) {
    // 256 bytes is the longest text logged whole. The limit counts bytes before escaping: in the
    // last case 255 letters and one line break are kept, although the break is written as two
    // characters.
    const std::string exact(256, 'a');
    const struct {
        std::string text;
        std::string logged;
    } cases[] = {
        {"", ""},
        {R"({"code":"200","msg":"ok"})", R"({"code":"200","msg":"ok"})"},
        {"ok\n[12:00:00.000] forged line\r\n", R"(ok\n[12:00:00.000] forged line\r\n)"},
        {"tab\there, bell\a, escape\x1b[31m, delete\x7f",
         R"(tab\there, bell\x07, escape\x1b[31m, delete\x7f)"},
        {std::string("nul\0byte", 8), R"(nul\x00byte)"},
        {R"(a \n that was sent as two characters)", R"(a \\n that was sent as two characters)"},
        {"caf\xc3\xa9", R"(caf\xc3\xa9)"},
        {exact, exact},
        {exact + "b", exact + "... (257 bytes)"},
        {std::string(255, 'a') + "\n\n", std::string(255, 'a') + R"(\n... (257 bytes))"},
    };
    for (const auto& sample : cases) EXPECT_EQ(Excerpt(sample.text), sample.logged) << sample.text;
}

}  // namespace
