/*
 * Sorts a width-over-height ratio into a band by walking a table of upper limits.
 */
#include "presentation/aspect_band.h"

#include <array>
#include <utility>

namespace Zenthar {

namespace {

// Limits must stay ascending, because the first one not exceeded wins: 0.75 passes 0.67 and stops
// at 0.76, giving Tablet4x3.
constexpr std::array<std::pair<float, AspectBand>, 6> kUpperLimits{{
    {0.49f, AspectBand::Tall19x9},
    {0.5f, AspectBand::Tall18x9},
    {0.56f, AspectBand::Phone16x9},
    {0.63f, AspectBand::Phone16x10},
    {0.67f, AspectBand::Classic3x2},
    {0.76f, AspectBand::Tablet4x3},
}};

}  // namespace

AspectBand AspectBandOf(float aspect) {
    if (aspect <= 0) return AspectBand::Other;
    for (const auto& [limit, band] : kUpperLimits)
        if (aspect <= limit) return band;
    return AspectBand::Other;
}

}  // namespace Zenthar
