#pragma once
#include <string>

#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "presentation/setup_animation.h"

namespace platform {
class ParticleSystem;
}

namespace Zenthar {

/// The giant's acid: a gush from its mouth, pointing left as the figure is drawn.
class AxitAnim : public Ostra::Tools::SetupAnimation {
public:
    std::string axitStart;
    /// Drops that blink with the gush; optional.
    platform::Ref<platform::ParticleSystem> particleAxit;

    /// Loops the gush; its drops start blinking once the first gush has run.
    void AxitStart();

protected:
    /// Mirrors the figure, which gushes toward +x, to point out of the giant's mouth.
    void Start() override;

private:
    /// Shows the drops, then every gush hides them and shows them again.
    platform::Coroutine ActionAxit();
};

}  // namespace Zenthar
