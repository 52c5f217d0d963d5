#pragma once
#include <string>
#include <vector>

namespace platform {
class Text;
}

namespace testing_support {

/// Whether the label's text, in the style it is drawn in now, fits inside its rect less its
/// margin (by the measure labels shrink by).
bool FitsItsBox(const platform::Text& label);

/// Every label of the live objects, shown or not, that does not fit its box: "<object>: <text>"
/// each. Localized labels are first filled from the current table, as each is when it shows.
std::vector<std::string> OverflowingLabels();

}  // namespace testing_support
