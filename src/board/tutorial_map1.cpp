#include "board/tutorial_map1.h"

#include "platform/instance.h"

namespace Zenthar {

platform::Ref<TutorialMap1> TutorialMap1::instance;

void TutorialMap1::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

}  // namespace Zenthar
