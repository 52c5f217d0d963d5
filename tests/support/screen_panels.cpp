/*
 * Filters the panel names of one state line against a fixed list of three, keeping the rest in
 * their order, repeats included.
 */
#include "support/screen_panels.h"

#include <algorithm>
#include <array>
#include <string>

namespace testing_support {

nlohmann::json OpenedPanels(const nlohmann::json& state) {
    static const std::array<std::string, 3> kStanding{"PanelMission", "PanelTutorial",
                                                      "TutorialPanel"};
    nlohmann::json opened = nlohmann::json::array();
    // `at` throws if the line has no `panels`, so a wrong line cannot pass as no open panels.
    for (const auto& panel : state.at("panels"))
        if (std::ranges::find(kStanding, panel.get<std::string>()) == kStanding.end())
            opened.push_back(panel);
    return opened;
}

}  // namespace testing_support
