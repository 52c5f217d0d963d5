#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

/// `value` as one line of JSON. Stored texts, addresses from the network and file names come from
/// outside the game and need not be UTF-8: what is not is written as U+FFFD instead of ending
/// the run.
inline std::string JsonLine(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false,
                      nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
