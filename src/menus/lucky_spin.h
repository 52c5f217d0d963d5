#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"

namespace Zenthar {

class ActionSpin;
class PanelHomeUI;

/// The lucky-spin wheel: eight lamps around it light one after another, and a back button leads
/// home. It is a decoration and pays nothing.
class LuckySpin : public platform::Component {
public:
    /// Seconds each lamp stays lit.
    static constexpr float kLampSeconds = 0.5f;

    /// The eight lamps, in the order they light.
    std::vector<platform::Ref<ActionSpin>> actionSpin;
    platform::Ref<PanelHomeUI> homeUI;
    bool isShow = true;
    /// The lamp lit next.
    int i = 0;

    /// Marks the wheel shown, shows it and starts the lamps.
    void Show();
    /// Marks the wheel hidden and hides it.
    void Hide();
    /// Starts the lamps going round (again from where they are).
    void ColorItem();
    /// Hides the wheel and shows the home screen.
    void OnClick_BackHomeUI();

private:
    /// Every kLampSeconds: lamp i lit and every other lamp unlit, then i moves on by one.
    platform::Coroutine Chase();

    platform::RoutineHandle chase_;
};

}  // namespace Zenthar
