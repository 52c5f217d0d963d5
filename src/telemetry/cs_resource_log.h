#pragma once
#include <cstdint>
#include <string>

#include "telemetry/cs_message.h"

namespace VeloNetWork {

/// A flow of an in-game resource: gained or spent.
class CSResourceLog : public CSMessage {
public:
    std::string flowType;  ///< "source" or "sink"
    std::string itemType;  ///< what caused the flow
    std::string itemId;
    std::string currency;  ///< the resource's name
    int32_t amount = 0;
    int32_t level = 0;
    std::string country;
    std::string version;
    std::string platform;

    std::string GetEvent() const override;
    std::string_view TypeName() const override { return "CSResourceLog"; }

protected:
    void WriteFields(nlohmann::ordered_json& body) const override;
};

}  // namespace VeloNetWork
