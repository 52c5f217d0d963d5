/*
 * Builds the service settings from a JSON file with environment overrides, and hides key values in
 * text meant for logs. Load only returns its result; Current shows it once Set has been called,
 * and default members before that. Load reads each key through JsonFields, so that the closing
 * RejectUnknown can tell known keys from the rest. MaskSecrets works on text alone and needs no
 * settings.
 */
#include "telemetry/service_settings.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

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
        // Tests the letter before it is upper-cased, as its case marks the start of a word:
        // "caFile" gives POWERPATH_CA_FILE. The cast matters because isupper is undefined for
        // negative char values.
        if (std::isupper(static_cast<unsigned char>(c))) name += '_';
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

/// The text of `key`: the environment's override, else the file's value, else "".
std::string Text(platform::JsonFields& fields, const std::string& key) {
    // The file's value is read even when overridden, so that it counts as known and is checked.
    std::string value = fields.OptionalString(key).value_or("");
    // A variable that is set but empty also overrides, and so blanks the file's value.
    if (const char* overridden = std::getenv(EnvironmentName(key).c_str())) return overridden;
    return value;
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

bool EndsValue(char c) {
    return c == '&' || c == '#' || c == '"' || std::isspace(static_cast<unsigned char>(c));
}

/// Whether `name` ends in "apikey" or "accesskey", in any case and with any '_' or '-' in it,
/// so "API-KEY", "api_key", "Access-Key" and a prefixed "x-apikey" all count.
bool IsSecretName(std::string_view name) {
    std::string folded;
    for (char c : name)
        if (c != '_' && c != '-')
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A bare "key" does not match, so the key= part of a configuration address stays readable.
    return folded.ends_with("apikey") || folded.ends_with("accesskey");
}

}  // namespace

ServiceSettings ServiceSettings::Load() {
    std::string text;
    std::string fileName;
    // Unlike in Text, an empty variable counts as unset here.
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
    // Also catches an empty override, so the check below sees a name in either case.
    if (settings.environment.empty()) settings.environment = "RELEASED";
    if (settings.environment != "RELEASED" && settings.environment != "DEV")
        fields.Fail("environment", "must be \"RELEASED\" or \"DEV\"");
    settings.accessKey = Text(fields, "accessKey");
    settings.remoteApiHost = Text(fields, "remoteApiHost");
    settings.moreGamesHost = Text(fields, "moreGamesHost");
    if (auto uris = fields.Find("gameUris")) {
        platform::JsonFields table = uris->Object();
        // The identifiers are not known beforehand, so they come from the raw JSON, while String
        // reads each value. No environment variable overrides these entries.
        for (const auto& [id, value] : uris->Json().items())
            settings.gameUris[id] = table.String(id);
    }
    settings.storeDetailsUrl = Text(fields, "storeDetailsUrl");
    settings.developerPageUrl = Text(fields, "developerPageUrl");
    settings.communityAppUrl = Text(fields, "communityAppUrl");
    settings.communityWebUrl = Text(fields, "communityWebUrl");
    settings.adAppKey = Text(fields, "adAppKey");
    settings.adUserId = Text(fields, "adUserId");
    // Stays without a value when the text is empty, so users can test for its presence.
    if (const std::string ca = Text(fields, "caFile"); !ca.empty()) settings.caFile = ca;
    // Must stay after the last read: a setting read below this line would still count as unknown.
    fields.RejectUnknown();
    return settings;
}

const ServiceSettings& ServiceSettings::Current() {
    return current();
}

void ServiceSettings::Set(ServiceSettings settings) {
    current() = std::move(settings);
}

// Walks from one '=' to the next and looks back for the name. `copied` marks the end of the text
// already dealt with, whether copied or masked. "id=1&apikey=abc&x=2" gives "id=1&apikey=***&x=2":
// "id" is passed over, the text up to the second '=' is copied, "abc" is skipped, and the last
// append adds "&x=2".
std::string MaskSecrets(const std::string& text) {
    std::string masked;
    size_t copied = 0;
    for (size_t equals = text.find('='); equals != std::string::npos;
         equals = text.find('=', equals + 1)) {
        size_t name = equals;
        while (name > 0 && IsNameCharacter(text[name - 1])) --name;
        // `copied` stays put, so this pair goes out unchanged with a later append.
        if (!IsSecretName(std::string_view(text).substr(name, equals - name))) continue;
        masked.append(text, copied, equals + 1 - copied).append("***");
        copied = equals + 1;
        while (copied < text.size() && !EndsValue(text[copied])) ++copied;
        // The loop adds one again, so the search resumes at the character that ended the value,
        // and an '=' inside the value starts no new name. With an empty value this leaves `equals`
        // where it was.
        equals = copied - 1;
    }
    return masked.append(text, copied);
}

}  // namespace VeloNetWork
