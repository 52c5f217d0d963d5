#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace testing_support {

/// A line of nodes 0 — 1 — 2, 3 units apart, with the hero of `power` on 0 and `encounters` (a
/// comma-separated list of encounter objects) on the others.
std::string LineBoard(int power, const std::string& encounters);

/// An encounter of `kind` on `node` with `power`.
std::string PoweredEncounter(const std::string& kind, int node, int power);

/// Writes a one-level catalogue with `mission` and `board` as its Map1 into `overlay`.
void WriteOneLevel(const TempDir& overlay, const char* mission, const std::string& board);

/// Whether the state line `state` lists `panel` among its shown panels.
bool PanelShown(const nlohmann::json& state, const char* panel);

/// One level of a test's own, played through the script driver.
class OneLevelGame {
protected:
    /// Loads level 1 with `mission` on `board` and taps the node next to the hero.
    void Start(const char* mission, const std::string& board);
    /// Runs `wait` seconds, then returns the state line with the stored `keys` (a JSON array).
    nlohmann::json Dump(double wait, const std::string& keys = "[]");
    /// Keeps the frame as artifacts/<folder>/<name>.png for people to look at.
    void Shoot(const std::string& folder, const std::string& name);

    TempDir overlay_;
    std::optional<GameFixture> game_;
};

}  // namespace testing_support
