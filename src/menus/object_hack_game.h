#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace HackGameUI {

/// Watches the home screen's logo and hero for the tap sequence that opens the developer panel:
/// the logo tapped kLogoTaps times, then the hero kHeroTaps times, all within kSequenceSeconds of
/// the first logo tap. A logo tap too many, or a hero tap before the logo's count is full, spoils
/// the sequence until the counters are cleared.
class ObjectHackGame : public platform::Component {
public:
    static constexpr int32_t kLogoTaps = 5;
    static constexpr int32_t kHeroTaps = 3;
    static constexpr float kSequenceSeconds = 4;

    /// Raised when the sequence is complete; the scene opens the panel on it.
    platform::Event<> ShowHackGame;
    int32_t countClickLogo = 0;
    int32_t countClickHero = 0;

    /// A tap on the logo: counted, and both counters cleared kSequenceSeconds later.
    void Click_Logo();
    /// A tap on the hero: counted only once the logo's count is exactly kLogoTaps.
    void Click_Player();
    /// Both counters back to 0.
    void ResetClick();
};

}  // namespace HackGameUI
