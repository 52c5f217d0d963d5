#pragma once
#include <nlohmann/json.hpp>

namespace testing_support {

/// The panels of a state line that come and go with play (end screens, dialogs): its `panels`
/// without the play screen's standing ones, the mission banner and the tutorial overlays.
nlohmann::json OpenedPanels(const nlohmann::json& state);

}  // namespace testing_support
