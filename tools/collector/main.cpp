// collector: a local stand-in for the maker's servers, for development and tests. It stores
// every request it receives in an SQLite file and answers as the game's services would.
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "held_requests.h"
#include "http.h"
#include "options.h"
#include "request_store.h"
#include "routes.h"
#include "serve.h"

namespace {

/// Worker threads: each held request keeps one, so there are more than the library's default.
constexpr size_t kWorkerThreads = 64;

int Fail(int status, const std::string& message) {
    std::cerr << "collector: " << message << std::endl;
    return status;
}

std::unique_ptr<httplib::Server> MakeServer(const collector::Options& options) {
    if (!options.tlsCert) return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(options.tlsCert->c_str(), options.tlsKey->c_str());
}

/// The port bound, or -1.
int Bind(httplib::Server& server, const collector::Options& options) {
    if (options.port == 0) return server.bind_to_any_port(options.host);
    return server.bind_to_port(options.host, options.port) ? options.port : -1;
}

std::string Url(const collector::Options& options, int port) {
    const bool ipv6 = options.host.find(':') != std::string::npos;
    const std::string host = ipv6 ? "[" + options.host + "]" : options.host;
    return std::string(options.tlsCert ? "https://" : "http://") + host + ":" +
           std::to_string(port);
}

int Run(const collector::Options& options) {
    std::unique_ptr<collector::RequestStore> store;
    try {
        store = std::make_unique<collector::RequestStore>(options.db);
    } catch (const std::exception& error) {
        return Fail(2, error.what());
    }
    const auto server = MakeServer(options);
    if (!server->is_valid())
        return Fail(2, "cannot use --tls-cert " + options.tlsCert->string() + " with --tls-key " +
                           options.tlsKey->string());
    server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    collector::HeldRequests held;
    collector::AddRoutes(*server, options, *store, held);
    const int port = Bind(*server, options);
    if (port < 0)
        return Fail(1, "cannot listen on " + options.host + ":" + std::to_string(options.port));
    std::cout << "listening on " << Url(options, port) << std::endl;
    return collector::ServeUntilStopped(*server, held, port)
               ? 0
               : Fail(1, "stopped serving on an error");
}

}  // namespace

int main(int argc, char** argv) {
    collector::BlockStopSignals();
    // A client that goes away mid-answer must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return Run(collector::ParseOptions(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const collector::OptionError& error) {
        return Fail(2, error.what());
    }
}
