#include "driver/script_driver.h"

#include <cmath>
#include <ostream>

#include "driver/game_session.h"
#include "driver/state_line.h"
#include "flow/custom_player_prefs.h"
#include "flow/levels.h"
#include "flow/variable_system.h"
#include "platform/exit_error.h"
#include "platform/scene_manager.h"
#include "scenes/scenes.h"

namespace Zenthar {
namespace {

[[noreturn]] void Fail(const ScriptCommand& command, const std::string& reason) {
    throw platform::BadInput("script:" + std::to_string(command.index) + ": " + command.cmd + ": " +
                             reason);
}

/// Frames that `seconds` of game time take: a wait never ends early, and a rounding error in
/// the seconds never adds a frame.
int FramesFor(double seconds) {
    return static_cast<int>(std::ceil(seconds / GameSession::kFrameSeconds - 1e-9));
}

}  // namespace

void ScriptDriver::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands)
        if (!Execute(command)) break;
    out_.flush();
}

bool ScriptDriver::Execute(const ScriptCommand& command) {
    const auto& f = command.fields;
    if (command.cmd == "quit") return false;
    if (command.cmd == "start") Start(command);
    if (command.cmd == "wait") session_.Frames(FramesFor(f["seconds"].get<double>()));
    if (command.cmd == "frames") session_.Frames(f["n"].get<int>());
    if (command.cmd == "dump") Dump(command);
    if (command.cmd == "set") Set(command);
    if (command.cmd == "load_level") LoadLevel(command);
    return true;
}

void ScriptDriver::Start(const ScriptCommand& command) {
    if (started_) Fail(command, "the start scene runs once per process");
    started_ = true;
    session_.Start();
}

void ScriptDriver::Set(const ScriptCommand& command) {
    const auto& f = command.fields;
    const std::string key = f["key"].get<std::string>();
    if (f.contains("int")) CustomPlayerPrefs::SetInt(key, f["int"].get<int32_t>(), true);
    if (f.contains("float")) CustomPlayerPrefs::SetFloat(key, f["float"].get<float>(), true);
    if (f.contains("text")) CustomPlayerPrefs::SetString(key, f["text"].get<std::string>(), true);
}

void ScriptDriver::LoadLevel(const ScriptCommand& command) {
    const int level = command.fields["level"].get<int>();
    if (level < 1 || level > Levels::Count())
        Fail(command, "level " + std::to_string(level) + " is not in the catalogue (1-" +
                          std::to_string(Levels::Count()) + ")");
    CustomPlayerPrefs::SetInt("currentLevel", level);
    VariableSystem::SetIDLevelSelect(level);
    platform::SceneManager::LoadScene(kPlayScene);
    session_.Frame();  // the switch happens at the end of this frame
    session_.Frame();  // the new scene's first frame: every Start runs
}

void ScriptDriver::Dump(const ScriptCommand& command) {
    std::vector<std::string> keys;
    const bool withKeys = command.fields.contains("keys");
    if (withKeys) keys = command.fields["keys"].get<std::vector<std::string>>();
    out_ << StateLine(withKeys ? &keys : nullptr).dump() << '\n';
    out_.flush();
}

}  // namespace Zenthar
