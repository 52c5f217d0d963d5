/*
 * Builds a fire from still logs, a flame image and two emitters, then puts an animator on their
 * common root to switch between burning and going out. One bool flag drives both directions. The
 * state callbacks hold on to the flame and the emitters directly, so these parts must live as long
 * as the animator. Whatever going out changes, burning sets back, which lets the same fire serve
 * scene after scene.
 */
#include "scenes/fight_panel_fire.h"

#include <string>
#include <utility>

#include "encounters/panel_fight.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/tween.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

// The parameter and both transitions use this one name, so they cannot drift apart from the flag
// the fight sets.
constexpr const char* kFlag = PanelFight::kFireGoesOut;
// Shared by the shrinking and the fading, so both end together.
constexpr float kGoOutSeconds = 1.2f;
constexpr platform::Vector2 kFlameSize{160, 200};
constexpr platform::Vector2 kLogsSize{220, 80};

// At 14 a second for 0.9 seconds each, about 13 embers glow at a time, shrinking as they fade.
platform::ParticleSettings Embers() {
    return {.rateOverTime = 14,
            .coneAngle = 20,
            .startLifetime = 0.9f,
            .startSpeed = 1.1f,
            .startSize = 0.12f,
            .endSize = 0.04f,
            .startColor = platform::Color::FromBytes(255, 196, 80),
            .endColor = platform::Color::FromBytes(255, 90, 40, 0)};
}

// Grows while it fades, the reverse of the embers' shrinking; about 16 puffs are alive at a time.
platform::ParticleSettings Smoke() {
    return {.rateOverTime = 10,
            .coneAngle = 15,
            .startLifetime = 1.6f,
            .startSpeed = 0.7f,
            .startSize = 0.3f,
            .endSize = 1.1f,
            .startColor = platform::Color::FromBytes(120, 120, 130, 200),
            .endColor = platform::Color::FromBytes(90, 90, 100, 0),
            .sprite = platform::Sprite::Load("art/sprites/dust_puff")};
}

// Sits 90 units above the fire's foot, inside the flame, which reaches from 30 to 230. Returns the
// object, since the states only switch it on and off.
platform::GameObject& CreateEmitter(platform::Transform& fire, const std::string& name,
                                    const platform::ParticleSettings& settings) {
    platform::RectTransform* rect = ui::CreateRect(name, fire, {{0.5f, 0}, {0, 90}, {10, 10}});
    rect->gameObject().AddComponent<platform::ParticleSystem>(settings);
    return rect->gameObject();
}

}  // namespace

platform::Animator* CreateFanFire(platform::Transform& parent, float parentScale, float x) {
    // The parent's scale multiplies this offset: with a scale of 2 and `x` of 300, the local 150
    // lands 300 units away. `parentScale` must not be zero.
    platform::RectTransform* fire = ui::CreateRect(
        "animFire", parent, {{0.5f, 0.5f}, {x / parentScale, 0}, {220, 220}, {0.5f, 0}});
    fire->transform().SetLocalScale({1 / parentScale, 1 / parentScale, 1});
    platform::Transform& at = fire->transform();
    ui::CreateDecoration("logs", at, "art/ui/fire_logs",
                         {{0.5f, 0}, {0, kLogsSize.y / 2}, kLogsSize});
    // The pivot at the bottom edge makes the flame sink towards the logs when scaled, not shrink
    // around its middle.
    platform::Image* flame = ui::CreateDecoration("flame", at, "art/ui/fire_flame",
                                                  {{0.5f, 0}, {0, 30}, kFlameSize, {0.5f, 0}});
    platform::GameObject& embers = CreateEmitter(at, "embers", Embers());
    platform::GameObject& smoke = CreateEmitter(at, "smoke", Smoke());

    platform::Transform& flameAt = flame->transform();
    // `flameAt`, `embers` and `smoke` are references, so capturing them by reference reaches the
    // objects themselves and stays valid after this function returns. Local pointers captured this
    // way would dangle.
    auto burn = [flame, &flameAt, &embers, &smoke] {
        // Tweens still running from going out would overwrite the full scale and colour set below
        // if the fire is relit within 1.2 seconds.
        platform::Tween::KillAll(flame->gameObject());
        platform::Tween::KillAll(*flame);
        flameAt.SetLocalScale({1, 1, 1});
        flame->SetColor(platform::Color::White());
        embers.SetActive(true);
        smoke.SetActive(false);
    };
    auto goOut = [flame, &flameAt, &embers, &smoke] {
        // The flame ends 32 units wide and 20 high, just as its alpha reaches 0.
        platform::Tween::Scale(flameAt, {0.2f, 0.1f, 1}, kGoOutSeconds);
        platform::Tween::Fade(*flame, 0, kGoOutSeconds);
        embers.SetActive(false);
        smoke.SetActive(true);
    };
    // Each transition waits for the opposite value of the flag, so setting or clearing it is
    // enough and nothing has to be reset by hand.
    platform::AnimatorController controller{
        {{"Burning", burn}, {"GoingOut", goOut}},
        {{kFlag, false}},
        {{"Burning", "GoingOut", {{kFlag, true}}}, {"GoingOut", "Burning", {{kFlag, false}}}}};
    return fire->gameObject().AddComponent<platform::Animator>(std::move(controller));
}

}  // namespace Zenthar
