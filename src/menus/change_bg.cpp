/*
 * Fits a background sprite to the camera in two steps run from Start. ScaleBG sets the object's
 * scale from the sprite's measured height, then setWindowAspectRatio looks the camera's aspect up
 * in a fixed table and applies the matching row. The height is thus measured before the table can
 * change the drawn size.
 */
#include "menus/change_bg.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/base/log.h"
#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/aspect_band.h"
#include "presentation/scale_background.h"

namespace Zenthar {

platform::Ref<ChangeBG> ChangeBG::instance;

namespace {

struct BandFit {
    AspectBand band;
    std::string_view logLine;
    /// The drawn size for that shape; none keeps the current one.
    std::optional<platform::Vector2> size;
    /// The squarest screens are stretched to the view by ScaleBackground instead.
    bool stretch;
};

const std::array<BandFit, 6> kBandFits{{
    {AspectBand::Tall19x9, "1", platform::Vector2{7.5f, 10}, false},
    {AspectBand::Tall18x9, "2", platform::Vector2{7, 10}, false},
    {AspectBand::Phone16x9, "3", platform::Vector2{6, 10}, false},
    {AspectBand::Phone16x10, "4", platform::Vector2{6.5f, 10}, false},
    {AspectBand::Classic3x2, "5", std::nullopt, false},
    {AspectBand::Tablet4x3, "6", std::nullopt, true},
}};

void Apply(const BandFit& fit, platform::GameObject& background) {
    // A row with a size needs a SpriteRenderer on the object; the 3x2 and 4x3 rows have none and
    // leave the drawn size alone.
    if (fit.size) background.GetComponent<platform::SpriteRenderer>()->SetSize(*fit.size);
    platform::Log::Info("{}", fit.logLine);
    if (!fit.stretch) return;
    if (auto* stretch = background.GetComponent<ScaleBackground>()) stretch->SetEnabled(true);
}

}  // namespace

void ChangeBG::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void ChangeBG::Start() {
    ScaleBG();
    setWindowAspectRatio();
}

void ChangeBG::ScaleBG() {
    const float worldHeight = GetComponent<platform::SpriteRenderer>()->WorldSize().y;
    // The orthographic size is half the camera's height, so it is doubled: size 5 over a sprite 8
    // units high gives a y scale of 10 / 8 = 1.25.
    const platform::Vector3 scale{1, 2 * MainCam->orthographicSize() / worldHeight,
                                  transform().localScale().z};
    transform().SetLocalScale(scale);
    platform::Log::Info("local scale: ({:.2f}, {:.2f}, {:.2f})", scale.x, scale.y, scale.z);
}

void ChangeBG::setWindowAspectRatio() {
    const float aspect = MainCam->aspect();
    // An aspect whose band has no row changes nothing and is only logged.
    const auto fit = std::ranges::find(kBandFits, AspectBandOf(aspect), &BandFit::band);
    if (fit != kBandFits.end()) Apply(*fit, gameObject());
    platform::Log::Info("ratio: {}", aspect);
}

}  // namespace Zenthar
