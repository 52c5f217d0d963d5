/*
 * Shows a row of daily gifts and pays the current one when it is due. VariableSystem::Date() holds
 * the position in the row, counted from 1, and DailyGiftDue() tells whether a claim is open. A
 * claim pays the gift, stores the next day and moves the position on, then CountTimeGiftAgain()
 * picks the button's sprite and starts or stops its pulse.
 */
#include "menus/popup_daily_gift.h"

#include <string>

#include "economy/save_coin.h"
#include "menus/daily_gift_day.h"
#include "menus/gift_pulse.h"
#include "menus/item_daily_gift.h"
#include "menus/popup_motion.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "platform/os/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/utils.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {

platform::Ref<PopupDailyGift> PopupDailyGift::instance;

namespace {

/// The row position that follows the seventh gift.
constexpr int32_t kRowFinished = 8;

/// The amount a content text pays: the text after its sign, read leniently, so a text that is
/// no number pays nothing rather than failing.
int32_t Amount(const std::string& text) {
    // Drops the first character whatever it is, so "+50" pays 50. The empty check is needed
    // because substr(1) on an empty view throws.
    return text.empty() ? 0 : Core::Util::Utils::GetInt(std::string_view(text).substr(1));
}

}  // namespace

void PopupDailyGift::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PopupDailyGift::Show() {
    OnloadDailyGift();
    CountTimeGiftAgain();
    PanelBase::Show();
    PopupMotion::SlideTo(transform(), kShownY);
}

void PopupDailyGift::Hide() {
    PopupMotion::SlideTo(transform(), PopupMotion::kHiddenY);
}

void PopupDailyGift::OnloadDailyGift() {
    const bool due = DailyGiftDue();
    // The seventh claim leaves the position at 8, which marks all seven gifts as taken. The row
    // starts over at 1 only once a new gift is due.
    if (VariableSystem::Date() == kRowFinished && due) VariableSystem::SetDate(1);
    const int32_t current = VariableSystem::Date() - 1;
    for (int32_t k = 0; k < static_cast<int32_t>(listDailyGift.size()); ++k) {
        ItemDailyGift* gift = listDailyGift[k].get();
        if (!gift) continue;
        // At position 3 current is 2: items 0 and 1 are taken and those from 3 on are still to
        // come. Item 2 is selected only when due; otherwise it keeps its look.
        if (k < current) {
            gift->OnGifted();
        } else if (k > current) {
            gift->OnNotGift();
        } else if (due) {
            gift->OnSelect();
            if (txtNotiPack) txtNotiPack->gameObject().SetActive(false);
        }
    }
}

ItemDailyGift* PopupDailyGift::CurrentGift() const {
    const int32_t index = VariableSystem::Date() - 1;
    // At position 8 the index is 7, past the end of a list of seven, so there is no current gift.
    if (index < 0 || index >= static_cast<int32_t>(listDailyGift.size())) return nullptr;
    return listDailyGift[index].get();
}

void PopupDailyGift::OnClick_Claim() {
    ItemDailyGift* gift = CurrentGift();
    // Due is asked again at the tap, not remembered from when the popup opened. After a claim the
    // position has moved on, so another tap is tested against the next gift.
    if (!gift || !gift->ShowsClaimable() || !DailyGiftDue()) return;
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->Clam();
    if (txtNotiPack) txtNotiPack->gameObject().SetActive(true);
    Pay(*gift);
    gift->OnGifted();
    // When DayOfYear() returns 40, this stores 41.
    VariableSystem::SetDateGift(platform::Device::DayOfYear() + 1);
    VariableSystem::SetDate(VariableSystem::Date() + 1);
    // Runs after both stored values have changed, since it asks DailyGiftDue() again to choose the
    // button's look.
    CountTimeGiftAgain();
}

void PopupDailyGift::Pay(const ItemDailyGift& gift) {
    // An amount of 0 skips its branch, so a gift changes only the balances it has a number for.
    if (const int32_t coins = Amount(gift.coin)) {
        VariableSystem::AddCoins(coins);
        if (SaveCoin* counter = Coin.get()) counter->InitCoin(coins);
    }
    if (const int32_t hints = Amount(gift.hint))
        VariableSystem::SetHints(VariableSystem::Hints() + hints);
    if (const int32_t gems = Amount(gift.gem))
        VariableSystem::SetGems(VariableSystem::Gems() + gems);
}

void PopupDailyGift::CountTimeGiftAgain() {
    if (DailyGiftDue())
        SetDefaultColor();
    else
        ChangeColorButton();
}

void PopupDailyGift::ChangeColorButton() {
    platform::Button* button = btnChangeColor.get();
    if (!button) return;
    if (auto* face = button->GetComponent<platform::Image>()) face->sprite = wantedColor;
    // Gets the same isStartScale and pulse_ that SetDefaultColor() hands to GiftPulse::Start(), so
    // both act on one pulse.
    GiftPulse::Stop(*this, button->transform(), isStartScale, pulse_);
}

void PopupDailyGift::SetDefaultColor() {
    platform::Button* button = btnChangeColor.get();
    if (!button) return;
    if (auto* face = button->GetComponent<platform::Image>()) face->sprite = defaultColor;
    GiftPulse::Start(*this, button->transform(), isStartScale, isScale, pulse_);
}

}  // namespace Zenthar
