#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace collector {

/// A status the collector gives instead of its usual answer (`--respond METHOD PATH STATUS`).
struct ForcedStatus {
    std::string method;
    std::string path;  ///< compared with the request's whole path
    int status = 0;
};

/// What the command line asks for.
struct Options {
    std::string host;  ///< address to listen on, without brackets
    int port = 0;      ///< 0 picks a free port
    std::filesystem::path db;
    std::optional<std::filesystem::path> remoteConfig;  ///< served at GET /api/remote_config.jsp
    std::optional<std::filesystem::path> moreGames;     ///< the list; its folder is served too
    std::optional<std::filesystem::path> tlsCert;       ///< both or neither: HTTPS when given
    std::optional<std::filesystem::path> tlsKey;
    std::vector<ForcedStatus> forced;
    std::vector<std::string> hangs;  ///< paths whose requests are stored and never answered
};

/// A command line the collector cannot run with; the message names the problem.
class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the arguments after the program name; throws OptionError.
Options ParseOptions(const std::vector<std::string>& args);

}  // namespace collector
