#pragma once
#include <string>

#include "platform/core/event.h"
#include "telemetry/web_callback.h"

namespace VeloNetWork {

class CSMessage;

/// The device fields that records carry, and the builder of the requests of the telemetry
/// client. One process-wide instance, made on first access.
class NetManager {
public:
    std::string uri;  ///< telemetry endpoint chosen at start
    std::string platform = "PC";
    std::string version = "1.0";
    std::string country = "EN";

    static NetManager& Instance();
    /// Drops the instance; the next access makes a fresh one.
    static void Destroy();

    /// Raised after a new remote configuration has been stored. Subscribers are objects: a
    /// handler whose object has been removed is dropped, not called.
    static platform::OwnedEvent<> OnCallback;

    /// Takes the endpoint and the device fields, then announces the device and asks for the
    /// remote configuration.
    void Start(std::string uri);
    void SendNotifyUser();
    void LoadRemoteConfig(const std::string& keyValue);

    /// Posts a record to the telemetry endpoint, without the access-key header.
    void Send(const CSMessage& message);
    /// Posts a record to `url`, with the access-key header when `isRequired`.
    void Send(const std::string& url, bool isRequired, const CSMessage& message,
              WebCallback callbackSuccess = nullptr);

    /// The two halves of the remote-configuration answer.
    void CallbackSuccess(const platform::HttpRequest& request);
    void CallbackFail(const platform::HttpRequest& request);
};

}  // namespace VeloNetWork
