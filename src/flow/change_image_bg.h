#pragma once
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// Shows the background of the loaded board's scenery family behind the board; all five are
/// hidden until it starts.
class ChangeImageBG : public platform::Component {
public:
    static platform::Ref<ChangeImageBG> instance;

    platform::Ref<platform::GameObject> backGround_Cloud, backGround_VoDai, backGround_Capsui,
        backGround_Kame, backGround_XenBoHung;

    void Awake() override;
    void Start() override;
};

}  // namespace Zenthar
