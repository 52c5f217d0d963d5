#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

namespace Zenthar {

class ButtonSelectWepon;

/// The weapon grid: every catalogue weapon as owned, not owned (a silhouette) or in use, extra
/// places locked, and the weapon in use large above the grid. A tap on an owned weapon makes it
/// the one the hero carries.
class PageWeaponHero : public platform::Component {
public:
    /// The first one created.
    static platform::Ref<PageWeaponHero> instance;

    /// The grid's buttons in catalogue order; there may be more than weapons.
    std::vector<platform::Ref<ButtonSelectWepon>> listBtnWepon;
    /// Frames of the weapon in use, an owned weapon and any other place.
    std::shared_ptr<const platform::Sprite> sprFrameWeapon_Using;
    std::shared_ptr<const platform::Sprite> sprFrameWeapon_Bought;
    std::shared_ptr<const platform::Sprite> sprFrameWeapon_NotBuy;
    /// The picture of a place past the catalogue's end.
    std::shared_ptr<const platform::Sprite> sprNoneWeapon;
    /// The in-use badge.
    std::shared_ptr<const platform::Sprite> sprRandom;
    /// The big picture of the weapon in use.
    platform::Ref<platform::Image> imngDEMO;
    /// One small picture per catalogue index.
    std::vector<std::shared_ptr<const platform::Sprite>> listSpriteDemo;
    /// The index drawn as in use.
    int32_t idCurrent = 0;

    void Awake() override;
    /// Numbers the buttons by their place.
    void Start() override;

    /// Redraws every button, then the stored weapon in use; a stored index outside the
    /// catalogue (a damaged store) draws weapon 0 as in use.
    void InitWeapon();
    /// A tap on `btn`: an owned weapon other than the one in use becomes the weapon in use.
    void OnClickWeapon(const ButtonSelectWepon& btn);

private:
    void DrawLocked(ButtonSelectWepon& btn);
    void DrawWeapon(ButtonSelectWepon& btn, int32_t index, bool owned);
    void DrawInUse(ButtonSelectWepon& btn, int32_t index);
    /// The stored weapon in use, or 0 when it names no weapon with a button.
    int32_t ShownInUse() const;
};

}  // namespace Zenthar
