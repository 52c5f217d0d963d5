/*
 * Defines the static event through which NetManager announces a configuration.
 */
#include "telemetry/net_manager.h"

namespace VeloNetWork {

platform::OwnedEvent<> NetManager::OnCallback;

}  // namespace VeloNetWork
