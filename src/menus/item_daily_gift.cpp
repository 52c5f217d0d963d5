/*
 * Draws one gift in one of three states, each set by a method that settles the tick and the face;
 * OnSelect also starts the pulse and OnGifted ends it. The face doubles as the state:
 * ShowsClaimable reads it back from the picture, with no separate flag. Content texts are stored
 * even when their label is absent.
 */
#include "menus/item_daily_gift.h"

#include "menus/gift_pulse.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Zenthar {

platform::Ref<ItemDailyGift> ItemDailyGift::instance;

namespace {

void Show(std::string& field, platform::Text* label, const std::string& text) {
    field = text;
    if (label) label->SetText(text);
}

void ShowTick(platform::Image* tick, bool shown) {
    if (tick) tick->gameObject().SetActive(shown);
}

}  // namespace

void ItemDailyGift::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void ItemDailyGift::Coin(const std::string& text) {
    Show(coin, txtCoin.get(), text);
}

void ItemDailyGift::Hint(const std::string& text) {
    Show(hint, txtHint.get(), text);
}

void ItemDailyGift::Gem(const std::string& text) {
    Show(gem, txtGem.get(), text);
}

void ItemDailyGift::OnSelect() {
    ShowTick(imgCheck.get(), false);
    SetFace(kClaimable);
    // Start does nothing while pulse_ still runs, so a repeated call does not stack two pulses.
    // isScale begins true and is flipped first, so the first swing shrinks to 0.9.
    GiftPulse::Start(*this, transform(), isStartScale, isScale, pulse_);
}

void ItemDailyGift::OnGifted() {
    GiftPulse::Stop(*this, transform(), isStartScale, pulse_);
    ShowTick(imgCheck.get(), true);
    SetFace(kClaimed);
}

void ItemDailyGift::OnNotGift() {
    ShowTick(imgCheck.get(), false);
    SetFace(kNotYet);
}

bool ItemDailyGift::ShowsClaimable() const {
    return sourceImage && arrImgDailyGift[kClaimable] &&
           sourceImage->sprite == arrImgDailyGift[kClaimable];
}

void ItemDailyGift::SetFace(int index) {
    if (sourceImage) sourceImage->sprite = arrImgDailyGift[index];
}

}  // namespace Zenthar
