/*
 * Matches a scene's canvas and background to the camera's aspect once, in Awake. The aspect
 * becomes a band, the band selects a table row, and the row supplies the index, the canvas
 * matching and the choice between leaving the background alone and cover-fitting it.
 */
#include "presentation/fix_resolution_canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/render/sprite_renderer.h"
#include "presentation/aspect_band.h"
#include "presentation/scale_background.h"

namespace Zenthar {

platform::Ref<FixResolutionCanvas> FixResolutionCanvas::current;

namespace {

struct ScreenClass {
    AspectBand band;
    int32_t indexScreen;
    // A pointer to member lets the constant table name a setting whose value belongs to each
    // instance; it is read through this.
    float FixResolutionCanvas::*factor;
    /// Stretching would distort these shapes too much: the background is cover-fitted.
    bool coverBackground;
};

constexpr std::array<ScreenClass, 6> kScreenClasses{{
    {AspectBand::Tall19x9, 9, &FixResolutionCanvas::WitdhOrHeightFactor199, true},
    {AspectBand::Tall18x9, 5, &FixResolutionCanvas::WitdhOrHeightFactor189, true},
    {AspectBand::Phone16x9, 4, &FixResolutionCanvas::WitdhOrHeightFactor169, false},
    {AspectBand::Phone16x10, 3, &FixResolutionCanvas::WitdhOrHeightFactor1610, false},
    {AspectBand::Classic3x2, 2, &FixResolutionCanvas::WitdhOrHeightFactor32, false},
    {AspectBand::Tablet4x3, 1, &FixResolutionCanvas::WitdhOrHeightFactor43, true},
}};

}  // namespace

void FixResolutionCanvas::Awake() {
    current = this;
    setWindowAspectRatio();
}

void FixResolutionCanvas::setWindowAspectRatio() {
    const float aspect = MainCam->aspect();
    screenRatio = fmt::format("{:.2f}", aspect).substr(0, 4);
    const auto chosen = std::ranges::find(kScreenClasses, AspectBandOf(aspect), &ScreenClass::band);
    // AspectBand::Other has no row, so for such a screen the index, the matching and the
    // background keep their values.
    if (chosen == kScreenClasses.end()) return;
    indexScreen = chosen->indexScreen;
    canvas->matchWidthOrHeight = this->*chosen->factor;
    if (!chosen->coverBackground || !BG) return;
    // Left enabled, its Start would replace the even scale with separate x and y factors.
    if (auto* stretch = BG->GetComponent<ScaleBackground>()) stretch->SetEnabled(false);
    ScaleBG();
}

void FixResolutionCanvas::ScaleBG() {
    const platform::Vector2 fill =
        ScaleBackground::ViewOverDrawnSize(*BG->GetComponent<platform::SpriteRenderer>(), *MainCam);
    // Using the larger factor on both axes leaves no gap: factors 1.2 and 1.5 give 1.5, so the
    // height fits and the width overhangs.
    const float cover = std::max(fill.x, fill.y);
    BG->transform().SetLocalScale({cover, cover, transform().localScale().z});
}

}  // namespace Zenthar
