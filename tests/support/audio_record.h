#pragma once
#include <string>
#include <vector>

namespace testing_support {

/// Takes the audio record, each entry as one line: "play music musicGame 0.5 loop",
/// "pause sound clipAttackCombo#1 1", "oneshot clipWin#2 0.5"; a player without a clip shows "-".
std::vector<std::string> TakeSoundLines();

}  // namespace testing_support
