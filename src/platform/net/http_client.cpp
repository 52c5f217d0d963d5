/*
 * Runs HTTP exchanges over libcurl's multi interface without blocking the caller. Send records the
 * request, builds a Transfer around a curl easy handle, has Configure set its options and hands it
 * to the shared multi handle; nothing moves on the wire until Poll. Poll drops transfers whose
 * request nobody else holds, lets curl work, and passes each completed one to Finish, which writes
 * the outcome into the HttpRequest the caller holds. Curl calls back into the Transfer by raw
 * pointer, so a handle must leave the multi handle before its Transfer is destroyed.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/core/engine.h"
#include "platform/os/device.h"

namespace platform {
namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// "HTTP/1.1 404 Not Found" from the status line curl saw.
std::string StatusLine(long code, const std::string& statusLine) {
    return statusLine.empty() ? "HTTP " + std::to_string(code) : statusLine;
}

}  // namespace

/// One exchange in flight: the easy handle and what it needs to outlive the transfer.
struct HttpClient::Transfer {
    // Shared with the caller. Poll reads its use count to learn whether anyone but this transfer
    // still wants the answer.
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // Bytes of the request body already handed to curl, the offset at which ReadUpload goes on.
    size_t uploaded = 0;
    std::string body;
    bool overLimit = false;  ///< the body passed the request's limit
    std::string statusLine;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The handle goes first because curl does not copy the header list: it must outlive the handle
    // that points to it. Freeing a null list does nothing, so a transfer that failed early is fine
    // here.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

namespace {

// Curl calls this until it returns 0, which marks the end of the upload. A body of 40000 bytes
// read through a 16384-byte buffer goes out as 16384, 16384 and 7232 bytes, then 0.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* source) {
    auto& transfer = *static_cast<HttpClient::Transfer*>(source);
    const std::string& body = transfer.request->spec().body;
    const size_t chunk = std::min(size * count, body.size() - transfer.uploaded);
    std::copy_n(body.data() + transfer.uploaded, chunk, buffer);
    transfer.uploaded += chunk;
    return chunk;
}

/// Takes a piece of the answer's body while the whole stays within the request's limit.
/// Taking less than curl offers aborts the transfer, so an endless body stops here.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    auto& transfer = *static_cast<HttpClient::Transfer*>(target);
    const size_t bytes = size * count;
    // Cannot wrap below zero, since a piece is appended only when it fits. With a limit of 1048576
    // and 1040000 bytes held, room is 8576: a piece of exactly that size is taken, one of 16384 is
    // refused whole.
    const size_t room = transfer.request->spec().maxBodyBytes - transfer.body.size();
    if (bytes > room) {
        transfer.overLimit = true;
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// Curl passes each header line here, not null-terminated, hence the explicit length. A later
// status line replaces an earlier one, so after an interim answer such as 100 the final status
// remains. The full size is returned because any other count would abort the transfer.
size_t KeepStatusLine(char* data, size_t size, size_t count, void* target) {
    const std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        auto& kept = *static_cast<std::string*>(target);
        kept = line.substr(0, line.find_last_not_of("\r\n") + 1);
    }
    return size * count;
}

/// Sets a handle's options and keeps the first failure, so that a request whose set-up went
/// wrong anywhere fails whole instead of going out half configured.
class EasySetup {
public:
    explicit EasySetup(CURL* easy) : easy_(easy) {}

    // The value goes through curl's variadic call unconverted, so callers must pass the exact type
    // the option expects: 1L for a long, curl_off_t for a large size.
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (!error_.empty()) return;
        const CURLcode code = curl_easy_setopt(easy_, option, value);
        if (code != CURLE_OK) error_ = OptionName(option) + ": " + curl_easy_strerror(code);
    }

    /// Adds a header line to `list`, which the transfer frees.
    void Append(curl_slist*& list, const std::string& line) {
        if (!error_.empty()) return;
        curl_slist* longer = curl_slist_append(list, line.c_str());
        if (!longer) error_ = "a header could not be added (out of memory)";
        // On failure curl leaves the old list intact, so it is kept for the Transfer to free.
        if (longer) list = longer;
    }

    /// The first failure, or empty.
    const std::string& error() const { return error_; }

private:
    static std::string OptionName(CURLoption option) {
        const curl_easyoption* known = curl_easy_option_by_id(option);
        return known ? std::string("CURLOPT_") + known->name : "option " + std::to_string(option);
    }

    CURL* easy_;
    std::string error_;
};

}  // namespace

HttpClient::HttpClient() {
    GlobalInit();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Handles must be detached and freed while the multi handle still exists; the members would be
    // destroyed only after this body has run.
    DropAll();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::Current() {
    return Engine::Current().http();
}

void HttpClient::SetCaFile(std::optional<std::filesystem::path> file) {
    caFile_ = std::move(file);
}

std::shared_ptr<const HttpRequest> HttpClient::Send(HttpRequestSpec spec) {
    // Recorded before any check, and before the spec is moved from, so requests that fail at once
    // are listed too.
    started_.push_back({spec.method, spec.url});
    auto request = std::make_shared<HttpRequest>(std::move(spec));
    // Ends the request before it reaches transfers_; a Transfer already made is freed when Send
    // returns.
    auto fail = [&](std::string reason) {
        request->result_ = HttpResult::ConnectionError;
        request->error_ = std::move(reason);
        return request;
    };
    if (Device::InternetReachability() == NetworkReachability::NotReachable)
        return fail("Cannot connect to destination host: the device is offline");
    if (request->spec().url.empty()) return fail("Cannot connect to destination host: no address");

    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = curl_easy_init();
    if (!transfer->easy) return fail("Cannot set up the request: curl_easy_init failed");
    if (std::string error = Configure(*transfer); !error.empty())
        return fail("Cannot set up the request: " + error);
    const CURLMcode added = curl_multi_add_handle(static_cast<CURLM*>(multi_), transfer->easy);
    if (added != CURLM_OK)
        return fail(std::string("Cannot set up the request: ") + curl_multi_strerror(added));
    // The vector holds pointers, so its growth never moves a Transfer and the addresses given to
    // curl stay valid.
    transfers_.push_back(std::move(transfer));
    return request;
}

std::string HttpClient::Configure(Transfer& transfer) const {
    EasySetup setup(transfer.easy);
    const HttpRequestSpec& sent = transfer.request->spec();
    setup.Set(CURLOPT_URL, sent.url.c_str());
    setup.Set(CURLOPT_PROTOCOLS_STR, "http,https");
    setup.Set(CURLOPT_NOSIGNAL, 1L);
    setup.Set(CURLOPT_SSL_VERIFYPEER, 1L);
    setup.Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (caFile_) {
        // Trusted in addition to the system's store, never instead of verification.
        setup.Set(CURLOPT_CAINFO, caFile_->c_str());
        setup.Set(CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA));
    }
    setup.Set(CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    setup.Set(CURLOPT_WRITEFUNCTION, AppendBody);
    setup.Set(CURLOPT_WRITEDATA, &transfer);
    setup.Set(CURLOPT_HEADERFUNCTION, KeepStatusLine);
    setup.Set(CURLOPT_HEADERDATA, &transfer.statusLine);
    if (sent.timeoutSeconds > 0)
        setup.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(sent.timeoutSeconds * 1000));
    for (const auto& [name, value] : sent.headers) setup.Append(transfer.headers, name + ": " + value);
    if (sent.method == "POST") {
        setup.Set(CURLOPT_POST, 1L);
        setup.Set(CURLOPT_READFUNCTION, ReadUpload);
        setup.Set(CURLOPT_READDATA, &transfer);
        if (sent.chunked)
            setup.Append(transfer.headers, "Transfer-Encoding: chunked");
        else
            setup.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.body.size()));
    }
    // No "Expect: 100-continue" round trip before the body.
    setup.Append(transfer.headers, "Expect:");
    // Set after the last Append, because the first one changes the list's head from null.
    setup.Set(CURLOPT_HTTPHEADER, transfer.headers);
    setup.Set(CURLOPT_PRIVATE, &transfer);
    return setup.error();
}

void HttpClient::Poll() {
    auto* multi = static_cast<CURLM*>(multi_);
    // A request nobody waits for any more is abandoned.
    std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& transfer) {
        // A count of one means only the transfer itself holds the request.
        if (transfer->request.use_count() > 1) return false;
        curl_multi_remove_handle(multi, transfer->easy);
        return true;
    });
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Only marks the request done. The handle is removed after the loop, since removing it
        // would invalidate the message being read.
        Finish(*transfer, message->data.result);
    }
    std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& transfer) {
        if (!transfer->request->isDone()) return false;
        curl_multi_remove_handle(multi, transfer->easy);
        return true;
    });
}

void HttpClient::Finish(Transfer& transfer, int curlCode) {
    HttpRequest& request = *transfer.request;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &request.responseCode_);
    request.text_ = std::move(transfer.body);
    // Checked ahead of curl's code, because the refused write also makes curl report a failure,
    // with a less telling message.
    if (transfer.overLimit) {
        request.result_ = HttpResult::ConnectionError;
        request.error_ =
            "answer larger than " + std::to_string(request.spec().maxBodyBytes) + " bytes";
    } else if (curlCode != CURLE_OK) {
        request.result_ = HttpResult::ConnectionError;
        request.error_ = transfer.errorBuffer[0]
                             ? transfer.errorBuffer
                             : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    } else if (request.responseCode_ >= 400) {
        request.result_ = HttpResult::ProtocolError;
        request.error_ = StatusLine(request.responseCode_, transfer.statusLine);
    } else {
        request.result_ = HttpResult::Success;
    }
}

size_t HttpClient::InFlight() const {
    return transfers_.size();
}

std::vector<HttpClient::Started> HttpClient::TakeStarted() {
    return std::exchange(started_, {});
}

// The requests keep the result InProgress, so a wait on one of them does not end.
void HttpClient::DropAll() {
    for (const auto& transfer : transfers_)
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    transfers_.clear();
}

// The wait holds a reference of its own, which keeps Poll from abandoning the request while a
// routine waits.
WaitUntil Finished(std::shared_ptr<const HttpRequest> request) {
    return WaitUntil([request = std::move(request)] { return request->isDone(); });
}

}  // namespace platform
