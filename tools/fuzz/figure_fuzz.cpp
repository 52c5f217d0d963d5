/*
 * Fuzzes skeleton parsing through a lambda, because ParseText passes two arguments and this parser
 * also takes a third, fixed here.
 */
#include "fuzz_input.h"
#include "platform/anim/skeleton_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::ParseText(data, size, [](const std::string& text, const std::string& fileName) {
        return platform::SkeletonData::Parse(text, fileName, "figures/fuzz");
    });
}
