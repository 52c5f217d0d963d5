/*
 * Destroys the cube's whole object, not just this component, when a collider tagged "Boss" or
 * "Enemy" enters it.
 */
#include "board/ice_cubes.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

namespace Zenthar {

void IceCubes::OnTriggerEnter2D(platform::Collider2D& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "Boss" || tag == "Enemy") platform::Destroy(&gameObject());
}

}  // namespace Zenthar
