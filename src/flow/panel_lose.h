#pragma once
#include <string>

#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace platform

namespace Zenthar {

class SaveCoin;

/// The lose screen: the level reported as failed, the hero down, and replay.
class PanelLose : public PanelBase {
public:
    platform::Ref<SaveCoin> Coin;
    platform::Ref<platform::Text> txtLevel;
    platform::Ref<platform::Button> btnHint, btnSkip, btnRePlay;
    platform::Ref<platform::SkeletonGraphic> Hero;
    std::string heroAnimLose;
    /// The screen's title: `titleAnim` once when the screen first starts, then `titleIdle`.
    platform::Ref<platform::SkeletonGraphic> titleLose;
    std::string titleIdle;
    std::string titleAnim;
    std::string slotHand_L;

    /// Hides its hint and skip buttons; plays the title's entrance, then its loop.
    void Start() override;
    void Show() override;
    bool IsPopup() const override { return true; }
    void OnClick_Reset();
    /// The level skipped for a watched video, as the canvas's skip (its button stays hidden).
    void On_Click_Skip();
};

}  // namespace Zenthar
