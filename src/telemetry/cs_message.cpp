/*
 * Builds a record's JSON body and leaves the posting to the NetManager singleton. Derived classes
 * supply their fields through WriteFields, and the Send overloads only forward the record.
 */
#include "telemetry/cs_message.h"

#include <nlohmann/json.hpp>

#include "platform/io/digest.h"
#include "platform/io/json_line.h"
#include "platform/os/device.h"
#include "telemetry/net_manager.h"

namespace VeloNetWork {

// The time is taken at construction, so a record sent later still carries the earlier time.
CSMessage::CSMessage() : clientTime(platform::Device::LocalEpochMilliseconds()) {}

std::string CSMessage::ToJson() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    // Written before WriteFields runs, because ordered_json keeps insertion order and clientTime
    // must come first.
    body["clientTime"] = clientTime;
    WriteFields(body);
    // Caller text that is not UTF-8 must not stop a record from being built.
    return platform::JsonLine(body);
}

void CSMessage::Send(bool /*isImportant*/) const {
    NetManager::Instance().Send(*this);
}

void CSMessage::Send(const std::string& url, bool isRequiredHeader) const {
    NetManager::Instance().Send(url, isRequiredHeader, *this);
}

void CSMessage::Send(const std::string& url, bool isRequiredHeader, WebCallback webCallback) const {
    NetManager::Instance().Send(url, isRequiredHeader, *this, std::move(webCallback));
}

std::string CSMessage::GenMD5Hash(std::string_view input) {
    return platform::Md5Hex(input);
}

}  // namespace VeloNetWork
