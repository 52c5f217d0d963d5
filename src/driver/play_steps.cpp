/*
 * Moves the game on by whole frames and turns node positions into presses, giving the driver small
 * steps to build play from. The steps look up the current singletons afresh on each call and keep
 * no state of their own, so a scene load between two calls does no harm. The usual order is to
 * load the scene, settle, find a node, ask whether a press reaches it, then press.
 */
#include "driver/play_steps.h"

#include <algorithm>

#include "board/locate.h"
#include "board/map_control.h"
#include "board/player_move.h"
#include "driver/frame_runner.h"
#include "driver/game_session.h"
#include "flow/control_canvas.h"
#include "flow/panel_lose.h"
#include "flow/panel_win.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer_pick.h"
#include "progress/custom_player_prefs.h"
#include "progress/variable_system.h"
#include "scenes/scenes.h"

namespace Zenthar {
namespace {

// A missing panel counts as hidden, and so does one that is active itself under an inactive
// parent.
template <class Panel>
bool Shown(const platform::Ref<Panel>& panel) {
    return panel && panel->gameObject().activeInHierarchy();
}

platform::Vector2 ScreenPointOf(const Locate& node) {
    const platform::Vector3 screen =
        platform::Camera::main()->WorldToScreenPoint(node.transform().position());
    return {screen.x, screen.y};
}

}  // namespace

EndScreen ShownEndScreen() {
    const ControlCanvas* canvas = ControlCanvas::instance.get();
    if (!canvas) return EndScreen::None;
    if (Shown(canvas->panelWin)) return EndScreen::Win;
    if (Shown(canvas->panelLose)) return EndScreen::Lose;
    return EndScreen::None;
}

void LoadPlayScene(GameSession& session, int level) {
    CustomPlayerPrefs::SetInt("currentLevel", level);
    VariableSystem::SetIDLevelSelect(level);
    platform::SceneManager::LoadScene(kPlayScene);
    session.Frame();  // the switch happens at the end of this frame
    session.Frame();  // the new scene's first frame: every Start runs
}

bool Settle(GameSession& session, double seconds) {
    FrameRunner frames(session);
    return Settle(frames, seconds);
}

// The state is tested before the patience, so zero seconds still gives one look without running a
// frame. Advance is told how many frames remain and reports how many it ran: with 120 allowed and
// 50 run, it is offered 70.
bool Settle(FrameRunner& frames, double seconds) {
    const int patience = GameSession::FramesFor(seconds);
    for (int frame = 0;;) {
        const PlayerMove* move = PlayerMove::instance.get();
        if (move && move->IsReadyForTap()) return true;
        if (ShownEndScreen() != EndScreen::None) return true;
        if (frame >= patience) return false;
        frame += frames.Advance(patience - frame);
    }
}

std::variant<PressableButton, std::string> AwaitPressable(GameSession& session,
                                                          const std::string& name, double seconds) {
    const int patience = GameSession::FramesFor(seconds);
    for (int frame = 0;; ++frame) {
        // Searched again after every frame; the last failed search supplies the reason that is
        // returned.
        auto found = FindPressable(name);
        if (std::holds_alternative<PressableButton>(found) || frame >= patience) return found;
        session.Frame();
    }
}

void Click(GameSession& session, platform::Vector2 at) {
    platform::Input::PointerDown(at);
    platform::Input::PointerUp(at);
    session.Frame();
}

// Empty slots are skipped, and the first match wins if an id repeats. The pointer is borrowed from
// the map's array.
Locate* FindNode(int id) {
    const MapControl* map = MapControl::instance.get();
    if (!map) return nullptr;
    const auto node = std::find_if(map->arrayLocate_.begin(), map->arrayLocate_.end(),
                                   [&](const auto& locate) { return locate && locate->Id == id; });
    return node == map->arrayLocate_.end() ? nullptr : node->get();
}

bool PressReaches(const Locate& node) {
    const platform::Vector2 at = ScreenPointOf(node);
    return !platform::PickInterface(at) && platform::PickWorld(at) == &node.gameObject();
}

// Clicks without asking what lies there, so a caller that needs the press to land calls
// PressReaches first.
void PressNode(GameSession& session, const Locate& node) {
    Click(session, ScreenPointOf(node));
}

}  // namespace Zenthar
