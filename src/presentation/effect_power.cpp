/*
 * Floats a label upward in a coroutine, then puts it back and hides it.
 */
#include "presentation/effect_power.h"

#include "platform/core/transform.h"

namespace Zenthar::Script::Core {

namespace {

constexpr float kRise = 2;
constexpr float kStep = 0.03f;
constexpr double kStepSeconds = 0.01;

}  // namespace

void EffectPower::ShowPowerPlus(std::string text, platform::Color color) {
    txtPower->gameObject().SetActive(true);
    posPowerPlus = txtPower->transform().localPosition();
    txtPower->SetColor(color);
    txtPower->SetText(std::move(text));
    // The start is passed by value, so a later call that overwrites posPowerPlus does not move the
    // place this rise returns to.
    StartCoroutine(TranformObjectShowPowerPlus(posPowerPlus));
}

platform::Coroutine EffectPower::TranformObjectShowPowerPlus(platform::Vector3 start) {
    // The label is a child of the character, so it outlives this character's routines.
    platform::Transform& label = txtPower->transform();
    // Progress is counted in steps, not elapsed time: 2 units at 0.03 a step take about 67 steps.
    while (label.localPosition().y - start.y < kRise) {
        label.SetLocalPosition(label.localPosition() + platform::Vector3{0, kStep, 0});
        co_await platform::WaitForSeconds(kStepSeconds);
    }
    label.SetLocalPosition(start);
    txtPower->gameObject().SetActive(false);
}

}  // namespace Zenthar::Script::Core
