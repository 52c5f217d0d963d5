#pragma once
#include <map>
#include <string>

#include "platform/core/coroutine.h"
#include "telemetry/pardo_persistent_singleton.h"
#include "telemetry/telemetry_enums.h"
#include "telemetry/web_callback.h"

namespace VeloNetWork {

/// The component that runs the telemetry client's HTTP exchanges as routines. One instance,
/// kept across scene changes, found or created on first use; when it starts it picks the
/// telemetry endpoint for this application and starts NetManager. A routine stops with its
/// component, and its callbacks then never run.
class NetMonobehavior : public VeloSDK::Singleton::Pardo_PersistentSingleton<NetMonobehavior> {
public:
    /// The "access-key" header's value.
    std::string accessKey;
    /// The server environment named in the remote-configuration request.
    Evironment eviroment = Evironment::RELEASED;
    /// Application identifier → telemetry endpoint.
    std::map<std::string, std::string> _gameUris;

    /// Takes the three fields from the service settings.
    NetMonobehavior();

    /// The stored flag "keyIsOpenPushLog" (default on); nothing in the game reads it.
    static bool IsOpenPushLog();
    static void SetIsOpenPushLog(bool value);

    /// Picks the endpoint for this application ("" when it has none) and starts NetManager.
    void Start() override;

    /// Asks for the remote configuration (the whole of it for an empty key).
    void LoadEvent(const std::string& keyValue, WebCallback callbackSuccess,
                   WebCallback callbackError);
    /// GETs `url`.
    void Get(const std::string& url, WebCallback callbackSuccess, WebCallback callbackFail);
    /// POSTs `data` to `uri`. Throws std::runtime_error when the routine cannot run (the object
    /// is inactive).
    void Send(const std::string& uri, const std::string& data, bool isRequireKey,
              WebCallback callbackSuccess);

    /// The remote-configuration address: "&key=" only for a non-empty key; values as they are.
    std::string RemoteConfigUrl(const std::string& keyValue) const;

    /// GET with the access key, 5 s, an answer of at most 1 MB; an HTTP error status or a
    /// longer answer counts as failure.
    platform::Coroutine IEGet(std::string url, WebCallback callbackSuccess,
                              WebCallback callbackError);
    /// Chunked JSON POST, with the access key when `isRequireKey`, 5 s; any answer of at most
    /// 1 MB counts as success, only a failure at the network level or a longer answer as failure.
    platform::Coroutine IESend(std::string uri, std::string data, bool isRequireKey,
                               WebCallback callbackSuccess, WebCallback callbackError);

private:
    /// Starts `routine`, or throws when this component cannot run one.
    void Run(platform::Coroutine routine);
};

}  // namespace VeloNetWork
