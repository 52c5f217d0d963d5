#pragma once
#include <string>

#include "presentation/setup_animation.h"

namespace Zenthar {

/// The monkey's figure: caged until the hero frees it, then its leap, strikes and win.
class MonkeyAnimation : public Ostra::Tools::SetupAnimation {
public:
    std::string gongKi, idle, nhay, skill_1, skill_2, skill_3, win, phaCui, cui;

    /// Bursts out of the cage.
    void Phacui();

protected:
    /// Rattles the cage bars.
    void Start() override;
};

}  // namespace Zenthar
