/*
 * Fuzzes score reading in two stages: text that ParseJson rejects with an exception never reaches
 * ReadScore, so deeper coverage needs well-formed JSON inputs.
 */
#include "fuzz_input.h"
#include "platform/audio/synth_reader.h"
#include "platform/io/json_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::ParseText(data, size, [](const std::string& text, const std::string& fileName) {
        const auto document = platform::ParseJson(text, fileName);
        return platform::synth::ReadScore(platform::JsonValue(document, fileName, ""));
    });
}
