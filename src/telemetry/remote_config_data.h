#pragma once
#include <optional>
#include <string>

namespace Zenthar {

/// The values of the remote configuration, with their defaults. JSON keys equal the field names.
struct DataRemote {
    int32_t Ads_IndexShowAds = 1;
    int32_t Ads_LevelStartAds = 1;
    int32_t Ads_TimeAutoShow = 0;
    bool Push_Adr_isOpenShow = false;
    std::string Push_Adr_linkIcon;
    std::string Push_Adr_linkGame;
    std::string Push_Adr_nameGame;
    int32_t Push_indexShow = 2;
    int32_t Rate_indexShow = 2;
    bool Push_Ios_isOpenShow = false;
    std::string Push_Ios_linkIcon;
    std::string Push_Ios_linkGame;
    std::string Push_Ios_nameGame;
    int32_t Push_levelStartShow = 2;
    int32_t Rate_levelStartShow = 3;
    float Version_Adr = 1.0f;
    float Version_Ios = 1.0f;
};

/// A whole answer of the remote-configuration service.
struct RemoteConfigData {
    std::string code;
    std::string msg;
    DataRemote data;

    /// Reads an answer (or the stored copy): members start at their defaults and each key present
    /// with a value of the right kind replaces one; other keys are ignored; a missing or null
    /// `data` leaves every value at its default. Text that is not a JSON object is empty.
    static std::optional<RemoteConfigData> Parse(const std::string& json);
    /// Compact JSON: `code`, `msg`, `data` with the seventeen keys in declaration order.
    std::string ToJson() const;
};

/// The remote configuration as the game reads it, kept in the settings store between launches.
class RemoteConfigManager {
public:
    static constexpr const char* REMOTE_CONFIG_KEY = "sc_remote_config";

    /// The current configuration: on first use in a launch, the stored copy (or the defaults,
    /// stored at once when there is none or the copy cannot be read); later, the cached one.
    static const RemoteConfigData& Config();
    /// Caches `config` and stores its JSON at once.
    static void SetConfig(RemoteConfigData config);
    /// Forgets the cached copy, as a new process would.
    static void Forget();
};

}  // namespace Zenthar
