#pragma once
#include <array>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class Image;
class Slider;
class Text;
struct Sprite;
}  // namespace platform

namespace Zenthar {

/// One row of the achievements screen: a goal, its progress and the button that claims its
/// reward once the progress reaches the goal.
class FinishMission : public platform::Component {
public:
    /// The claim button; its face tells whether the row can be claimed.
    platform::Ref<platform::Button> btnTake;
    /// The claim button's faces: element 0 ready to claim, element 1 not ready.
    std::array<std::shared_ptr<const platform::Sprite>, 2> arrImgBtn;
    /// The goal in words: "DEFEAT BOSSES 20 TIMES".
    platform::Ref<platform::Text> txtAmount;
    /// The reward in coins, in decimal; the claim pays what it shows.
    platform::Ref<platform::Text> txtGift;
    /// The progress bar, from 0 to 100.
    platform::Ref<platform::Slider> slider;
    /// The progress as "progress/target".
    platform::Ref<platform::Text> txtprocess;
    /// The dot that marks a row ready to claim.
    platform::Ref<platform::Image> imgNoti;

    /// Whether the claim button shows its ready face.
    bool IsReady() const;
    /// Shows the ready or the not-ready face, with the dot only when ready.
    void SetReady(bool ready);
};

}  // namespace Zenthar
