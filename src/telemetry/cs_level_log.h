#pragma once
#include <cstdint>
#include <string>

#include "telemetry/cs_message.h"

namespace VeloNetWork {

/// One level played to its end.
class CSLevelLog : public CSMessage {
public:
    int32_t level = 0;
    std::string difficulty;  ///< the level's difficulty name in lower case
    int32_t duration = 0;    ///< whole seconds of play
    std::string status;      ///< the outcome's name in lower case
    std::string where;       ///< the board kind played
    std::string country;
    std::string version;
    std::string platform;

    std::string GetEvent() const override;
    std::string_view TypeName() const override { return "CSLevelLog"; }

protected:
    void WriteFields(nlohmann::ordered_json& body) const override;
};

}  // namespace VeloNetWork
