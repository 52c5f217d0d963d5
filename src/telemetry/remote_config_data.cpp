/*
 * Converts the remote configuration between JSON and RemoteConfigData and keeps a cached copy
 * backed by the settings store. One macro list of fields drives both reading and writing, so the
 * two cannot drift apart. Reading is lenient: a missing key or a value of the wrong kind leaves
 * the default. Config fills the cache from the store or else from the defaults, and SetConfig
 * replaces cache and stored copy together.
 */
#include "telemetry/remote_config_data.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/base/exit_error.h"
#include "platform/base/log.h"
#include "platform/io/json_fields.h"
#include "progress/custom_player_prefs.h"

namespace Zenthar {
namespace {

using nlohmann::ordered_json;

// The seventeen values in the order of the format.
#define DATA_REMOTE_FIELDS(X) \
    X(Ads_IndexShowAds)       \
    X(Ads_LevelStartAds)      \
    X(Ads_TimeAutoShow)       \
    X(Push_Adr_isOpenShow)    \
    X(Push_Adr_linkIcon)      \
    X(Push_Adr_linkGame)      \
    X(Push_Adr_nameGame)      \
    X(Push_indexShow)         \
    X(Rate_indexShow)         \
    X(Push_Ios_isOpenShow)    \
    X(Push_Ios_linkIcon)      \
    X(Push_Ios_linkGame)      \
    X(Push_Ios_nameGame)      \
    X(Push_levelStartShow)    \
    X(Rate_levelStartShow)    \
    X(Version_Adr)            \
    X(Version_Ios)

/// Replaces `target` with the value when it is of the member's kind; anything else keeps it.
void Read(const ordered_json& value, int32_t& target) {
    // A fraction or a quoted number is refused: 2.0 and "2" both leave the target as it was.
    if (!value.is_number_integer()) return;
    // Read wide first, so that 3000000000 is seen to be out of range and ignored instead of being
    // cut to 32 bits.
    const auto wide = value.get<int64_t>();
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        return;
    target = static_cast<int32_t>(wide);
}
// Takes true and false only; 1 or "true" changes nothing.
void Read(const ordered_json& value, bool& target) {
    if (value.is_boolean()) target = value.get<bool>();
}
void Read(const ordered_json& value, std::string& target) {
    if (value.is_string()) target = value.get<std::string>();
}
// Whole numbers count too, so 2 becomes 2.0f.
void Read(const ordered_json& value, float& target) {
    if (value.is_number()) target = value.get<float>();
}
// The target's type picks the overload that checks the value; null fits none of them and so acts
// like a missing key.
void Read(const ordered_json& object, const char* key, auto& target) {
    if (const auto found = object.find(key); found != object.end()) Read(*found, target);
}

ordered_json Write(int32_t value) {
    return value;
}
ordered_json Write(bool value) {
    return value;
}
ordered_json Write(const std::string& value) {
    return value;
}
/// A float as its shortest decimal form (1.1, not 1.100000023841858).
ordered_json Write(float value) {
    char text[32];
    // to_chars writes no terminator, so the returned pointer marks where the text ends.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::stod(std::string(text, end));
}

DataRemote ReadData(const ordered_json& object) {
    DataRemote data;
    if (!object.is_object()) return data;
// The field name doubles as the JSON key, so renaming a field also renames its key, and a copy
// stored under the old one reads as the default.
#define READ_FIELD(name) Read(object, #name, data.name);
    DATA_REMOTE_FIELDS(READ_FIELD)
#undef READ_FIELD
    return data;
}

ordered_json WriteData(const DataRemote& data) {
    // ordered_json keeps the order of insertion, which here is that of the field list; the plain
    // json type would sort the keys.
    ordered_json object = ordered_json::object();
#define WRITE_FIELD(name) object[#name] = Write(data.name);
    DATA_REMOTE_FIELDS(WRITE_FIELD)
#undef WRITE_FIELD
    return object;
}

std::optional<RemoteConfigData>& cached() {
    static std::optional<RemoteConfigData> config;
    return config;
}

void Store(const RemoteConfigData& config) {
    CustomPlayerPrefs::SetString(RemoteConfigManager::REMOTE_CONFIG_KEY, config.ToJson(), true);
}

}  // namespace

std::optional<RemoteConfigData> RemoteConfigData::Parse(const std::string& json) {
    ordered_json document;
    try {
        // Depth-limited: an answer nested thousands deep must not overflow the stack.
        document = platform::ParseJson(json, RemoteConfigManager::REMOTE_CONFIG_KEY);
    } catch (const platform::ExitError&) {
        return std::nullopt;
    }
    if (!document.is_object()) return std::nullopt;
    // Starts from the defaults and not from the configuration in use: an answer whose data holds
    // only Rate_indexShow 5 puts Push_indexShow back to 2.
    RemoteConfigData config;
    Read(document, "code", config.code);
    Read(document, "msg", config.msg);
    if (const auto data = document.find("data"); data != document.end())
        config.data = ReadData(*data);
    return config;
}

std::string RemoteConfigData::ToJson() const {
    ordered_json document = ordered_json::object();
    document["code"] = code;
    document["msg"] = msg;
    document["data"] = WriteData(data);
    return document.dump();
}

// The reference points into the cache: SetConfig changes the object behind it and Forget destroys
// it.
const RemoteConfigData& RemoteConfigManager::Config() {
    if (cached()) return *cached();
    if (CustomPlayerPrefs::HasKey(REMOTE_CONFIG_KEY)) {
        const std::string stored = CustomPlayerPrefs::GetString(REMOTE_CONFIG_KEY);
        if (auto config = RemoteConfigData::Parse(stored)) return *(cached() = std::move(config));
        platform::Log::Warning(
            "The stored remote configuration \"{}\" cannot be read; the defaults replace it",
            REMOTE_CONFIG_KEY);
    }
    // Storing the defaults lets the next launch find a copy it can read.
    cached() = RemoteConfigData{};
    Store(*cached());
    return *cached();
}

void RemoteConfigManager::SetConfig(RemoteConfigData config) {
    cached() = std::move(config);
    // Stores from the cache, because `config` has been moved from.
    Store(*cached());
}

// The stored copy stays, so the next Config reads it again.
void RemoteConfigManager::Forget() {
    cached().reset();
}

}  // namespace Zenthar
