/*
 * Runs the weapon screen: opening it refreshes the coin counter and redraws the grid, and the rays
 * turn on each Update. Closing it sends the home hero back to his idle animation; this sits in
 * Hide, so it happens for the back button and for other callers of Hide alike.
 */
#include "menus/panel_chose_weapon_hero.h"

#include "economy/save_coin.h"
#include "menus/hero_home_anim_controller.h"
#include "menus/page_weapon_hero.h"
#include "menus/panel_home_ui.h"
#include "platform/core/instance.h"
#include "presentation/light_rays.h"

namespace Zenthar {

platform::Ref<PanelChoseWeaponHero> PanelChoseWeaponHero::instance;

void PanelChoseWeaponHero::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PanelChoseWeaponHero::Update() {
    LightRays::Turn(light1.get(), light2.get());
}

void PanelChoseWeaponHero::Show() {
    PanelBase::Show();
    if (SaveCoin* counter = coin.get()) counter->InitCoin(0);
    if (PageWeaponHero* page = pageWeapon.get()) page->InitWeapon();
}

void PanelChoseWeaponHero::Hide() {
    PanelBase::Hide();
    // The home hero stood behind this screen holding the weapon he had when it opened.
    if (HeroHomeAnimController* hero = HeroHomeAnimController::instance.get())
        hero->SetHeroAnimIdle();
}

void PanelChoseWeaponHero::OnClick_BackHomeUI() {
    // Hide comes first, so the hero is updated before the home panel shows.
    Hide();
    if (PanelHomeUI* home = panelHomeUI.get()) home->Show();
}

}  // namespace Zenthar
