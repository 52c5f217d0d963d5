#pragma once
#include "platform/base/vector.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace Zenthar {

/// Shakes `target` for a moment each time its own object is shown: the target jitters about its
/// place by up to `strength` local units, less and less, and is back in place after `seconds`.
/// Showing the object again restarts the shake; hiding it puts the target back at once.
class ShakeOnShow : public platform::Component {
public:
    /// What shakes (the content of a panel, say); nothing shakes without one.
    platform::Ref<platform::GameObject> target;
    float seconds = 0.35f;
    float strength = 12;

    /// Whether a shake runs now.
    bool shaking() const { return left_ > 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    platform::Transform* Shaken() const;
    /// Ends the shake with the target back in place.
    void Settle();

    platform::Vector3 home_;
    float left_ = 0;
};

}  // namespace Zenthar
