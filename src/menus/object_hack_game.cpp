#include "menus/object_hack_game.h"

namespace HackGameUI {

void ObjectHackGame::Click_Logo() {
    ++countClickLogo;
    // Each tap asks for its own clearing; the first tap's comes first and closes the window.
    Invoke("ResetClick", kSequenceSeconds, [this] { ResetClick(); });
}

void ObjectHackGame::Click_Player() {
    if (countClickLogo != kLogoTaps) return;
    if (++countClickHero == kHeroTaps) ShowHackGame.Invoke();
}

void ObjectHackGame::ResetClick() {
    countClickLogo = 0;
    countClickHero = 0;
}

}  // namespace HackGameUI
