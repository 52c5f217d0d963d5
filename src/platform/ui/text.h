#pragma once
#include <string>

#include "platform/text/text_layout.h"
#include "platform/ui/graphic.h"

namespace platform {

/// A text label in its rect: wrapped to the rect's width, aligned across it, centred down it.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// Em size in canvas units.
    float fontSize = 48;
    bool bold = false;
    Align alignment = Align::Center;
    float lineSpacing = 1;

    void Draw(const DrawContext& context, float alpha) const override;

private:
    std::string text_;
};

}  // namespace platform
