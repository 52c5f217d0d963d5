/*
 * Turns the device's reachability into a fixed sentence on each update, for the next update to
 * log.
 */
#include "telemetry/check_network.h"

#include "platform/base/log.h"
#include "platform/os/device.h"

namespace VeloNetWork {
namespace {

const char* Describe(platform::NetworkReachability reachability) {
    switch (reachability) {
        case platform::NetworkReachability::NotReachable:
            return "Not Reachable.";
        case platform::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "Reachable via carrier data network.";
        case platform::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "Reachable via Local Area Network.";
    }
    // The switch has no default, so a value outside the three cases ends here.
    return "";
}

}  // namespace

void CheckNetwork::Update() {
    // Logging comes before the refresh, so the first update prints the text's initial value.
    platform::Log::Info("Internet : {}", m_ReachabilityText);
    m_ReachabilityText = Describe(platform::Device::InternetReachability());
}

}  // namespace VeloNetWork
