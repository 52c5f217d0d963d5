#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/board_data.h"
#include "driver/board_play.h"
#include "driver/route_explorer.h"

namespace Zenthar {

class GameSession;

/// The seed every route is played with, unless --seed gives another.
inline constexpr uint64_t kValidationSeed = 1;
/// The most routes explored on one board.
inline constexpr int kRouteCap = 20000;

/// A board to validate and the level it is played as.
struct BoardUnderTest {
    /// What its line calls it: "Map<N>", or the file as given.
    std::string name;
    int level = 1;
    BoardData board;
    /// The file played in place of the level's packaged board, if any.
    std::optional<std::filesystem::path> file;
};

/// The boards `--validate all|N|FILE [--level N]` names. A file without --level plays as the
/// level its name gives (`Map<N>.json`), else as the catalogue's last level. An unknown level, a
/// broken file or a --level without a file throws platform::ExitError (bad input) naming it.
std::vector<BoardUnderTest> BoardsToValidate(const std::string& what, std::optional<int> level);

/// What the validator found on one board.
struct BoardVerdict {
    std::string board;
    int level = 0;
    /// Where the hint path ended: Won, Lost or Stuck.
    PlayState hint = PlayState::Stuck;
    RouteTally tally;
    /// Some encounter on the board can complete the level's mission.
    bool missionPossible = false;

    /// Why the board fails, or empty when it passes.
    std::string Failure() const;
    /// The board's stdout line: {"board","level","hint","routes","wins","losses","capped"}.
    nlohmann::ordered_json Line() const;
};

/// Plays the board in the session: every route depth first, and the hint path read from those
/// routes (played on its own only when they do not show where it ends).
BoardVerdict ValidateBoard(GameSession& session, const BoardUnderTest& board, uint64_t seed);

/// The same verdict found the plain way, the reference ValidateBoard is checked against: the
/// hint path played from a fresh start on its own, then every route.
BoardVerdict ValidateBoardByReplay(GameSession& session, const BoardUnderTest& board,
                                   uint64_t seed);

/// Validates the boards in one session over a store in memory: a line per board on `out`, and a
/// line per failing board on `err` naming it and why. Returns the exit status: 0 when every
/// board passes, else 1.
int RunLevelValidator(const std::vector<BoardUnderTest>& boards, uint64_t seed, std::ostream& out,
                      std::ostream& err);

}  // namespace Zenthar
