#pragma once
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// An SVG element's attributes as written, style declarations included, in document order.
using SvgAttributes = std::vector<std::pair<std::string_view, std::string_view>>;

/// A length such as "12", "3.5mm" or "40%" in user units, percentages taken of `percentBase`.
/// Empty when it is no number, or in em or ex, which depend on a font size.
std::optional<double> SvgLength(std::string_view text, double percentBase);

/// An upper bound of the length of an element's outline in user units (a path's segments, a
/// curve's control polygon, a shape's perimeter); 0 for an element without one. Empty when a
/// length in it cannot be read. Percentages are taken of `percentBase`.
std::optional<double> SvgOutlineBound(std::string_view element, const SvgAttributes& attributes,
                                      double percentBase);

}  // namespace platform
