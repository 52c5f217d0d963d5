/*
 * Writes a driver script that plays a shipped level by tapping the nodes of its own hint in order.
 * The hint is read straight from the asset folder, so an overlay does not change it.
 */
#include "support/hint_script.h"

#include <filesystem>
#include <fstream>

namespace testing_support {

nlohmann::json ShippedHint(int level) {
    std::ifstream in(std::filesystem::path(POWERPATH_ASSET_DIR) / "Maps" /
                     ("Map" + std::to_string(level) + ".json"));
    // A missing board file makes the parse throw.
    return nlohmann::json::parse(in)["hint"];
}

std::string HintScript(int level) {
    nlohmann::json script = nlohmann::json::array({{{"cmd", "start"}},
                                                   {{"cmd", "wait"}, {"seconds", 4}},
                                                   {{"cmd", "load_level"}, {"level", level}},
                                                   {{"cmd", "wait"}, {"seconds", 0.5}}});
    // A hint of [1,2] becomes tap 1, settle, tap 2, settle, so no tap follows another directly.
    for (int node : ShippedHint(level)) {
        script.push_back({{"cmd", "tap"}, {"node", node}});
        script.push_back({{"cmd", "settle"}, {"timeout", 30}});
    }
    script.push_back({{"cmd", "wait"}, {"seconds", 4}});
    script.push_back({{"cmd", "dump"}, {"keys", {"DefeatGianted"}}});
    return script.dump();
}

}  // namespace testing_support
