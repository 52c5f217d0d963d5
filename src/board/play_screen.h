#pragma once
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Zenthar {

class BossAction_NomalMode;
class MonkeyAction_NormalMode;
class StatueProperties;

/// What a board and its encounters ask of the play screen around them: the banners of a refused
/// tap and of a dead end, the end screens, a replay. The play scene's canvas answers; the board
/// knows it only through this, so the screens can sit above the board without a cycle.
class PlayScreen : public platform::Component {
public:
    /// The play scene's screen, filled when its canvas registers; empty in a scene without one,
    /// where every request is dropped.
    static platform::Ref<PlayScreen> current;

    /// The hero has no way on: the dead-end banner, then the level is lost.
    virtual void ShowImgNoMoveLeft() = 0;
    /// A refused tap: the can't-move banner.
    virtual void CanNotMoveToLocate() = 0;
    /// A mission fulfilled: the win screen is on its way.
    virtual void ShowPanelWin() = 0;
    /// The hero is lost: the lose screen.
    virtual void ShowPanelLose() = 0;
    /// A duel starts: the health bars show.
    virtual void ShowPanelBoodBar() = 0;
    /// The fight panel's fan scene: the hero blows the fire out.
    virtual void ShowPanelFight() = 0;
    /// The fight panel's scene of `monkey` striking `boss` (null on a board without one).
    virtual void ShowPanelFight(MonkeyAction_NormalMode& monkey, BossAction_NomalMode* boss) = 0;
    /// The fight panel's scene of `statue` charging `boss` (null on a board without one).
    virtual void ShowPanelFight(StatueProperties& statue, BossAction_NomalMode* boss) = 0;
    /// The level again from its start.
    virtual void OnClick_Reset() = 0;
};

}  // namespace Zenthar
