#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "driver/game_session.h"

namespace testing_support {

/// The whole game in this process over an in-memory store, on the shipped assets or with an
/// overlay folder laid over them.
class GameFixture {
public:
    explicit GameFixture(std::optional<std::filesystem::path> overlay = std::nullopt);
    ~GameFixture();

    Zenthar::GameSession& session() { return *session_; }
    /// Runs frames for `seconds` of game time, as the script's `wait` does.
    void Wait(double seconds);
    std::string Scene() const;
    /// Runs script commands (a JSON array text) and returns the state lines printed.
    std::vector<nlohmann::json> Script(const std::string& commands);

private:
    std::unique_ptr<Zenthar::GameSession> session_;
};

}  // namespace testing_support
