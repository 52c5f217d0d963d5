/*
 * Keeps the telemetry session's endpoint and device fields and turns records into HTTP posts.
 * Start fills the fields first, because the announcement it then sends copies them, and asks for
 * the remote configuration last. NetMonobehavior carries the exchanges as routines, and a
 * configuration answer comes back through the two callbacks, the good one ending in OnCallback.
 */
#include "telemetry/net_manager.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/base/log.h"
#include "platform/base/log_excerpt.h"
#include "platform/os/device.h"
#include "telemetry/cs_message.h"
#include "telemetry/cs_notify_user.h"
#include "telemetry/cs_remote_config.h"
#include "telemetry/net_monobehavior.h"
#include "telemetry/service_settings.h"

namespace VeloNetWork {
namespace {

// Empty before the first access and again after Destroy; Instance relies on that to know when to
// build.
std::unique_ptr<NetManager>& instance() {
    static std::unique_ptr<NetManager> manager;
    return manager;
}

// The text is an argument and not the format, so the braces of a JSON record are printed as they
// are.
void LogBlue(const std::string& text) {
    platform::Log::Warning("<color=#0092cc>{}</color>", text);
}

}  // namespace

// After Destroy this gives a manager with the default fields ("PC", "1.0", "EN") and an empty uri
// until Start runs again.
NetManager& NetManager::Instance() {
    if (!instance()) instance() = std::make_unique<NetManager>();
    return *instance();
}

// A reference kept from Instance dangles after this; fetch it anew.
void NetManager::Destroy() {
    instance().reset();
}

void NetManager::Start(std::string uri) {
    this->uri = std::move(uri);
    version = platform::Device::ApplicationVersion();
    // Here `platform` is the field, while `platform::` still finds the namespace, since lookup
    // before `::` ignores data members.
    platform = "android";
    country = platform::Device::RegionCode();
    SendNotifyUser();
    LoadRemoteConfig("");
}

void NetManager::SendNotifyUser() {
    const std::string& device = platform::Device::UniqueIdentifier();
    CSNotifyUser message;
    // Time first, then device: 1700000000000 and "abc" give "1700000000000abc".
    message.request_id = std::to_string(platform::Device::LocalEpochMilliseconds()) + device;
    message.player_id = device;
    message.player_name = device;
    message.version = version;
    message.platform = platform;
    message.country = country;
    message.timezone = platform::Device::TimeZoneStandardName();
    Send(ServiceSettings::Current().remoteApiHost + "/api/user.jsp", true, message);
}

void NetManager::LoadRemoteConfig(const std::string& keyValue) {
    // Reached through Instance when the answer comes: a fresh session may have replaced this one.
    NetMonobehavior::Instance()->LoadEvent(
        keyValue, [](const platform::HttpRequest& request) { Instance().CallbackSuccess(request); },
        [](const platform::HttpRequest& request) { Instance().CallbackFail(request); });
}

void NetManager::Send(const CSMessage& message) {
    Send(uri, false, message);
}

void NetManager::Send(const std::string& url, bool isRequired, const CSMessage& message,
                      WebCallback callbackSuccess) {
    const std::string json = message.ToJson();
    LogBlue(platform::Device::LocalDateTimeText());
    LogBlue(std::string(message.TypeName()));
    LogBlue(json);
    // NetMonobehavior::Send throws when its object is inactive; the record is then dropped with a
    // warning and the caller carries on.
    try {
        NetMonobehavior::Instance()->Send(url, json, isRequired, std::move(callbackSuccess));
    } catch (const std::exception& error) {
        platform::Log::Warning("<color=#0092cc>Send --- Exception: {}</color>", error.what());
    }
}

void NetManager::CallbackSuccess(const platform::HttpRequest& request) {
    const std::string& body = request.text();
    // A plain text search before any parsing: an answer without "data" anywhere in it ends here
    // without a log line.
    if (body.empty() || body.find("data") == std::string::npos) return;
    platform::Log::Info("---------------callback true");
    CSRemoteConfig config;
    if (!config.OnData(body)) {
        platform::Log::Warning("The remote configuration answer is not a JSON object: {}",
                               platform::Log::Excerpt(body));
        // Leaving here keeps subscribers from hearing of an answer that OnData refused.
        return;
    }
    if (OnCallback.HasListeners()) OnCallback.Invoke();
}

void NetManager::CallbackFail(const platform::HttpRequest& request) {
    platform::Log::Warning("failed remote callback: {}", platform::Log::Excerpt(request.text()));
}

}  // namespace VeloNetWork
