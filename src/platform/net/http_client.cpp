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

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

/// "HTTP/1.1 404 Not Found" from the status line curl saw.
std::string StatusLine(long code, const std::string& statusLine) {
    return statusLine.empty() ? "HTTP " + std::to_string(code) : statusLine;
}

}  // namespace

/// One exchange in flight: the easy handle and what it needs to outlive the transfer.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    size_t uploaded = 0;
    std::string statusLine;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

namespace {

size_t ReadUpload(char* buffer, size_t size, size_t count, void* source) {
    auto& transfer = *static_cast<HttpClient::Transfer*>(source);
    const std::string& body = transfer.request->spec().body;
    const size_t chunk = std::min(size * count, body.size() - transfer.uploaded);
    std::copy_n(body.data() + transfer.uploaded, chunk, buffer);
    transfer.uploaded += chunk;
    return chunk;
}

size_t KeepStatusLine(char* data, size_t size, size_t count, void* target) {
    const std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        auto& kept = *static_cast<std::string*>(target);
        kept = line.substr(0, line.find_last_not_of("\r\n") + 1);
    }
    return size * count;
}

}  // namespace

HttpClient::HttpClient() {
    GlobalInit();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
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
    started_.push_back({spec.method, spec.url});
    auto request = std::make_shared<HttpRequest>(std::move(spec));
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
    CURL* easy = transfer->easy = curl_easy_init();
    const HttpRequestSpec& sent = request->spec();
    curl_easy_setopt(easy, CURLOPT_URL, sent.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (caFile_) {
        // Trusted in addition to the system's store, never instead of verification.
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_->c_str());
        curl_easy_setopt(easy, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA));
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->text_);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, KeepStatusLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->statusLine);
    if (sent.timeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(sent.timeoutSeconds * 1000));
    for (const auto& [name, value] : sent.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (sent.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, ReadUpload);
        curl_easy_setopt(easy, CURLOPT_READDATA, transfer.get());
        if (sent.chunked) {
            transfer->headers = curl_slist_append(transfer->headers, "Transfer-Encoding: chunked");
        } else {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(sent.body.size()));
        }
    }
    // No "Expect: 100-continue" round trip before the body.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    transfers_.push_back(std::move(transfer));
    return request;
}

void HttpClient::Poll() {
    auto* multi = static_cast<CURLM*>(multi_);
    // A request nobody waits for any more is abandoned.
    std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& transfer) {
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
    if (curlCode != CURLE_OK) {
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

void HttpClient::DropAll() {
    for (const auto& transfer : transfers_)
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    transfers_.clear();
}

WaitUntil Finished(std::shared_ptr<const HttpRequest> request) {
    return WaitUntil([request = std::move(request)] { return request->isDone(); });
}

}  // namespace platform
