#pragma once
#include <string>

#include "telemetry/cs_message.h"

namespace VeloNetWork {

/// A change of an advert's status; the game never sends it.
class CSUpdateAdLog : public CSMessage {
public:
    std::string sessionId;
    std::string status;

    std::string GetEvent() const override;
    std::string_view TypeName() const override { return "CSUpdateAdLog"; }

protected:
    void WriteFields(nlohmann::ordered_json& body) const override;
};

}  // namespace VeloNetWork
