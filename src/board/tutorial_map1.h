#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace Zenthar {

/// The first level's pointing hand, removed by the first tap on a node.
class TutorialMap1 : public platform::Component {
public:
    static platform::Ref<TutorialMap1> instance;

    void Awake() override;
};

}  // namespace Zenthar
