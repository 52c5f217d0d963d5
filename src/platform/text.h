/*
 * Holds a label's string, empty until SetText replaces it; text() lends a reference to the stored
 * string, not a copy.
 */
#pragma once
#include <string>

#include "platform/component.h"

namespace platform {

/// A text label.
class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace platform
