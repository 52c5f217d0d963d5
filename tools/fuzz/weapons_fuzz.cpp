/*
 * Fuzzes the weapons parser, passed directly because it accepts ParseText's two arguments.
 */
#include "fuzz_input.h"
#include "progress/weapons.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::ParseText(data, size, Zenthar::Weapons::Parse);
}
