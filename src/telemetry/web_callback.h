#pragma once
#include <functional>

#include "platform/net/http_client.h"

namespace VeloNetWork {

/// Receives a finished request: its status, error text and response body.
using WebCallback = std::function<void(const platform::HttpRequest& request)>;

}  // namespace VeloNetWork
