#pragma once
#include <string>

#include "platform/core/component.h"

namespace VeloNetWork {

/// A diagnostic: every frame it logs how the device reached the internet at the last frame,
/// then reads the reachability again.
class CheckNetwork : public platform::Component {
public:
    /// The reachability as a sentence; nothing reads it.
    std::string m_ReachabilityText;

    void Update() override;
};

}  // namespace VeloNetWork
