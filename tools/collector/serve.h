#pragma once

namespace httplib {
class Server;
}

namespace collector {

class HeldRequests;

/// Blocks SIGTERM and SIGINT in this thread and in every thread started after it, so that only
/// ServeUntilStopped receives them. Call it first, before any thread exists.
void BlockStopSignals();

/// Serves on the bound `server` until SIGTERM or SIGINT, then stops it: no new connections, the
/// open ones on `port` shut down, the held requests released. False when serving failed.
bool ServeUntilStopped(httplib::Server& server, HeldRequests& held, int port);

}  // namespace collector
