#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

/// What a run of the game binary left behind.
struct GameRun {
    int exitStatus = -1;
    std::string out;
    std::string err;

    /// Every stdout line that parses as a JSON object (the state lines).
    std::vector<nlohmann::json> States() const;
};

/// Runs the built `powerpath` with these arguments (and extra "NAME=value" environment
/// entries), without a display, and waits for it.
GameRun RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {});

}  // namespace testing_support
