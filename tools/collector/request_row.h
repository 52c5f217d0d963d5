#pragma once
#include <string>

namespace httplib {
struct Request;
}

namespace collector {

/// One received request as it is stored: texts ready for the `requests` table.
struct RequestRow {
    std::string method;
    std::string path;        ///< as sent, before any "?"
    std::string query;       ///< as sent, after the "?" (without it)
    std::string headers;     ///< JSON object: lower-case name → value
    std::string body;        ///< the raw body, a chunked upload decoded
    std::string receivedAt;  ///< UTC, ISO 8601 with milliseconds
};

/// The row for a request received now.
RequestRow RowOf(const httplib::Request& request);

}  // namespace collector
