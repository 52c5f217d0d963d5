#include "serve.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "connections.h"
#include "held_requests.h"
#include "http.h"

namespace collector {
namespace {

sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

}  // namespace

void BlockStopSignals() {
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

bool ServeUntilStopped(httplib::Server& server, HeldRequests& held, int port) {
    std::atomic<bool> listenerDone{false};
    bool served = false;
    std::thread listener([&] {
        served = server.listen_after_bind();
        listenerDone = true;
        kill(getpid(), SIGTERM);  // wakes the wait below when serving ended by itself
    });
    const sigset_t signals = StopSignals();
    int received = 0;
    sigwait(&signals, &received);
    // Repeated because a stop that comes before the listener runs does nothing, and a connection
    // accepted while stopping needs shutting down as well.
    while (!listenerDone) {
        server.stop();
        ShutDownConnections(port);
        held.ReleaseAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    listener.join();
    return served;
}

}  // namespace collector
