/*
 * Builds the coin plate with its icon and balance text, and puts a SaveCoin on the plate that
 * holds the text.
 */
#include "scenes/coin_counter_builder.h"

#include "economy/save_coin.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Zenthar {

SaveCoin* BuildCoinCounter(platform::Transform& parent, const ui::Place& place) {
    platform::Image* plate = ui::CreateImage("Coin", parent, "", place);
    plate->SetColor(platform::Color::FromBytes(27, 31, 58, 170));
    // Icon and text hang from the plate's left edge: the icon covers x 7 to 103, the text 110 to
    // 370 of the default 400.
    ui::CreateDecoration("Icon", plate->transform(), "art/ui/coin", {{0, 0.5f}, {55, 0}, {96, 96}});
    platform::Text* balance =
        ui::CreateText("txtCoin", plate->transform(), "0", 64, {{0, 0.5f}, {240, 0}, {260, 100}});
    balance->bold = true;
    balance->SetColor(platform::Color::FromBytes(255, 214, 74));
    auto* coin = plate->gameObject().AddComponent<SaveCoin>();
    coin->txtCoin = balance;
    return coin;
}

}  // namespace Zenthar
