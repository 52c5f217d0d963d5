#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/exit_error.h"

/// The entry point libFuzzer calls, and our replayer too: one input per call.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

/// Feeds the bytes to `parse` as the text of a data file. A parser may return a value or
/// reject the text with platform::ExitError; any other exception escapes and is reported as a
/// crash, like a sanitizer finding or a hang.
template <class Parse>
int ParseText(const std::uint8_t* data, std::size_t size, Parse parse) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        parse(text, "fuzz.json");
    } catch (const platform::ExitError&) {
    }
    return 0;
}

}  // namespace fuzz
