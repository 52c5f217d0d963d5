#pragma once
#include <iosfwd>
#include <vector>

#include "driver/script.h"
#include "driver/script_commands.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace Zenthar {

class GameSession;

/// Runs script commands against a game session, printing a state line per `dump`.
class ScriptDriver {
public:
    ScriptDriver(GameSession& session, std::ostream& out) : session_(session), out_(out) {}

    /// Runs the commands in order until the end or a `quit`. A command that cannot be carried
    /// out throws platform::ExitError (bad input) "script:<index>: <reason>".
    void Run(const std::vector<ScriptCommand>& commands);

private:
    // The command table names the handlers below, one per command.
    friend std::span<const ScriptCommandKind> ScriptCommands();

    void Start(const ScriptCommand& command);
    void Wait(const ScriptCommand& command);
    void Frames(const ScriptCommand& command);
    /// Ends the run: no later command runs.
    void Quit(const ScriptCommand& command);
    void Set(const ScriptCommand& command);
    void LoadLevel(const ScriptCommand& command);
    void LoadBoard(const ScriptCommand& command);
    /// Stores `level` as the level to load and being played, and loads the play scene.
    void PlayLevel(const ScriptCommand& command, int level);
    void Dump(const ScriptCommand& command);
    void Click(const ScriptCommand& command);
    void Drag(const ScriptCommand& command);
    void Press(const ScriptCommand& command);
    void Screenshot(const ScriptCommand& command);
    void Figure(const ScriptCommand& command);
    void NetIdle(const ScriptCommand& command);
    void Ad(const ScriptCommand& command);
    void Language(const ScriptCommand& command);
    void Tap(const ScriptCommand& command);
    void Settle(const ScriptCommand& command);
    void LabelSheet(const ScriptCommand& command);
    /// A key going down, as the window's keyboard gives it; runs one frame.
    void KeyDown(const ScriptCommand& command);

    GameSession& session_;
    std::ostream& out_;
    bool started_ = false;
    bool quit_ = false;
    /// What the last `figure` command shows, replaced by the next one.
    platform::Ref<platform::GameObject> figureView_;
    /// What the last `label_sheet` command shows, replaced by the next one.
    platform::Ref<platform::GameObject> labelSheet_;
};

}  // namespace Zenthar
