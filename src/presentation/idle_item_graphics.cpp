/*
 * Bobs a picture around the position Start records; by default a 10-unit sweep takes about 1.4
 * seconds.
 */
#include "presentation/idle_item_graphics.h"

#include "presentation/idle_bob.h"

namespace Zenthar {

void IdleItemGraphics::Start() {
    currentLocalPosition = transform().localPosition();
}

void IdleItemGraphics::Update() {
    IdleBob(transform(), currentLocalPosition, Deviation, speed, isMove);
}

}  // namespace Zenthar
