#include "board/board_data.h"
#include "fuzz_input.h"
#include "scenes/encounter_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Zenthar::RegisterEncounterKinds();
    return fuzz::ParseText(data, size, Zenthar::ParseBoard);
}
