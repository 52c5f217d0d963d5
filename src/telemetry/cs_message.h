#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "telemetry/i_message.h"
#include "telemetry/web_callback.h"

namespace VeloNetWork {

/// Base of the telemetry records: the time it was made, its JSON body, and the ways to post it.
/// A body is one compact JSON object: `clientTime`, then the record's own fields in declaration
/// order, every field always present, texts never null.
class CSMessage : public IMessage {
public:
    /// Milliseconds from 1970-01-01 00:00:00 to the local wall-clock time at construction.
    int64_t clientTime;

    CSMessage();

    /// The record's class name, for the log.
    virtual std::string_view TypeName() const = 0;
    /// The body as it goes on the wire (UTF-8; a byte that is not UTF-8 becomes U+FFFD).
    std::string ToJson() const;

    /// Posts the record to the telemetry endpoint at once; `isImportant` changes nothing.
    void Send(bool isImportant) const;
    /// Posts the record to `url`, with the access-key header when `isRequiredHeader`.
    void Send(const std::string& url, bool isRequiredHeader) const;
    /// As above; `webCallback` receives the finished request unless it failed at the network level.
    void Send(const std::string& url, bool isRequiredHeader, WebCallback webCallback) const;

    /// The MD5 digest of the bytes of `input`, as 32 lower-case hexadecimal digits.
    static std::string GenMD5Hash(std::string_view input);

protected:
    /// Adds the record's own fields after `clientTime`.
    virtual void WriteFields(nlohmann::ordered_json& body) const = 0;
};

}  // namespace VeloNetWork
