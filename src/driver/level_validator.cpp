/*
 * Plays boards to check that the hint path wins, that some route loses and that the mission can be
 * completed. BoardsToValidate turns the command-line value into boards, and RunLevelValidator
 * plays them one after another in a single session, printing a line for each. ValidateBoard
 * explores with quiet frames joined, while ValidateBoardByReplay runs each frame on its own. Both
 * end in a BoardVerdict, which words its own failures.
 */
#include "driver/level_validator.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "board/encounter_kinds.h"
#include "driver/game_session.h"
#include "flow/level_loader.h"
#include "platform/base/enum_names.h"
#include "platform/base/exit_error.h"
#include "platform/io/json_line.h"
#include "platform/io/resources.h"
#include "platform/io/settings_store.h"
#include "progress/levels.h"

namespace Zenthar {
namespace {

/// The level 1 tutorial teaches the first taps and need not offer a way to lose.
constexpr int kTutorialLevel = 1;

/// The whole number `text` is made of, if it is one.
std::optional<int> WholeNumber(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number too large for int counts as no number, so BoardsToValidate then takes the text for
    // a file name. "-3" is a number and is refused later by CheckedLevel.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

/// The level a board file's name gives: N for "Map<N>.json".
std::optional<int> LevelOfFileName(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    if (file.extension() != ".json" || !stem.starts_with("Map")) return {};
    // "Map12.json" gives 12, while "Map.json" and "Map12b.json" give nothing.
    return WholeNumber(stem.substr(3));
}

// Keeps a level within the catalogue before it is used, less one, as an index for its mission.
// `what` only serves the message.
int CheckedLevel(int level, const std::string& what) {
    if (level < 1 || level > Levels::Count())
        throw platform::BadInput("powerpath: --validate " + what + ": level " +
                                 std::to_string(level) + " is not in the catalogue (1-" +
                                 std::to_string(Levels::Count()) + ")");
    return level;
}

// The empty file field tells PlayOf to leave the level's own board in place.
BoardUnderTest ShippedBoard(int level) {
    return {"Map" + std::to_string(level), level, LoadBoard(BoardPath(level)), std::nullopt};
}

BoardUnderTest BoardFile(const std::filesystem::path& file, std::optional<int> level) {
    // --level wins over the file's name, and the name over the last level: Map7.json with --level
    // 3 is played as level 3. The level is checked before the file is read, so a bad level is
    // reported first.
    const int played = CheckedLevel(level.value_or(LevelOfFileName(file).value_or(Levels::Count())),
                                    file.string());
    return {file.string(), played, ParseBoard(platform::Resources::ReadFile(file), file.string()),
            file};
}

// Ready shares the answer of Stuck: the play came to no result.
const char* HintName(PlayState end) {
    switch (end) {
        case PlayState::Won:
            return "win";
        case PlayState::Lost:
            return "lose";
        case PlayState::Ready:
        case PlayState::Stuck:
            break;
    }
    return "stuck";
}

/// Plays the hint path from a fresh start; an entry naming the hero's own node is skipped.
PlayState PlayHint(BoardPlay& play, const std::vector<int>& hint) {
    PlayState state = play.Restart();
    for (int node : hint) {
        // Once the play has ended, the rest of the hint is ignored and that end is the answer.
        if (state != PlayState::Ready) return state;
        if (play.HeroNode() != node) state = play.Tap(node);
    }
    // After the last tap the outcome may still be on its way, so a play that is still Ready is
    // given the chance to end.
    return state == PlayState::Ready ? play.AwaitEnd() : state;
}

/// The board's play in the session, its file standing in for the level's board if it has one.
BoardPlay PlayOf(GameSession& session, const BoardUnderTest& board, uint64_t seed,
                 Stepping stepping) {
    // Has to happen before the BoardPlay is made. The else branch matters when one session plays
    // several boards: without it, a file set for an earlier board would stay in place.
    if (board.file)
        LevelLoader::UseBoardFile(board.level, *board.file);
    else
        LevelLoader::ForgetBoardFile();
    return BoardPlay(session, board.level, seed, stepping);
}

BoardVerdict Verdict(const BoardUnderTest& board, PlayState hint, const RouteTally& tally) {
    return {board.name, board.level, hint, tally,
            MissionPossible(board.board, Levels::GetMissionLevel(board.level - 1))};
}

}  // namespace

std::vector<BoardUnderTest> BoardsToValidate(const std::string& what, std::optional<int> level) {
    const std::optional<int> number = WholeNumber(what);
    // The parser only knows that --validate was given; here it is clear whether its value is a
    // file. The text "12" means level 12, so a file of that name has to be passed as "./12".
    if (level && (what == "all" || number))
        throw platform::BadInput("powerpath: --level goes with --validate FILE");
    std::vector<BoardUnderTest> boards;
    if (what == "all") {
        // All boards are loaded before the first is played, so a malformed one stops the run
        // before any verdict is printed.
        for (int each = 1; each <= Levels::Count(); ++each) boards.push_back(ShippedBoard(each));
    } else if (number) {
        boards.push_back(ShippedBoard(CheckedLevel(*number, what)));
    } else {
        boards.push_back(BoardFile(what, level));
    }
    return boards;
}

// Collects all the reasons, joined by "; ", instead of stopping at the first. An empty string
// means that the board passed, which RunLevelValidator relies on.
std::string BoardVerdict::Failure() const {
    std::string reasons;
    auto add = [&](const std::string& reason) {
        reasons += (reasons.empty() ? "" : "; ") + reason;
    };
    if (hint != PlayState::Won)
        add("the hint path does not win (" + std::string(HintName(hint)) + ")");
    if (level != kTutorialLevel && tally.losses == 0) add("no route loses");
    if (!missionPossible)
        add("no encounter on it can complete its mission " +
            std::string(platform::NameOf(Levels::GetMissionLevel(level - 1))));
    return reasons;
}

// missionPossible has no field here; it shows only through Failure.
nlohmann::ordered_json BoardVerdict::Line() const {
    return {{"board", board},         {"level", level},     {"hint", HintName(hint)},
            {"routes", tally.routes}, {"wins", tally.wins}, {"losses", tally.losses},
            {"capped", tally.capped}};
}

BoardVerdict ValidateBoard(GameSession& session, const BoardUnderTest& board, uint64_t seed) {
    BoardPlay play = PlayOf(session, board, seed, Stepping::JoinQuietFrames);
    // The exploration is handed the hint so that it can also report how that path ended, which
    // saves playing it again.
    const Exploration found = ExploreRoutes(play, kRouteCap, board.board.hint);
    // A hint that stops where taps remain, or whose route the cap left untried, is played alone.
    const PlayState hint = found.hint ? *found.hint : PlayHint(play, board.board.hint);
    return Verdict(board, hint, found.tally);
}

BoardVerdict ValidateBoardByReplay(GameSession& session, const BoardUnderTest& board,
                                   uint64_t seed) {
    // Here the hint is always played on its own, before the routes, and its result does not come
    // from the exploration.
    BoardPlay play = PlayOf(session, board, seed, Stepping::EachFrame);
    const PlayState hint = PlayHint(play, board.board.hint);
    return Verdict(board, hint, ExploreRoutes(play, kRouteCap, board.board.hint).tally);
}

int RunLevelValidator(const std::vector<BoardUnderTest>& boards, uint64_t seed, std::ostream& out,
                      std::ostream& err) {
    // The store is in memory, so the saved settings on disk are neither read nor changed by these
    // plays.
    GameSession session(platform::SettingsStore::OpenMemory());
    bool passed = true;
    for (const BoardUnderTest& board : boards) {
        const BoardVerdict verdict = ValidateBoard(session, board, seed);
        // Flushed for each board, so progress shows during a long run and the line is out before
        // its failure goes to `err`.
        out << platform::JsonLine(verdict.Line()) << '\n' << std::flush;
        const std::string failure = verdict.Failure();
        // A failed board does not stop the run; the others are still played, and the result is 1
        // at the end.
        if (failure.empty()) continue;
        err << board.name << ": " << failure << '\n';
        passed = false;
    }
    return passed ? 0 : 1;
}

}  // namespace Zenthar
