#pragma once
#include <string>

#include "presentation/setup_animation.h"

namespace Zenthar {

/// The brawler's figure.
class BotamoAnimation : public Ostra::Tools::SetupAnimation {
public:
    std::string botamoIdle, botamoAttack, botamoDie, botamoWin, botamoShock, botamoRun;

    void BotamoIdle();
    void BotamoAttack();
    void BotamoRun();
    /// Returns the death animation's length in seconds.
    float BotamoDie();
    void BotamoWin();
    void BotamoShock();
};

}  // namespace Zenthar
