/*
 * Swaps a lamp's picture between two sprites read from the first registered lamp, so the lit test
 * compares against that lamp's sprite and not against the lamp's own array.
 */
#include "menus/action_spin.h"

#include "platform/core/instance.h"
#include "platform/ui/image.h"

namespace Zenthar {

platform::Ref<ActionSpin> ActionSpin::instance;

namespace {

std::shared_ptr<const platform::Sprite> Face(bool lit) {
    const ActionSpin* first = ActionSpin::instance.get();
    return first ? first->arrImgSpin[lit ? 1 : 0] : nullptr;
}

}  // namespace

void ActionSpin::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void ActionSpin::SetLit(bool lit) {
    if (sourceImage) sourceImage->sprite = Face(lit);
}

bool ActionSpin::IsLit() const {
    return sourceImage && sourceImage->sprite && sourceImage->sprite == Face(true);
}

}  // namespace Zenthar
