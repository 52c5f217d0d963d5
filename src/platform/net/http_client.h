#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/coroutine.h"

namespace platform {

/// How an HTTP exchange ended.
enum class HttpResult {
    InProgress,
    Success,          ///< an answer with a status below 400
    ConnectionError,  ///< no whole answer: offline, refused, timed out, TLS failure, bad
                      ///< address, or a body larger than the request's limit
    ProtocolError,    ///< an answer with an HTTP error status (400 and above)
};

/// What to send.
struct HttpRequestSpec {
    /// The body limit of a request that sets none: far above any answer a game service sends.
    static constexpr size_t kDefaultMaxBodyBytes = 1024 * 1024;

    std::string method = "GET";  ///< "GET" or "POST"
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;           ///< the POST upload
    bool chunked = false;       ///< send the upload with chunked transfer encoding
    double timeoutSeconds = 0;  ///< whole exchange, wall-clock seconds; 0 waits for ever
    /// The largest answer body taken; a longer one stops the transfer as soon as it passes the
    /// limit and fails the request ("answer larger than N bytes").
    size_t maxBodyBytes = kDefaultMaxBodyBytes;
};

/// One exchange, started by HttpClient::Send and finished by a later HttpClient::Poll.
class HttpRequest {
public:
    explicit HttpRequest(HttpRequestSpec spec) : spec_(std::move(spec)) {}

    const HttpRequestSpec& spec() const { return spec_; }
    bool isDone() const { return result_ != HttpResult::InProgress; }
    HttpResult result() const { return result_; }
    /// The answer's status, 0 without one.
    long responseCode() const { return responseCode_; }
    /// Why it failed ("" on success): the transfer's error, "answer larger than N bytes", or
    /// "HTTP/1.1 404 Not Found".
    const std::string& error() const { return error_; }
    /// The answer's body (also on an HTTP error status); of a body over the limit, the part
    /// received before it.
    const std::string& text() const { return text_; }

private:
    friend class HttpClient;
    HttpRequestSpec spec_;
    HttpResult result_ = HttpResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string text_;
};

/// The HTTP(S) client of the engine: libcurl's multi interface, progressed once per frame on
/// the main thread, so an exchange finishes (and whoever waits on it resumes) inside a frame.
/// TLS peer and host verification are always on.
///
/// A request lives as long as someone holds it: one that nobody but the client holds any more
/// (its routine stopped with its component) is aborted at the next poll.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();  ///< drops every exchange in flight
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The engine's client.
    static HttpClient& Current();

    /// A PEM bundle trusted in addition to the system's certificates.
    void SetCaFile(std::optional<std::filesystem::path> file);

    /// Starts an exchange. While the device is unreachable (platform::Device), and for an empty
    /// address, the request comes back already failed (ConnectionError) without a socket opened.
    std::shared_ptr<const HttpRequest> Send(HttpRequestSpec spec);

    /// Moves every exchange on without blocking; marks finished ones done.
    void Poll();

    /// Exchanges started and not yet done.
    size_t InFlight() const;

    /// Every request started since the last call (also those that failed at once), in order.
    struct Started {
        std::string method;
        std::string url;
    };
    std::vector<Started> TakeStarted();

    /// Abandons every exchange in flight: none of them will finish.
    void DropAll();

    /// One exchange in flight (internal to the client).
    struct Transfer;

private:
    /// Every option of the transfer's handle; the first failure named, or empty when all took.
    std::string Configure(Transfer& transfer) const;
    void Finish(Transfer& transfer, int curlCode);

    void* multi_ = nullptr;  ///< CURLM
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<Started> started_;
    std::optional<std::filesystem::path> caFile_;
};

/// A routine's wait for `request` to end. Keep it in a named variable and co_await that: GCC 12
/// destroys a temporary of a co_await expression twice, which the held request does not survive.
WaitUntil Finished(std::shared_ptr<const HttpRequest> request);

}  // namespace platform
