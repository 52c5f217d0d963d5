#pragma once
#include "platform/core/component.h"

namespace Core::Util {

/// A component that does nothing; scenes that still carry it keep loading.
class TestCompression : public platform::Component {
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace Core::Util
