#pragma once
#include <cstdint>

#include "telemetry/cs_message.h"

namespace VeloNetWork {

/// How long the game took to load; the game never sends it.
class CSLoadGameLog : public CSMessage {
public:
    int64_t timeLoadGame = 0;
    int32_t level = 0;

    std::string GetEvent() const override;
    std::string_view TypeName() const override { return "CSLoadGameLog"; }

protected:
    void WriteFields(nlohmann::ordered_json& body) const override;
};

}  // namespace VeloNetWork
