/*
 * Swaps the sprite on the Image of the star's own object and plays one randomly picked effect; an
 * empty list returns before the pick.
 */
#include "menus/button_rate_star.h"

#include "platform/anim/particle_system.h"
#include "platform/ui/image.h"
#include "presentation/random_anim.h"

namespace Zenthar {

void ButtonRateStar::SetActiveStar(bool on) {
    if (auto* image = GetComponent<platform::Image>()) image->sprite = on ? imgStarYellow : imgStar;
}

void ButtonRateStar::SetParticleClickRate() {
    if (listParticleClickRate.empty()) return;
    if (platform::ParticleSystem* effect = RandomAnim::randomAnim(listParticleClickRate).get())
        effect->Play();
}

}  // namespace Zenthar
