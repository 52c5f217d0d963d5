#include <algorithm>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "platform/base/exit_error.h"
#include "platform/text/text_layout.h"

namespace {

/// Lays out and draws `text` in `style`: the block is exactly as wide as its widest line, and
/// every run laid out takes room (a run of no width would fail to draw).
void LayOutAndDraw(const std::string& text, const platform::TextStyle& style) {
    int widest = 0;
    for (const platform::TextRun& run : platform::LayoutRuns(text, style)) {
        if (run.width <= 0) std::abort();
        widest = std::max(widest, run.x + run.width);
    }
    if (platform::RenderText(text, style, "fuzz").width() != widest) std::abort();
}

}  // namespace

// Any bytes as a label's text, on one line and wrapped: laying out and drawing either succeed
// or stop with an environment error (a font missing); bad UTF-8 draws as replacement marks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::TextStyle wrapped;
    wrapped.maxWidth = 200;
    wrapped.align = platform::Align::Center;
    try {
        LayOutAndDraw(text, {});
        LayOutAndDraw(text, wrapped);
    } catch (const platform::ExitError& error) {
        if (error.status() != platform::ExitStatus::Environment) std::abort();
    }
    return 0;
}
