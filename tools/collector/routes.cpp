/*
 * Passes requests through one shared handler that stores first and chooses the answer second, so a
 * request that is then forced, held or answered with 404 is still on record. A forced status wins
 * over a hang, and a hang over the usual answer. The handler is entered from the pre-routing hook
 * when no body is announced, and otherwise from the catch-all routes once the library has read the
 * body. A request takes just one of these ways, so it is stored once.
 */
#include "routes.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "held_requests.h"
#include "http.h"
#include "options.h"
#include "request_row.h"
#include "request_store.h"
#include "served_files.h"

namespace collector {
namespace {

constexpr const char* kRemoteConfigPath = "/api/remote_config.jsp";
constexpr const char* kMoreGamesFolderPath = "/more_game/files/";
constexpr const char* kMoreGamesListPath = "/more_game/files/android.xml";
constexpr const char* kStoredAnswer = R"({"code":"200","msg":"stored"})";

void Text(httplib::Response& response, int status, const std::string& text) {
    response.status = status;
    response.set_content(text, "text/plain");
}

void ServeFile(httplib::Response& response, const std::optional<std::filesystem::path>& file,
               const std::string& contentType) {
    // An option that was not given and a file that cannot be read both end in 404. The file is
    // read anew for each request, so an edit shows without a restart.
    const auto content = file ? ReadWholeFile(*file) : std::nullopt;
    if (!content) return Text(response, 404, "not found");
    response.status = 200;
    response.set_content(*content, contentType);
}

/// A file in the folder of the games list (its icons), named by the rest of the path.
void ServeBeside(const Options& options, const httplib::Request& request,
                 httplib::Response& response) {
    // Answer has already checked that the path starts with the folder path and that moreGames is
    // set. "/more_game/files/icons/a.png" leaves "icons/a.png".
    const std::string relative = request.path.substr(std::string(kMoreGamesFolderPath).size());
    const auto file = FileInFolder(options.moreGames->parent_path(), relative);
    ServeFile(response, file, file ? ContentTypeOf(*file) : "");
}

/// The answer when no forced status or hang applies.
void Answer(const Options& options, const httplib::Request& request, httplib::Response& response) {
    const bool get = request.method == "GET" || request.method == "HEAD";
    if (get && request.path == kRemoteConfigPath)
        return ServeFile(response, options.remoteConfig, "application/json");
    // This path also starts with the folder path, so it must be tested before it; the configured
    // list is then served whatever its file name is.
    if (get && request.path == kMoreGamesListPath)
        return ServeFile(response, options.moreGames, "text/xml");
    if (get && options.moreGames && request.path.starts_with(kMoreGamesFolderPath))
        return ServeBeside(options, request, response);
    if (request.method != "POST") return Text(response, 404, "not found");
    response.status = 200;
    response.set_content(kStoredAnswer, "application/json");
}

// The result points into options.forced and is valid only while that vector is unchanged. Methods
// are compared exactly, so a status forced for GET does not apply to HEAD.
const ForcedStatus* ForcedFor(const Options& options, const httplib::Request& request) {
    const auto forced =
        std::find_if(options.forced.begin(), options.forced.end(), [&](const ForcedStatus& f) {
            return f.method == request.method && f.path == request.path;
        });
    return forced == options.forced.end() ? nullptr : &*forced;
}

bool Hangs(const Options& options, const httplib::Request& request) {
    return std::find(options.hangs.begin(), options.hangs.end(), request.path) !=
           options.hangs.end();
}

bool AnnouncesBody(const httplib::Request& request) {
    return request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
}

}  // namespace

void AddRoutes(httplib::Server& server, const Options& options, RequestStore& store,
               HeldRequests& held) {
    // The captures are references, so the options, the store and the held requests must outlive
    // the serving of requests.
    const auto handler = [&options, &store, &held](const httplib::Request& request,
                                                   httplib::Response& response) {
        try {
            store.Add(RowOf(request));
        } catch (const std::exception& error) {
            std::cerr << "collector: " << error.what() << std::endl;
            return Text(response, 500, "not stored");
        }
        if (const ForcedStatus* forced = ForcedFor(options, request))
            return Text(response, forced->status, "forced " + std::to_string(forced->status));
        // Keeps this worker thread blocked until ReleaseAll, and sets no status or content
        // afterwards.
        if (Hangs(options, request)) return held.Hold();
        Answer(options, request, response);
    };
    // The library would wait for the body of a POST that announces none until its read
    // time-out and then refuse it, although such a request has an empty body; requests without
    // one are answered before it looks for a body.
    server.set_pre_routing_handler(
        [handler](const httplib::Request& request, httplib::Response& response) {
            // Unhandled lets the library read the body and go on to the routes below, which call
            // the same handler.
            if (AnnouncesBody(request)) return httplib::Server::HandlerResponse::Unhandled;
            handler(request, response);
            return httplib::Server::HandlerResponse::Handled;
        });
    const std::string any = ".*";
    server.Get(any, handler).Post(any, handler).Put(any, handler);
    server.Patch(any, handler).Delete(any, handler).Options(any, handler);
}

}  // namespace collector
