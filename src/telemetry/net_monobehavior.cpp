/*
 * Runs the telemetry HTTP exchanges as coroutines on one component. The constructor copies key,
 * environment and endpoint table from ServiceSettings, so the settings must be set before the
 * component is created. Start picks the endpoint and hands it to NetManager, which calls back into
 * LoadEvent and Send. Those lead to IEGet and IESend, both started through Run, which throws on an
 * inactive object: Get logs that exception, Send passes it on. Addresses go through MaskSecrets
 * before they are logged.
 */
#include "telemetry/net_monobehavior.h"

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/base/log_excerpt.h"
#include "platform/core/game_object.h"
#include "platform/net/http_client.h"
#include "platform/os/device.h"
#include "progress/custom_player_prefs.h"
#include "telemetry/net_manager.h"
#include "telemetry/service_settings.h"

namespace VeloNetWork {
namespace {

constexpr const char* kIsOpenPushLogKey = "keyIsOpenPushLog";
constexpr double kTimeoutSeconds = 5;
// A remote configuration or the answer to a record is a few kilobytes; far more is no answer of
// these services, and taking it whole would stall a frame and fill memory, log and store.
constexpr size_t kAnswerLimitBytes = 1024 * 1024;

/// The warning of an exchange that failed: its address and why.
void LogFailure(const platform::HttpRequest& request) {
    // Each part on its own: a key's value runs to the next separator, which ": " is not.
    platform::Log::Warning("{}: {}", MaskSecrets(request.spec().url),
                           platform::Log::Excerpt(MaskSecrets(request.error())));
}

}  // namespace

NetMonobehavior::NetMonobehavior() {
    const ServiceSettings& settings = ServiceSettings::Current();
    accessKey = settings.accessKey;
    // A name that is no Evironment value falls back to RELEASED.
    eviroment =
        platform::EnumFromName<Evironment>(settings.environment).value_or(Evironment::RELEASED);
    _gameUris = settings.gameUris;
}

// True until a value has been stored.
bool NetMonobehavior::IsOpenPushLog() {
    return Zenthar::CustomPlayerPrefs::GetBool(kIsOpenPushLogKey, true);
}

void NetMonobehavior::SetIsOpenPushLog(bool value) {
    Zenthar::CustomPlayerPrefs::SetBool(kIsOpenPushLogKey, value);
}

void NetMonobehavior::Start() {
    // A newcomer that removes itself must not announce the device a second time.
    if (!IsInstance()) return;
    const auto entry = _gameUris.find(platform::Device::ApplicationIdentifier());
    // An application missing from the table is no error: NetManager starts with "". The
    // announcement and the configuration request still work, as they use remoteApiHost and not
    // this endpoint.
    const std::string endpoint = entry == _gameUris.end() ? "" : entry->second;
    platform::Log::Info("Start Connect With: {}", MaskSecrets(endpoint));
    NetManager::Instance().Start(endpoint);
}

void NetMonobehavior::LoadEvent(const std::string& keyValue, WebCallback callbackSuccess,
                                WebCallback callbackError) {
    const std::string url = RemoteConfigUrl(keyValue);
    platform::Log::Info("_url: {}", MaskSecrets(url));
    Get(url, std::move(callbackSuccess), std::move(callbackError));
}

void NetMonobehavior::Get(const std::string& url, WebCallback callbackSuccess,
                          WebCallback callbackFail) {
    // Run's exception for an inactive object stops here, so a caller of Get or LoadEvent learns of
    // it from the log alone.
    try {
        Run(IEGet(url, std::move(callbackSuccess), std::move(callbackFail)));
    } catch (const std::exception& error) {
        platform::Log::Error("{}", error.what());
    }
}

void NetMonobehavior::Send(const std::string& uri, const std::string& data, bool isRequireKey,
                           WebCallback callbackSuccess) {
    // No failure callback is passed, so a post that fails on the network is only logged. Run's
    // exception is left to the caller; NetManager::Send catches it.
    Run(IESend(uri, data, isRequireKey, std::move(callbackSuccess), nullptr));
}

std::string NetMonobehavior::RemoteConfigUrl(const std::string& keyValue) const {
    std::string url = ServiceSettings::Current().remoteApiHost +
                      "/api/remote_config.jsp?player_id=" + platform::Device::UniqueIdentifier();
    // With device "abc" and key "k" the query reads player_id=abc&key=k&environment=RELEASED; an
    // empty key leaves out the middle pair.
    if (!keyValue.empty()) url += "&key=" + keyValue;
    url += "&environment=";
    url += platform::NameOf(eviroment);
    return url;
}

// The parameters are taken by value because the routine outlives the call that made it: a
// reference could dangle once co_await has suspended it.
platform::Coroutine NetMonobehavior::IEGet(std::string url, WebCallback callbackSuccess,
                                           WebCallback callbackError) {
    platform::HttpRequestSpec spec;
    spec.url = url;
    spec.headers = {{"access-key", accessKey}};
    spec.timeoutSeconds = kTimeoutSeconds;
    spec.maxBodyBytes = kAnswerLimitBytes;
    const auto request = platform::HttpClient::Current().Send(std::move(spec));
    platform::WaitUntil answered = platform::Finished(request);
    co_await answered;
    // Stricter than IESend: any result but Success takes the failure path. Exactly one of the two
    // callbacks can run for an answered request, and either may be empty.
    if (request->result() != platform::HttpResult::Success) {
        if (callbackError) callbackError(*request);
        LogFailure(*request);
        co_return;
    }
    if (callbackSuccess) callbackSuccess(*request);
    platform::Log::Info("Response-Get: {} ", platform::Log::Excerpt(request->text()));
}

platform::Coroutine NetMonobehavior::IESend(std::string uri, std::string data, bool isRequireKey,
                                            WebCallback callbackSuccess,
                                            WebCallback callbackError) {
    platform::HttpRequestSpec spec;
    spec.method = "POST";
    spec.url = uri;
    spec.body = std::move(data);
    spec.headers = {{"Accept", "text/json"}, {"Content-Type", "application/json"}};
    // The key goes out only on request: the device announcement asks for it, the records sent to
    // the telemetry endpoint do not.
    if (isRequireKey) spec.headers.emplace_back("access-key", accessKey);
    spec.chunked = true;
    spec.timeoutSeconds = kTimeoutSeconds;
    spec.maxBodyBytes = kAnswerLimitBytes;
    // The spec is moved away here, so every field must be set above this line.
    const auto request = platform::HttpClient::Current().Send(std::move(spec));
    platform::WaitUntil answered = platform::Finished(request);
    co_await answered;
    // Only ConnectionError takes the failure path. An HTTP error status, which IEGet rejects, goes
    // on to callbackSuccess, so that callback must not take its call as proof that the server
    // accepted the record.
    if (request->result() == platform::HttpResult::ConnectionError) {
        if (callbackError) callbackError(*request);
        LogFailure(*request);
        co_return;
    }
    if (callbackSuccess) callbackSuccess(*request);
    platform::Log::Info("Response-Send: {} ", platform::Log::Excerpt(request->text()));
}

// Checks before starting, so that the caller gets an exception it can handle, with the object's
// name in it.
void NetMonobehavior::Run(platform::Coroutine routine) {
    if (!gameObject().activeInHierarchy())
        throw std::runtime_error("Coroutine couldn't be started because the game object '" +
                                 gameObject().name() + "' is inactive");
    StartCoroutine(std::move(routine));
}

}  // namespace VeloNetWork
