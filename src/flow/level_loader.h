#pragma once
#include <filesystem>
#include <functional>
#include <optional>

#include "board/board_data.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// The play scene's builder of the level to load ("currentLevel") from its board "Map<N>".
class LevelLoader : public platform::Component {
public:
    static platform::Ref<LevelLoader> instance;

    /// The level board object it created.
    platform::Ref<platform::GameObject> obj;
    /// The board it was built from, for the parts of the board built by kind.
    std::optional<BoardData> board;

    /// Makes the board's live objects under a parent; wired by the play scene's builder.
    using BoardBuilder = std::function<platform::GameObject*(const BoardData& board, int level,
                                                             platform::Transform& parent)>;
    BoardBuilder buildBoard;

    /// Builds the board, hands its hero to the play controller, puts him on his start position
    /// and fills the mission banner.
    void InitLevel();

    void Awake() override;
    void Start() override { InitLevel(); }

    /// Plays `file` as the board of `level` (instead of "Map<level>") whenever that level is
    /// built, until ForgetBoardFile or until another level is built. The file is read and checked
    /// here; a broken one throws platform::ExitError (bad input) naming it.
    static void UseBoardFile(int level, const std::filesystem::path& file);
    static void ForgetBoardFile();

private:
    /// The board of `level`: the file given for it, else its packaged board.
    static BoardData BoardOf(int level);
};

}  // namespace Zenthar
