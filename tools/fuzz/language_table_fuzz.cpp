#include <cstdlib>
#include <map>
#include <string>

#include "fuzz_input.h"
#include "localization/language_table.h"
#include "platform/base/exit_error.h"

// A language table from an overlay folder: whatever it holds, reading it either fills the table
// or ends with a bad-input error naming the file; a failed reading keeps only whole entries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> table;
    try {
        Zenthar::ReadLanguageTable(xml, "fuzz.xml", table);
    } catch (const platform::ExitError& error) {
        if (std::string(error.what()).rfind("fuzz.xml: ", 0) != 0) std::abort();
    }
    for (const auto& [key, text] : table)
        if (key.empty()) std::abort();
    return 0;
}
