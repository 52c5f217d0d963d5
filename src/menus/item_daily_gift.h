#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"

namespace platform {
class Image;
class Text;
struct Sprite;
}  // namespace platform

namespace Zenthar {

/// One gift of the seven-day row: what it pays, and whether it shows as claimed, claimable now
/// or not yet.
class ItemDailyGift : public platform::Component {
public:
    /// The first one created (a removed one counts as absent).
    static platform::Ref<ItemDailyGift> instance;

    /// The faces, by index: claimed, claimable now, not yet.
    static constexpr int kClaimed = 0;
    static constexpr int kClaimable = 1;
    static constexpr int kNotYet = 2;

    /// What the gift pays, as shown: empty, or a one-character sign followed by a decimal
    /// amount ("+500"). Set through Coin, Hint and Gem, which show them too.
    std::string coin;
    std::string hint;
    std::string gem;
    platform::Ref<platform::Text> txtCoin;
    platform::Ref<platform::Text> txtHint;
    platform::Ref<platform::Text> txtGem;
    /// The tick over a claimed gift.
    platform::Ref<platform::Image> imgCheck;
    /// The gift's face, showing one of arrImgDailyGift.
    platform::Ref<platform::Image> sourceImage;
    std::array<std::shared_ptr<const platform::Sprite>, 3> arrImgDailyGift;
    /// The pulse is running; the direction it swings next (flipped before each swing).
    bool isStartScale = false;
    bool isScale = true;

    void Awake() override;

    /// Sets a content text and its label together.
    void Coin(const std::string& text);
    void Hint(const std::string& text);
    void Gem(const std::string& text);

    /// Claimable now: no tick, the claimable face, and the pulse.
    void OnSelect();
    /// Claimed: the pulse stopped at full size, the tick, the claimed face.
    void OnGifted();
    /// Not yet: no tick, the not-yet face.
    void OnNotGift();
    /// Whether the gift shows its claimable face.
    bool ShowsClaimable() const;

private:
    void SetFace(int index);

    platform::RoutineHandle pulse_;
};

}  // namespace Zenthar
