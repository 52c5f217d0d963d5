#include "telemetry/cs_message.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include "platform/io/json_line.h"
#include "platform/os/device.h"
#include "telemetry/net_manager.h"

namespace VeloNetWork {

CSMessage::CSMessage() : clientTime(platform::Device::LocalEpochMilliseconds()) {}

std::string CSMessage::ToJson() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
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
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(input.data(), input.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0xF];
    }
    return hex;
}

}  // namespace VeloNetWork
