/*
 * Sets up one-level games for tests that send a hero into an encounter and look at what follows.
 * LineBoard and PoweredEncounter build the board's JSON as text, WriteOneLevel stores it in an
 * overlay folder, and OneLevelGame plays it from there. Start has to come before Dump and Shoot,
 * as it creates the game they use.
 */
#include "support/duel_board.h"

#include <filesystem>

#include "support/screen_panels.h"

namespace testing_support {

std::string LineBoard(int power, const std::string& encounters) {
    return R"({"typeMap":"VoDai",
        "nodes":[{"id":0,"pos":[0,-3]},{"id":1,"pos":[0,0]},{"id":2,"pos":[0,3]}],
        "lanes":[{"nodes":[0,1]},{"nodes":[1,2]}], "hint":[1,2],
        "hero":{"node":0,"power":)" +
           std::to_string(power) + R"(,"speed":4}, "encounters":[)" + encounters + "]}";
}

std::string PoweredEncounter(const std::string& kind, int node, int power) {
    // `kind` is inserted without escaping. ("Abo", 1, 5) gives {"kind":"Abo","node":1,"power":5}.
    return R"({"kind":")" + kind + R"(","node":)" + std::to_string(node) + R"(,"power":)" +
           std::to_string(power) + "}";
}

void WriteOneLevel(const TempDir& overlay, const char* mission, const std::string& board) {
    overlay.Write(
        "Data/Levels.json",
        nlohmann::json{{"configs", {{{"MissionType", mission}, {"CoinGift", 100}}}}}.dump());
    overlay.Write("Maps/Map1.json", board);
}

bool PanelShown(const nlohmann::json& state, const char* panel) {
    for (const auto& each : OpenedPanels(state))
        if (each == panel) return true;
    return false;
}

void OneLevelGame::Start(const char* mission, const std::string& board) {
    WriteOneLevel(overlay_, mission, board);
    // The overlay is written before the game is built on it. A second Start destroys the earlier
    // game before the new one is made.
    game_.emplace(overlay_.path());
    game_->Script(R"([{"cmd":"load_level","level":1},{"cmd":"frames","n":1},
                      {"cmd":"tap","node":1}])");
}

nlohmann::json OneLevelGame::Dump(double wait, const std::string& keys) {
    // Element 0 is the dump's line, which relies on the wait before it printing none.
    return game_->Script(R"([{"cmd":"wait","seconds":)" + std::to_string(wait) +
                         R"(},{"cmd":"dump","keys":)" + keys + "}]")[0];
}

void OneLevelGame::Shoot(const std::string& folder, const std::string& name) {
    const auto into = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / folder;
    std::filesystem::create_directories(into);
    game_->Script(R"([{"cmd":"screenshot","file":")" + (into / (name + ".png")).string() +
                  R"("}])");
}

}  // namespace testing_support
