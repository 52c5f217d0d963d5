/*
 * Fuzzes the more-games list parser; the lambda drops the file name and passes a constant second
 * argument.
 */
#include "fuzz_input.h"
#include "services/more_games_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::ParseText(data, size, [](const std::string& text, const std::string&) {
        return Zenthar::ParseMoreGamesList(text, "com.zenthar.powerpath");
    });
}
