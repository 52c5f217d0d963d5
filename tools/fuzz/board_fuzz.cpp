/*
 * Fuzzes the board parser, where only platform::ExitError counts as a clean rejection.
 */
#include "board/board_data.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::ParseText(data, size, Zenthar::ParseBoard);
}
