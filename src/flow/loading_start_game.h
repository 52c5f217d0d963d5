#pragma once
#include <string>

#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "platform/ui/slider.h"
#include "presentation/panel_base.h"

namespace Zenthar {

/// The start scene's loading bar: sends a first start straight into level 1 and every later
/// start to the home scene, filling the bar over at least 101 frames before the switch.
class LoadingStartGame : public PanelBase {
public:
    /// The bar, fed 0–100 by the counter.
    platform::Ref<platform::Slider> slider;
    /// The progress counter.
    int m = 0;

    /// Chooses the first scene and loads it.
    void Start() override;
    /// Starts the loading routine for a scene.
    void LoadGame(const std::string& nameScene);

private:
    platform::Coroutine LoadScene(std::string nameScene);
};

}  // namespace Zenthar
