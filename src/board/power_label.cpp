#include "board/power_label.h"

#include <string>

#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/text_mesh.h"
#include "presentation/effect_power.h"

namespace Zenthar {
namespace {

constexpr int kLabelOrder = 20;
constexpr float kCharacterSize = 0.4f;
// Half a plate of three characters and a little air: two labels on one spot stand apart.
constexpr float kAsideDistance = 0.5f;
// The tutorial cards' colours: dark ink and border, yellow and pink plates.
constexpr platform::Color kInk = platform::Color::FromBytes(39, 48, 79);
constexpr platform::Color kGain = platform::Color::FromBytes(255, 211, 61);
constexpr platform::Color kLoss = platform::Color::FromBytes(255, 143, 163);
constexpr int kPopUpOrder = 25;  // over every power label on the board
// The pop-up's coloured text on a light plate, readable on every scenery.
constexpr platform::TextMesh::Plate kPopUpPlate{platform::Color::White(), kInk};

}  // namespace

platform::TextMesh* AddPowerLabel(platform::GameObject& figure, float height) {
    auto* label = platform::GameObject::Create("txtamount", &figure.transform());
    label->transform().SetLocalPosition({0, height, 0});
    auto* text = label->AddComponent<platform::TextMesh>();
    text->sortingOrder = kLabelOrder;
    text->characterSize = kCharacterSize;
    text->SetColor(kInk);
    text->plate = platform::TextMesh::Plate{kGain, kInk};
    return text;
}

void ShowPower(platform::TextMesh& label, int32_t power) {
    label.SetText(std::to_string(power));
    label.plate = platform::TextMesh::Plate{power < 0 ? kLoss : kGain, kInk};
}

void StandAside(platform::TextMesh& label, float side) {
    platform::Transform& at = label.transform();
    const platform::Transform* figure = at.parent();
    if (!figure) return;
    const float x = figure->position().x + side * kAsideDistance;
    at.SetPosition({x, at.position().y, at.position().z});
}

void StandOver(platform::TextMesh& label) {
    platform::Transform& at = label.transform();
    at.SetLocalPosition({0, at.localPosition().y, at.localPosition().z});
}

Script::Core::EffectPower* AddPowerPopUp(platform::GameObject& figure, float height) {
    auto* label = platform::GameObject::Create("txtPower", &figure.transform());
    label->transform().SetLocalPosition({0, height, 0});
    auto* text = label->AddComponent<platform::TextMesh>();
    text->sortingOrder = kPopUpOrder;
    text->plate = kPopUpPlate;
    label->SetActive(false);
    auto* popUp = figure.AddComponent<Script::Core::EffectPower>();
    popUp->txtPower = text;
    return popUp;
}

}  // namespace Zenthar
