#pragma once
#include <string>
#include <variant>

#include "driver/button_finder.h"
#include "platform/base/vector.h"

namespace Zenthar {

class FrameRunner;
class GameSession;
class Locate;

/// The end screen on show.
enum class EndScreen { None, Win, Lose };

/// The win or lose screen shown now, if either is.
EndScreen ShownEndScreen();

/// "currentLevel" := `IDLevelSelect` := `level`, and the play scene loaded; returns after the new
/// scene's first frame, when every Start has run.
void LoadPlayScene(GameSession& session, int level);

/// Runs frames until the hero would take a tap or an end screen shows; false when `seconds` of
/// game time pass first.
bool Settle(GameSession& session, double seconds);
/// The same, with the frames run by `frames`.
bool Settle(FrameRunner& frames, double seconds);

/// Runs frames until the button named `name` can be pressed (a dialog that just opened holds
/// taps back for its first moments), for up to `seconds` of game time; the button, or why it
/// cannot be pressed when the time is up.
std::variant<PressableButton, std::string> AwaitPressable(GameSession& session,
                                                          const std::string& name, double seconds);

/// A press and release at a screen point through the normal input path; runs one frame.
void Click(GameSession& session, platform::Vector2 at);

/// The normal board's node with this id; null without one or without a board.
Locate* FindNode(int id);

/// Whether a press at the node's screen point would reach it now: no interface element takes it
/// first and no other collider lies above it.
bool PressReaches(const Locate& node);

/// A click at the node's screen point.
void PressNode(GameSession& session, const Locate& node);

}  // namespace Zenthar
