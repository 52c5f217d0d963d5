// Every shipped board passes the level validator: its hint path wins, some route loses (the
// first level aside), and an encounter on it can complete its level's mission. The validator,
// which reads the hint path from the routes, finds on each what the plain one finds by playing
// the hint apart.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "driver/level_validator.h"
#include "support/game_fixture.h"

namespace {

using namespace Zenthar;

/// The levels of the shipped catalogue, read before any test runs so each board is a test.
std::vector<int> ShippedLevels() {
    std::ifstream in(std::filesystem::path(POWERPATH_ASSET_DIR) / "Data" / "Levels.json");
    std::vector<int> levels(nlohmann::json::parse(in)["configs"].size());
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

class ShippedBoard : public testing::TestWithParam<int> {};

TEST_P(ShippedBoard, PassesTheLevelValidator) {
    testing_support::GameFixture game;
    const auto boards = BoardsToValidate(std::to_string(GetParam()), std::nullopt);
    ASSERT_EQ(boards.size(), 1u);
    const BoardVerdict verdict = ValidateBoard(game.session(), boards[0], kValidationSeed);
    EXPECT_EQ(verdict.Failure(), "") << verdict.Line().dump();
}

TEST_P(ShippedBoard, FindsWhatReplayingFinds) {
    testing_support::GameFixture game;
    const auto boards = BoardsToValidate(std::to_string(GetParam()), std::nullopt);
    ASSERT_EQ(boards.size(), 1u);
    const BoardVerdict replayed = ValidateBoardByReplay(game.session(), boards[0], kValidationSeed);
    const BoardVerdict explored = ValidateBoard(game.session(), boards[0], kValidationSeed);
    EXPECT_EQ(explored.Line(), replayed.Line());
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedBoard, testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return "Map" + std::to_string(info.param); });

}  // namespace
