#include "telemetry/service_settings.h"

#include <cctype>
#include <cstdlib>
#include <regex>

#include "platform/io/json_fields.h"
#include "platform/io/resources.h"

namespace VeloNetWork {
namespace {

ServiceSettings& current() {
    static ServiceSettings settings;
    return settings;
}

/// "remoteApiHost" → "POWERPATH_REMOTE_API_HOST".
std::string EnvironmentName(const std::string& key) {
    std::string name = "POWERPATH_";
    for (char c : key) {
        if (std::isupper(static_cast<unsigned char>(c))) name += '_';
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

/// The text of `key`: the environment's override, else the file's value, else "".
std::string Text(platform::JsonFields& fields, const std::string& key) {
    if (const char* value = std::getenv(EnvironmentName(key).c_str())) return value;
    return fields.OptionalString(key).value_or("");
}

}  // namespace

ServiceSettings ServiceSettings::Load() {
    std::string text;
    std::string fileName;
    if (const char* file = std::getenv("POWERPATH_CONFIG"); file && *file) {
        fileName = file;
        text = platform::Resources::ReadFile(file);
    } else {
        fileName = platform::Resources::DisplayName("config/services", ".json");
        text = platform::Resources::ReadText("config/services", ".json");
    }
    const nlohmann::ordered_json document = platform::ParseJson(text, fileName);
    if (!document.is_object())
        platform::JsonValue(document, fileName, "").Fail("must be an object");
    platform::JsonFields fields(document, fileName, "");
    ServiceSettings settings;
    settings.applicationId = Text(fields, "applicationId");
    settings.version = Text(fields, "version");
    settings.environment = Text(fields, "environment");
    if (settings.environment.empty()) settings.environment = "RELEASED";
    if (settings.environment != "RELEASED" && settings.environment != "DEV")
        fields.Fail("environment", "must be \"RELEASED\" or \"DEV\"");
    settings.accessKey = Text(fields, "accessKey");
    settings.remoteApiHost = Text(fields, "remoteApiHost");
    settings.moreGamesHost = Text(fields, "moreGamesHost");
    if (auto uris = fields.Find("gameUris")) {
        platform::JsonFields table = uris->Object();
        for (const auto& [id, value] : uris->Json().items())
            settings.gameUris[id] = table.String(id);
    }
    settings.storeDetailsUrl = Text(fields, "storeDetailsUrl");
    settings.developerPageUrl = Text(fields, "developerPageUrl");
    settings.communityAppUrl = Text(fields, "communityAppUrl");
    settings.communityWebUrl = Text(fields, "communityWebUrl");
    settings.adAppKey = Text(fields, "adAppKey");
    settings.adUserId = Text(fields, "adUserId");
    if (const std::string ca = Text(fields, "caFile"); !ca.empty()) settings.caFile = ca;
    fields.RejectUnknown();
    return settings;
}

const ServiceSettings& ServiceSettings::Current() {
    return current();
}

void ServiceSettings::Set(ServiceSettings settings) {
    current() = std::move(settings);
}

std::string MaskSecrets(const std::string& text) {
    static const std::regex apikey("(apikey=)[^&#\\s\"]*");
    return std::regex_replace(text, apikey, "$1***");
}

}  // namespace VeloNetWork
