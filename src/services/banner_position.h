#pragma once

namespace Zenthar {

/// Where the banner stands, numbered as the mediation client numbers its positions.
enum class BannerPosition { TOP = 1, BOTTOM = 2 };

}  // namespace Zenthar
