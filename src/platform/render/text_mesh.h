#pragma once
#include <string>

#include "platform/render/renderer_2d.h"
#include "platform/text/text_layout.h"

namespace platform {

/// Text in the world, centred on its transform: the power numbers over the characters.
class TextMesh : public Renderer2D {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// Em height in world units.
    float characterSize = 0.5f;
    bool bold = true;
    Align alignment = Align::Center;

    void Draw(const DrawContext& context) const override;

private:
    std::string text_;
};

}  // namespace platform
