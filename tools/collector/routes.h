#pragma once

namespace httplib {
class Server;
}

namespace collector {

struct Options;
class RequestStore;
class HeldRequests;

/// Makes `server` store every request in `store`, then answer it: a forced status, a held
/// request, the remote configuration, the games list and the files beside it, 200 for any
/// POST, 404 for the rest.
void AddRoutes(httplib::Server& server, const Options& options, RequestStore& store,
               HeldRequests& held);

}  // namespace collector
