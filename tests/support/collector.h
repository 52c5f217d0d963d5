#pragma once
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

class TempDir;

/// A status the collector answers with instead of its usual answer, for one method and path.
struct ForcedStatus {
    std::string method;  ///< "GET", "POST"
    std::string path;    ///< the whole path, without the query: "/api/user.jsp"
    int status = 0;      ///< 200 to 599; the body is "forced STATUS"
};

/// How a test wants its collector. In `remoteConfig` and `moreGames` every "{url}" is replaced
/// by the collector's url(), so that they can name icons it serves.
struct CollectorOptions {
    /// Plain HTTP instead of HTTPS.
    bool plainHttp = false;
    /// JSON for GET /api/remote_config.jsp; 404 without.
    std::optional<std::string> remoteConfig{};
    /// XML for GET /more_game/files/android.xml; 404 without.
    std::optional<std::string> moreGames{};
    /// More files beside the list (icons): name → content, served at /more_game/files/NAME.
    std::map<std::string, std::string> files{};
    /// Statuses forced for a method and path.
    std::vector<ForcedStatus> responses{};
    /// Paths whose requests are stored and never answered.
    std::vector<std::string> hangs{};
};

/// One request the collector received, as it stored it.
struct CollectedRequest {
    std::string method;
    std::string path;        ///< as sent, without the query
    std::string query;       ///< as sent, without the "?"
    nlohmann::json headers;  ///< object: lower-case header name → value
    std::string body;        ///< the raw body (a chunked upload decoded)
    std::string receivedAt;  ///< UTC, ISO 8601 with milliseconds: "2026-01-31T12:00:00.000Z"
};

/// The local collector (tools/collector) running for one test: it stores every request and
/// answers as the game's services would. Started by the constructor, stopped by the destructor
/// (which fails the test when the collector does not stop cleanly).
class Collector {
public:
    explicit Collector(CollectorOptions options = {});
    ~Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    /// "https://127.0.0.1:PORT" ("http://…" with plainHttp): the host for every setting.
    const std::string& url() const { return url_; }

    /// The self-signed certificate for 127.0.0.1 that every collector of this test process
    /// presents: the game's `caFile`, a client's CA.
    static const std::filesystem::path& certificate();

    /// Every request stored so far, oldest first. A request is stored before it is answered.
    std::vector<CollectedRequest> Requests() const;

private:
    /// Ends the collector: its exit status.
    int Stop() const;
    void WriteServedFiles(const CollectorOptions& options) const;

    std::unique_ptr<TempDir> dir_;
    pid_t pid_ = -1;
    std::string url_;
};

}  // namespace testing_support
