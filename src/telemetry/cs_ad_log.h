#pragma once
#include <cstdint>
#include <string>

#include "telemetry/cs_message.h"

namespace VeloNetWork {

/// A rewarded advert asked for.
class CSAdLog : public CSMessage {
public:
    std::string sessionId;
    std::string type;  ///< the advert kind's name as declared
    std::string adId;
    std::string adSource;
    std::string adName;
    std::string adWhere;  ///< the placement
    int32_t level = 0;
    std::string country;
    std::string version;
    std::string platform;

    std::string GetEvent() const override;
    std::string_view TypeName() const override { return "CSAdLog"; }

protected:
    void WriteFields(nlohmann::ordered_json& body) const override;
};

}  // namespace VeloNetWork
