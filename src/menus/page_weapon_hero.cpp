/*
 * Draws a grid of weapon buttons from the ownership and in-use state kept by Weapons and
 * VariableSystem, and writes a newly tapped choice back there. InitWeapon first paints each place
 * as owned, not owned or locked, then paints the weapon in use over its own place, so that order
 * matters. Start has to number the buttons before a tap can be handled, because OnClickWeapon
 * finds the weapon through idbtn.
 */
#include "menus/page_weapon_hero.h"

#include "menus/button_select_wepon.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "progress/variable_system.h"
#include "progress/weapons.h"

namespace Zenthar {
namespace {

/// A weapon not owned shows as a dark silhouette of itself.
constexpr platform::Color kSilhouette = platform::Color::FromBytes(0, 0, 0, 180);

void SetTappable(ButtonSelectWepon& btn, bool tappable) {
    if (auto* button = btn.GetComponent<platform::Button>()) button->SetInteractable(tappable);
}

void ShowBadge(ButtonSelectWepon& btn, bool shown) {
    if (btn.imgButtonWeapon) btn.imgButtonWeapon->gameObject().SetActive(shown);
}

void SetFrame(ButtonSelectWepon& btn, const std::shared_ptr<const platform::Sprite>& frame) {
    if (btn.imgFrameWeapon) btn.imgFrameWeapon->sprite = frame;
}

}  // namespace

platform::Ref<PageWeaponHero> PageWeaponHero::instance;

void PageWeaponHero::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PageWeaponHero::Start() {
    // An empty place is skipped but still uses up its number, so idbtn keeps matching the
    // catalogue index.
    for (std::size_t k = 0; k < listBtnWepon.size(); ++k)
        if (ButtonSelectWepon* btn = listBtnWepon[k].get()) btn->idbtn = static_cast<int32_t>(k);
}

void PageWeaponHero::InitWeapon() {
    for (std::size_t k = 0; k < listBtnWepon.size(); ++k) {
        ButtonSelectWepon* btn = listBtnWepon[k].get();
        if (!btn) continue;
        const auto index = static_cast<int32_t>(k);
        // With 8 weapons and 10 buttons, places 0 to 7 draw weapons and places 8 and 9 are locked.
        if (index < Weapons::Count())
            DrawWeapon(*btn, index, Weapons::IsBought(index));
        else
            DrawLocked(*btn);
    }
    // ShownInUse falls back to 0 even for an empty grid, where reading place 0 would be out of
    // bounds.
    if (listBtnWepon.empty()) return;
    const int32_t inUse = ShownInUse();
    if (ButtonSelectWepon* btn = listBtnWepon[static_cast<std::size_t>(inUse)].get())
        DrawInUse(*btn, inUse);
}

void PageWeaponHero::OnClickWeapon(const ButtonSelectWepon& btn) {
    const int32_t index = btn.idbtn;
    if (index == idCurrent || index < 0 || index >= Weapons::Count()) return;
    if (!Weapons::IsBought(index)) return;
    Weapons::SetIsUsing(index);
    VariableSystem::Set_Wepon(Weapons::GetNameWeapon(index));
    idCurrent = index;
    // The full redraw also takes the badge and the in-use frame off the weapon used before.
    InitWeapon();
}

int32_t PageWeaponHero::ShownInUse() const {
    const int32_t stored = VariableSystem::indexWeaponIsUsing();
    const auto places = static_cast<int32_t>(listBtnWepon.size());
    // The index must name both a weapon and a button: with 8 weapons but 6 buttons, a stored 7
    // gives 0.
    if (stored < 0 || stored >= Weapons::Count() || stored >= places) return 0;
    return stored;
}

void PageWeaponHero::DrawLocked(ButtonSelectWepon& btn) {
    SetTappable(btn, false);
    ShowBadge(btn, false);
    SetFrame(btn, sprFrameWeapon_NotBuy);
    if (platform::Image* picture = btn.imgWeapon.get()) {
        picture->sprite = sprNoneWeapon;
        picture->SetNativeSize();
        picture->SetColor(platform::Color::White());
    }
}

void PageWeaponHero::DrawWeapon(ButtonSelectWepon& btn, int32_t index, bool owned) {
    SetTappable(btn, owned);
    ShowBadge(btn, false);
    SetFrame(btn, owned ? sprFrameWeapon_Bought : sprFrameWeapon_NotBuy);
    if (platform::Image* picture = btn.imgWeapon.get()) {
        if (static_cast<std::size_t>(index) < listSpriteDemo.size())
            picture->sprite = listSpriteDemo[static_cast<std::size_t>(index)];
        // The colour is set in both cases, because a picture once darkened would otherwise stay
        // dark after the weapon is bought.
        picture->SetColor(owned ? platform::Color::White() : kSilhouette);
    }
}

void PageWeaponHero::DrawInUse(ButtonSelectWepon& btn, int32_t index) {
    // Drawn as owned without asking IsBought, so the fallback weapon 0 looks normal too. This
    // comes first because DrawWeapon hides the badge and sets another frame.
    DrawWeapon(btn, index, true);
    ShowBadge(btn, true);
    if (btn.imgButtonWeapon) btn.imgButtonWeapon->sprite = sprRandom;
    SetFrame(btn, sprFrameWeapon_Using);
    if (platform::Image* demo = imngDEMO.get()) {
        demo->sprite = platform::Sprite::Load(Weapons::GetSprite(index));
        if (platform::RectTransform* rect = demo->rectTransform())
            rect->SetSizeDelta(Weapons::GetSizeWeapon(index));
        demo->transform().SetLocalEulerAngles(Weapons::GetRotateWeapon(index));
    }
    idCurrent = index;
}

}  // namespace Zenthar
