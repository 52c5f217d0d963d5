/*
 * Builds service settings around a collector's address and certificate, and turns such settings
 * into a JSON file. The address is read when the settings are built, so the collector must already
 * have its URL by then.
 */
#include "support/service_config.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/collector.h"

namespace testing_support {

VeloNetWork::ServiceSettings SettingsFor(const Collector& collector) {
    VeloNetWork::ServiceSettings settings;
    settings.applicationId = kTestApplicationId;
    settings.version = "1.0";
    settings.accessKey = kTestAccessKey;
    settings.remoteApiHost = collector.url();
    settings.moreGamesHost = collector.url();
    // Filed under the same id as `applicationId`, so looking up the configured application finds
    // this address.
    settings.gameUris[kTestApplicationId] = collector.url() + "/?apikey=" + kTestApiKey;
    settings.storeDetailsUrl = "https://store.example/details";
    settings.caFile = Collector::certificate();
    return settings;
}

void WriteSettingsFile(const VeloNetWork::ServiceSettings& settings,
                       const std::filesystem::path& file) {
    // The ordered type writes the keys as listed here; an unset `caFile` becomes an empty string,
    // so its key is present either way.
    nlohmann::ordered_json document{
        {"applicationId", settings.applicationId},
        {"version", settings.version},
        {"environment", settings.environment},
        {"accessKey", settings.accessKey},
        {"remoteApiHost", settings.remoteApiHost},
        {"moreGamesHost", settings.moreGamesHost},
        {"gameUris", settings.gameUris},
        {"storeDetailsUrl", settings.storeDetailsUrl},
        {"caFile", settings.caFile ? settings.caFile->string() : ""},
    };
    std::ofstream(file) << document.dump(2);
}

}  // namespace testing_support
