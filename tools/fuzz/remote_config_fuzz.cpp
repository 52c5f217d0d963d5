#include <cstdlib>

#include "fuzz_input.h"
#include "telemetry/remote_config_data.h"

// An answer of the remote-configuration service: whatever it holds, reading it never fails
// badly, and what is read is stored and read back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto config = Zenthar::RemoteConfigData::Parse(text);
    if (!config) return 0;
    const std::string stored = config->ToJson();
    const auto reread = Zenthar::RemoteConfigData::Parse(stored);
    if (!reread || reread->ToJson() != stored) std::abort();
    return 0;
}
