#pragma once
#include <algorithm>

#include "platform/component.h"

namespace platform {

/// A progress bar or slider: a value kept within its range.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;

    float value() const { return value_; }
    void SetValue(float value) { value_ = std::clamp(value, minValue, maxValue); }

private:
    float value_ = 0;
};

}  // namespace platform
