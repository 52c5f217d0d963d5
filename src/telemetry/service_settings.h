#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace VeloNetWork {

/// Where the game's services live and how it names itself to them: the settings of the build
/// (`assets/config/services.json`, or the file POWERPATH_CONFIG names), each text overridable by
/// the environment variable POWERPATH_ + its key in upper snake case. Read once, at start.
struct ServiceSettings {
    std::string applicationId;
    std::string version;
    std::string environment = "RELEASED";  ///< "RELEASED" or "DEV"
    std::string accessKey;
    std::string remoteApiHost;  ///< scheme, host and port: "https://127.0.0.1:8443"
    std::string moreGamesHost;
    std::map<std::string, std::string> gameUris;  ///< application identifier → logging endpoint
    std::string storeDetailsUrl;
    std::string developerPageUrl;
    std::string communityAppUrl;
    std::string communityWebUrl;
    std::string adAppKey;
    std::string adUserId;
    std::optional<std::filesystem::path> caFile;

    /// Reads the settings file and the environment; a broken file throws platform::ExitError
    /// (bad input) naming the file and the field.
    static ServiceSettings Load();

    /// The settings read at start (defaults until Set).
    static const ServiceSettings& Current();
    static void Set(ServiceSettings settings);
};

/// `text` with the value of every `name=value` pair named "apikey" or "accesskey" replaced by
/// "***", for log lines and the state line. Names compare in any case and ignore '_' and '-'
/// ("API-KEY", "access_key"); a value ends at '&', '#', '"' or a space.
std::string MaskSecrets(const std::string& text);

}  // namespace VeloNetWork
