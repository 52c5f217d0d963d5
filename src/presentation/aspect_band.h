#pragma once

namespace Zenthar {

/// The shapes of portrait screen the interface and the backgrounds are tuned for, from the
/// tallest to the squarest. Each band holds the aspects (width over height) above the previous
/// band's limit and up to its own.
enum class AspectBand {
    Tall19x9,    ///< up to 0.49
    Tall18x9,    ///< up to 0.5
    Phone16x9,   ///< up to 0.56
    Phone16x10,  ///< up to 0.63 (a 9 × 16 phone, 0.5625, lands here)
    Classic3x2,  ///< up to 0.67
    Tablet4x3,   ///< up to 0.76
    Other,       ///< zero or below, or wider than 0.76
};

/// The band a portrait aspect falls in.
AspectBand AspectBandOf(float aspect);

}  // namespace Zenthar
