/*
 * Bobs its object each frame around the local position that Start records beforehand.
 */
#include "presentation/idle_item.h"

#include "presentation/idle_bob.h"

namespace Zenthar {

void IdleItem::Start() {
    currentPosition = transform().localPosition();
}

void IdleItem::Update() {
    IdleBob(transform(), currentPosition, Deviation, speed, isMove);
}

}  // namespace Zenthar
