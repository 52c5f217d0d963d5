#pragma once
#include <memory>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Button;
class Text;
struct Sprite;
}  // namespace platform

namespace Zenthar {

class ItemDailyGift;
class SaveCoin;

/// The seven-day gift row with its claim button: one gift a calendar day, in order, the row
/// starting again after the seventh. The row's progress lives in the stored "CountDateGift"
/// (the next gift's position, 8 once the row is done) and "DateGift" (the day the next gift is
/// due); the look is worked out afresh from them each time the popup opens.
class PopupDailyGift : public PanelBase {
public:
    /// The first one created (a removed one counts as absent).
    static platform::Ref<PopupDailyGift> instance;

    /// Where the popup stands while shown (local y).
    static constexpr float kShownY = -30;

    /// The seven gifts in row order.
    std::vector<platform::Ref<ItemDailyGift>> listDailyGift;
    /// The claim button, and its faces while a claim is possible and while it is not.
    platform::Ref<platform::Button> btnChangeColor;
    std::shared_ptr<const platform::Sprite> defaultColor;
    std::shared_ptr<const platform::Sprite> wantedColor;
    /// The note shown once a gift is claimed.
    platform::Ref<platform::Text> txtNotiPack;
    /// The coin counter, counting up by a gift's coins.
    platform::Ref<SaveCoin> Coin;
    /// The claim button's pulse is running; the direction it swings next.
    bool isStartScale = false;
    bool isScale = true;

    void Awake() override;
    /// The row's look and the claim button worked out afresh, then the popup slides in.
    void Show() override;
    /// Slides the popup out; the panel around it hides it.
    void Hide() override;

    /// The claim button: pays the current gift when it is claimable today.
    void OnClick_Claim();
    /// Marks each gift claimed, claimable now or not yet; a finished row starts again once its
    /// next day has come.
    void OnloadDailyGift();
    /// The claim button looks available while today's gift is due, unavailable otherwise.
    void CountTimeGiftAgain();
    /// The unavailable face, still, at full size.
    void ChangeColorButton();
    /// The available face, pulsing.
    void SetDefaultColor();

private:
    /// The gift at the row's current position, or null once the row is finished.
    ItemDailyGift* CurrentGift() const;
    /// Pays the gift's coins, hints and diamonds.
    void Pay(const ItemDailyGift& gift);

    platform::RoutineHandle pulse_;
};

}  // namespace Zenthar
