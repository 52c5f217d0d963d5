/*
 * Carries out a parsed script one command at a time against a game session. Run finds each
 * command's row and calls the handler it names. The handlers read required fields without testing
 * them, as the parser has checked presence and kind, and test what depends on the running game,
 * such as the catalogue, the board or the language service. A handler that cannot do its work
 * throws through Fail, which ends the run at that command. The quit and start flags and the views
 * on show carry over between commands.
 */
#include "driver/script_driver.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>

#include "board/map_control.h"
#include "driver/button_finder.h"
#include "driver/figure_view.h"
#include "driver/game_session.h"
#include "driver/label_sheet.h"
#include "driver/play_steps.h"
#include "driver/state_line.h"
#include "flow/level_loader.h"
#include "localization/localization_manager.h"
#include "platform/anim/skeleton_data.h"
#include "platform/base/exit_error.h"
#include "platform/clients/scripted_ad_client.h"
#include "platform/core/scene_manager.h"
#include "platform/io/json_line.h"
#include "platform/io/resources.h"
#include "platform/net/http_client.h"
#include "platform/os/application.h"
#include "platform/ui/input.h"
#include "progress/custom_player_prefs.h"
#include "progress/levels.h"

namespace Zenthar {
namespace {

[[noreturn]] void Fail(const ScriptCommand& command, const std::string& reason) {
    throw platform::BadInput("script:" + std::to_string(command.index) + ": " + command.cmd + ": " +
                             reason);
}

platform::Vector2 Point(const nlohmann::json& pair) {
    return {pair[0].get<float>(), pair[1].get<float>()};
}

}  // namespace

void ScriptDriver::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        // The script was checked when it was parsed: every command is known.
        (this->*FindScriptCommand(command.cmd)->run)(command);
        // A quit the player confirmed in the game ends the run as the command does.
        if (platform::Application::TakeQuitRequest()) quit_ = true;
        // Tested after the command, so the one that asks to quit finishes its work and those after
        // it are not run.
        if (quit_) break;
    }
    out_.flush();
}

void ScriptDriver::Start(const ScriptCommand& command) {
    if (started_) Fail(command, "the start scene runs once per process");
    started_ = true;
    session_.Start();
}

void ScriptDriver::Wait(const ScriptCommand& command) {
    session_.Frames(GameSession::FramesFor(command.fields["seconds"].get<double>()));
}

void ScriptDriver::Frames(const ScriptCommand& command) {
    session_.Frames(command.fields["n"].get<int>());
}

void ScriptDriver::Quit(const ScriptCommand&) {
    quit_ = true;
}

// CheckSet has made sure that exactly one of the three is present, so one branch runs. A whole
// number given as float is fine: 1 is read as 1.0.
void ScriptDriver::Set(const ScriptCommand& command) {
    const auto& f = command.fields;
    const std::string key = f["key"].get<std::string>();
    if (f.contains("int")) CustomPlayerPrefs::SetInt(key, f["int"].get<int32_t>(), true);
    if (f.contains("float")) CustomPlayerPrefs::SetFloat(key, f["float"].get<float>(), true);
    if (f.contains("text")) CustomPlayerPrefs::SetString(key, f["text"].get<std::string>(), true);
}

// Drops any board file named by an earlier load_board, which would otherwise still stand in for
// the packaged board.
void ScriptDriver::LoadLevel(const ScriptCommand& command) {
    LevelLoader::ForgetBoardFile();
    PlayLevel(command, command.fields["level"].get<int>());
}

void ScriptDriver::LoadBoard(const ScriptCommand& command) {
    const int level = command.fields["level"].get<int>();
    LevelLoader::UseBoardFile(level, command.fields["file"].get<std::string>());
    PlayLevel(command, level);
}

void ScriptDriver::PlayLevel(const ScriptCommand& command, int level) {
    // The parser takes any int here, so 0 or a level past the catalogue's end gets this far and is
    // refused before the scene is loaded.
    if (level < 1 || level > Levels::Count())
        Fail(command, "level " + std::to_string(level) + " is not in the catalogue (1-" +
                          std::to_string(Levels::Count()) + ")");
    // The start scene's loader (on a first launch) or the home screen builds the flags; a level
    // loaded before either has would take every level for unplayed and pay a first win's gift
    // again.
    if (!Levels::FlagsBuilt()) LevelConfig::_LevelConfig();
    LoadPlayScene(session_, level);
}

void ScriptDriver::Click(const ScriptCommand& command) {
    Zenthar::Click(session_, {command.fields["x"].get<float>(), command.fields["y"].get<float>()});
}

void ScriptDriver::KeyDown(const ScriptCommand& command) {
    platform::Input::KeyDown(
        *platform::EnumFromName<platform::KeyCode>(command.fields["name"].get<std::string>()));
    session_.Frame();
}

void ScriptDriver::Drag(const ScriptCommand& command) {
    const platform::Vector2 from = Point(command.fields["from"]);
    const platform::Vector2 to = Point(command.fields["to"]);
    // A drag runs exactly this many frames, the last one after the release. With 5, the loop runs
    // 4 and moves the pointer to 1/4, 2/4, 3/4 and 4/4 of the way, each move after a frame, so the
    // first frame has the press at its starting point. With 1 the loop is skipped, which also
    // avoids dividing by zero, and the move and release share the one frame.
    const int frames = std::max(1, GameSession::FramesFor(command.fields["seconds"].get<double>()));
    platform::Input::PointerDown(from);
    for (int frame = 1; frame < frames; ++frame) {
        session_.Frame();
        platform::Input::PointerMove(from +
                                     (to - from) * (static_cast<float>(frame) / (frames - 1)));
    }
    if (frames == 1) platform::Input::PointerMove(to);
    platform::Input::PointerUp(to);
    session_.Frame();
}

void ScriptDriver::Press(const ScriptCommand& command) {
    const std::string name = command.fields["button"].get<std::string>();
    // Without a timeout this is one search and no waiting. No frame runs between a successful
    // search and the click, so the centre is still current.
    const auto found = AwaitPressable(session_, name, command.fields.value("timeout", 0.0));
    if (const auto* pressable = std::get_if<PressableButton>(&found))
        Zenthar::Click(session_, pressable->centre);
    else
        Fail(command, std::get<std::string>(found));
}

void ScriptDriver::Screenshot(const ScriptCommand& command) {
    session_.Screenshot(command.fields["file"].get<std::string>());
}

void ScriptDriver::Figure(const ScriptCommand& command) {
    const std::string name = command.fields["name"].get<std::string>();
    const std::string animation = command.fields["anim"].get<std::string>();
    const std::string path = "figures/" + name;
    if (!platform::Resources::Find(path, ".json"))
        Fail(command, "no figure \"" + name + "\" (" +
                          platform::Resources::DisplayName(path, ".json") + ")");
    if (!platform::SkeletonData::Load(path)->FindAnimation(animation))
        Fail(command, "figure \"" + name + "\" has no animation \"" + animation + "\"");
    // Reached only once the figure and its animation are known to exist; the earlier view goes
    // first, so that two are not shown together.
    if (figureView_) platform::Destroy(figureView_.get());
    figureView_ = ShowFigure(path, animation);
}

void ScriptDriver::NetIdle(const ScriptCommand& command) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(GameSession::kFrameSeconds);
    // Counted on the wall clock, not in game time; with a timeout of 0, a request still in flight
    // fails the command at once.
    const auto deadline =
        Clock::now() + std::chrono::duration<double>(command.fields["timeout"].get<double>());
    platform::HttpClient& http = session_.engine().http();
    // Frames keep their 1/60 s of game time, one per 1/60 s of the wall clock.
    for (auto next = Clock::now(); http.InFlight() > 0;
         next += std::chrono::duration_cast<Clock::duration>(frame)) {
        if (Clock::now() >= deadline)
            Fail(command, std::to_string(http.InFlight()) + " requests still in flight");
        // The next time grows by a fixed step rather than from now, so after a slow frame the
        // sleep returns at once until the pace is caught up.
        std::this_thread::sleep_until(next);
        session_.Frame();
    }
}

void ScriptDriver::Ad(const ScriptCommand& command) {
    platform::ScriptedAdClient* ads = platform::ScriptedAdClient::Current();
    const bool finish = command.fields["action"] == "finish";
    if (!ads || !(finish ? ads->Finish() : ads->Close()))
        Fail(command, "no rewarded video is showing");
}

void ScriptDriver::Language(const ScriptCommand& command) {
    LocalizationManager* localization = LocalizationManager::instance.get();
    if (!localization) Fail(command, "the language service is not running yet: start first");
    localization->ChooseLanguage(command.fields["name"].get<std::string>());
}

// Does not look at whether the hero is ready; a script that needs the tap to count puts a settle
// before it.
void ScriptDriver::Tap(const ScriptCommand& command) {
    const int id = command.fields["node"].get<int>();
    if (!MapControl::instance) Fail(command, "no normal board is shown");
    const Locate* node = FindNode(id);
    if (!node) Fail(command, "the board has no node " + std::to_string(id));
    if (!PressReaches(*node))
        Fail(command, "a press at node " + std::to_string(id) + " would not reach it");
    PressNode(session_, *node);
}

void ScriptDriver::Settle(const ScriptCommand& command) {
    const double timeout = command.fields["timeout"].get<double>();
    // An end screen also counts as settled, so success does not promise that the hero would take a
    // tap.
    if (!Zenthar::Settle(session_, timeout))
        Fail(command, "the hero is not ready after " + std::to_string(timeout) + " s");
}

void ScriptDriver::LabelSheet(const ScriptCommand& command) {
    if (!LocalizationManager::instance)
        Fail(command, "the language service is not running yet: start first");
    if (labelSheet_) platform::Destroy(labelSheet_.get());
    labelSheet_ = ShowLabelSheet();
}

void ScriptDriver::Dump(const ScriptCommand& command) {
    std::vector<std::string> keys;
    const bool withKeys = command.fields.contains("keys");
    if (withKeys) keys = command.fields["keys"].get<std::vector<std::string>>();
    // Leaving keys out passes null, while an empty list passes a pointer to an empty list, so the
    // two reach StateLine as different requests.
    out_ << platform::JsonLine(StateLine(withKeys ? &keys : nullptr)) << '\n';
    // Flushed per line, so that a dump is already out if a later command throws.
    out_.flush();
}

}  // namespace Zenthar
