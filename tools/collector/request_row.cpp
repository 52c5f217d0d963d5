#include "request_row.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "http.h"

namespace collector {
namespace {

/// Entries the server library adds to a request's headers itself; the client never sent them.
bool AddedByServer(const std::string& name) {
    static const std::array<std::string, 4> added{"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR",
                                                  "LOCAL_PORT"};
    return std::find(added.begin(), added.end(), name) != added.end();
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Header names are case-insensitive, so they are stored in lower case; a repeated header
/// becomes one entry whose values are joined with ", ", as HTTP allows.
std::string HeadersJson(const httplib::Headers& headers) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : headers) {
        if (AddedByServer(name)) continue;
        auto& entry = object[LowerCase(name)];
        entry = entry.is_string() ? entry.get<std::string>() + ", " + value : value;
    }
    // Bytes that are not UTF-8 become U+FFFD rather than failing the request.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char whole[24];
    std::strftime(whole, sizeof whole, "%Y-%m-%dT%H:%M:%S", &utc);
    const std::string fraction = std::to_string(1000 + millis).substr(1);
    return std::string(whole) + "." + fraction + "Z";
}

}  // namespace

RequestRow RowOf(const httplib::Request& request) {
    const size_t question = request.target.find('?');
    RequestRow row;
    row.method = request.method;
    row.path = request.target.substr(0, question);
    row.query = question == std::string::npos ? "" : request.target.substr(question + 1);
    row.headers = HeadersJson(request.headers);
    row.body = request.body;
    row.receivedAt = UtcNow();
    return row;
}

}  // namespace collector
