#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace testing_support {

/// The hint of the shipped board of `level`.
nlohmann::json ShippedHint(int level);

/// A script for the game binary: the launch, `level` loaded, each tap of its shipped hint waited
/// out, then one state line with the stored `DefeatGianted`.
std::string HintScript(int level);

}  // namespace testing_support
