/*
 * Keeps one process-wide list of names whose index is the rank: "Default" is 0, and an unseen name
 * takes the next index.
 */
#include "platform/render/sorting_layer.h"

#include <algorithm>
#include <vector>

namespace platform {

int SortingLayer::Rank(const std::string& name) {
    static std::vector<std::string> names{"Default"};
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    names.push_back(name);
    return static_cast<int>(names.size()) - 1;
}

}  // namespace platform
