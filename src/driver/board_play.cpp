/*
 * Drives a level from outside through the same presses a player makes, and reads the outcome from
 * the end screens. A restart comes first, then the caller picks among the accepted taps and plays
 * one at a time; each step returns only once the game has settled or run out of time. The hero and
 * the map are looked up afresh on each call, because a restart loads the scene again.
 */
#include "driver/board_play.h"

#include <variant>

#include "board/locate.h"
#include "board/map_control.h"
#include "board/player_move.h"
#include "driver/button_finder.h"
#include "driver/game_session.h"
#include "driver/play_steps.h"
#include "platform/base/random.h"
#include "platform/core/transform.h"
#include "presentation/panel_base.h"
#include "progress/levels.h"

namespace Zenthar {
namespace {

constexpr const char* kTutorialHide = "PanelTutorial.Hide";

PlayState EndState() {
    switch (ShownEndScreen()) {
        case EndScreen::Win:
            return PlayState::Won;
        case EndScreen::Lose:
            return PlayState::Lost;
        case EndScreen::None:
            break;
    }
    // No end screen means the play goes on.
    return PlayState::Ready;
}

}  // namespace

// The order matters: the store is emptied before the level defaults are set up, and the seed is
// planted before the scene loads, so that draws made while loading repeat too.
PlayState BoardPlay::Restart() {
    session_.store().DeleteAll();
    LevelConfig::_LevelConfig();
    platform::Random::Seed(seed_);
    LoadPlayScene(session_, level_);
    return Settle();
}

std::optional<int> BoardPlay::HeroNode() const {
    const PlayerMove* move = PlayerMove::instance.get();
    if (!move || !move->locateCurrent) return std::nullopt;
    return move->locateCurrent->Id;
}

std::vector<int> BoardPlay::AcceptedTaps() const {
    std::vector<int> taps;
    const PlayerMove* move = PlayerMove::instance.get();
    const MapControl* map = MapControl::instance.get();
    if (!move || !map) return taps;
    for (const auto& node : map->arrayLocate_)
        if (node && move->AcceptsTap(*node) && PressReaches(*node)) taps.push_back(node->Id);
    return taps;
}

// Asks the same questions as AcceptedTaps before pressing, so an id from that list is taken while
// the board is unchanged, and a tap that fails them leaves the game untouched.
PlayState BoardPlay::Tap(int id) {
    const PlayerMove* move = PlayerMove::instance.get();
    Locate* node = FindNode(id);
    if (!move || !node || !move->AcceptsTap(*node) || !PressReaches(*node)) return PlayState::Stuck;
    PressNode(session_, *node);
    return Settle();
}

PlayState BoardPlay::AwaitEnd() {
    const int patience = GameSession::FramesFor(kSettleSeconds);
    for (int frame = 0; ShownEndScreen() == EndScreen::None;) {
        if (frame >= patience) return PlayState::Stuck;
        // One advance may cover several joined frames, so its result is added rather than 1. With
        // 100 frames allowed and 40 used, it is given 60 at most.
        frame += frames_.Advance(patience - frame);
    }
    return EndState();
}

PlayState BoardPlay::Settle() {
    if (!Zenthar::Settle(frames_, kSettleSeconds)) return PlayState::Stuck;
    if (!HasActiveButton(kTutorialHide)) return EndState();
    // The card holds taps back for its first moments; a frame or two more is margin.
    const auto tutorial =
        AwaitPressable(session_, kTutorialHide, PanelBase::kOpenTapGuardSeconds + 0.1);
    // When the button does not become pressable in time, the panel is left open and the end
    // screens alone decide the answer.
    if (const auto* hide = std::get_if<PressableButton>(&tutorial)) {
        Click(session_, hide->centre);
        if (!Zenthar::Settle(frames_, kSettleSeconds)) return PlayState::Stuck;
    }
    return EndState();
}

// `isMove` alone is not enough: it stays set while an arrival completes, when the hero already
// stands on his target.
bool BoardPlay::HeroWalks() {
    const PlayerMove* move = PlayerMove::instance.get();
    return move && move->isMove && move->transform().position() != move->target;
}

}  // namespace Zenthar
