// The level validator as a designer runs it on a board file: the hint path played, every route
// counted, the board failed for a losing or stuck hint, for no losing route and for a mission
// no encounter can complete, and a broken file refused.

#include <gtest/gtest.h>

#include <string>

#include "support/level_overlay.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::TempDir;

/// A board over nodes 0 … 3 laid out as a diamond, the hero of power 10 on node 0; `lanes`,
/// `hint` and `encounters` are JSON array texts.
std::string Board(const std::string& lanes, const std::string& hint,
                  const std::string& encounters) {
    return R"({"typeMap":"VoDai",
        "nodes":[{"id":0,"pos":[0,-3]},{"id":1,"pos":[-1.5,0]},{"id":2,"pos":[1.5,0]},
                 {"id":3,"pos":[0,3]}],
        "lanes":)" +
           lanes + R"(,"hint":)" + hint + R"(,"hero":{"node":0,"power":10,"speed":4},
        "encounters":)" +
           encounters + "}";
}

const std::string kLine = R"([{"nodes":[0,1]},{"nodes":[1,3]}])";

/// Runs `--validate` on the board written to a file, played as `level` of a three-level
/// catalogue, with HOME in a folder of its own.
GameRun Validate(const TempDir& dir, const std::string& board, int level) {
    testing_support::WriteLevels(dir, 3);
    const auto file = dir.Write("board.json", board);
    return RunGame({"--assets", dir.path().string(), "--validate", file.string(), "--level",
                    std::to_string(level)},
                   {"HOME=" + (dir.path() / "home").string()});
}

struct BoardCase {
    const char* name;
    std::string board;
    int level;
    int exitStatus;
    const char* line;    ///< the stdout line, less its "board" entry
    const char* reason;  ///< what the stderr line says, or "" for none
};

class ValidatedBoard : public testing::TestWithParam<BoardCase> {};

TEST_P(ValidatedBoard, PrintsItsLineAndFailsForItsReason) {
    TempDir dir;
    const GameRun run = Validate(dir, GetParam().board, GetParam().level);
    EXPECT_EQ(run.exitStatus, GetParam().exitStatus) << run.err;
    ASSERT_EQ(run.States().size(), 1u) << run.out;
    nlohmann::json line = run.States()[0];
    EXPECT_EQ(line["board"], (dir.path() / "board.json").string());
    line.erase("board");
    EXPECT_EQ(line, nlohmann::json::parse(GetParam().line));
    if (*GetParam().reason) {
        EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
    } else {
        EXPECT_EQ(run.err, "");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "home" / ".local")) << "no data folder";
}

const BoardCase boardCases[] = {
    // 0 — 1, 0 — 2, 1 — 2, 1 — 3, 2 — 3: 1 then 3 then 2 wins; 1, 2, 3 and both ways through 2
    // first lose. The hint starts with the hero's own node, which is skipped.
    {"CountsEveryRoute",
     Board(R"([{"nodes":[0,1]},{"nodes":[0,2]},{"nodes":[1,2]},{"nodes":[1,3]},{"nodes":[2,3]}])",
           "[0,1,3,2]",
           R"([{"kind":"Abo","node":1,"power":5},{"kind":"Abo","node":2,"power":-8},
               {"kind":"Abo","node":3,"power":12}])"),
     2, 0, R"({"level":2,"hint":"win","routes":4,"wins":1,"losses":3,"capped":false})", ""},
    // The hint stops on node 1 with taps left: no route stays there, so it is played on its own
    // and no end screen shows.
    {"HintStopsWithTapsLeft",
     Board(R"([{"nodes":[0,1]},{"nodes":[0,2]},{"nodes":[1,2]},{"nodes":[1,3]},{"nodes":[2,3]}])",
           "[1]",
           R"([{"kind":"Abo","node":1,"power":5},{"kind":"Abo","node":2,"power":-8},
               {"kind":"Abo","node":3,"power":12}])"),
     2, 1, R"({"level":2,"hint":"stuck","routes":4,"wins":1,"losses":3,"capped":false})",
     "the hint path does not win (stuck)"},
    {"HintLoses",
     Board(kLine, "[1,3]",
           R"([{"kind":"Abo","node":1,"power":20},{"kind":"Abo","node":3,"power":5}])"),
     2, 1, R"({"level":2,"hint":"lose","routes":1,"wins":0,"losses":1,"capped":false})",
     "board.json: the hint path does not win (lose)"},
    {"HintTapRefused",
     Board(kLine, "[3,1]",
           R"([{"kind":"Abo","node":1,"power":20},{"kind":"Abo","node":3,"power":5}])"),
     2, 1, R"({"level":2,"hint":"stuck","routes":1,"wins":0,"losses":1,"capped":false})",
     "the hint path does not win (stuck)"},
    {"NoRouteLoses",
     Board(kLine, "[1,3]",
           R"([{"kind":"Abo","node":1,"power":5},{"kind":"Abo","node":3,"power":5}])"),
     2, 1, R"({"level":2,"hint":"win","routes":1,"wins":1,"losses":0,"capped":false})",
     "board.json: no route loses"},
    {"TheTutorialNeedNotLose",
     Board(kLine, "[1,3]",
           R"([{"kind":"Abo","node":1,"power":5},{"kind":"Abo","node":3,"power":5}])"),
     1, 0, R"({"level":1,"hint":"win","routes":1,"wins":1,"losses":0,"capped":false})", ""},
    // The brawler counts for no mission: the level's enemy list is empty from the start, so no
    // tap is ever taken.
    {"OnlyABrawler", Board(kLine, "[1]", R"([{"kind":"Botamo","node":1,"power":5}])"), 2, 1,
     R"({"level":2,"hint":"stuck","routes":1,"wins":0,"losses":0,"capped":false})",
     "no encounter on it can complete its mission KillAllEnemy"},
};
INSTANTIATE_TEST_SUITE_P(LevelValidator, ValidatedBoard, testing::ValuesIn(boardCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadRequest {
    const char* name;
    const char* text;               ///< written to "board.json", or "" for no file
    std::vector<std::string> args;  ///< "FILE" stands for the board file
    const char* message;
};

class BadValidation : public testing::TestWithParam<BadRequest> {};

TEST_P(BadValidation, ExitsWithStatusTwoAndOneLineNamingIt) {
    TempDir dir;
    const auto board = dir.path() / "board.json";
    if (*GetParam().text) dir.Write("board.json", GetParam().text);
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args)
        if (arg == "FILE") arg = board.string();
    const GameRun run = RunGame(args);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
}

const BadRequest badRequests[] = {
    {"MissingFile", "", {"--validate", "FILE"}, "board.json: cannot be read"},
    {"BrokenBoard", R"({"typeMap":"VoDai"})", {"--validate", "FILE"}, "board.json: nodes"},
    {"LevelOutsideTheCatalogue",
     "{}",
     {"--validate", "FILE", "--level", "1000"},
     "level 1000 is not in the catalogue"},
    {"LevelWithoutAFile",
     "",
     {"--validate", "1", "--level", "1"},
     "--level goes with --validate FILE"},
};
INSTANTIATE_TEST_SUITE_P(LevelValidator, BadValidation, testing::ValuesIn(badRequests),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
