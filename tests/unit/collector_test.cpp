/*
 * Exercises the local HTTP collector from the client side, over real connections made with
 * httplib. Each test starts its own collector with the options it needs, sends requests to the
 * address that url() reports, and checks the answers, the stored requests or both. The collector
 * speaks HTTPS unless plainHttp is set, so a test either goes through TrustingClient or asks for
 * plain HTTP. Requests() gives what was stored in order of arrival, which lets tests address
 * entries by index.
 */
#include "support/collector.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

namespace {

using testing_support::Collector;
using testing_support::CollectorOptions;

/// A client of `collector` that trusts its certificate.
std::unique_ptr<httplib::Client> TrustingClient(const Collector& collector) {
    // The certificate comes from a static method and so does not depend on the collector passed
    // in; only the address ties the client to that one.
    auto client = std::make_unique<httplib::Client>(collector.url());
    client->set_ca_cert_path(Collector::certificate().string());
    client->enable_server_certificate_verification(true);
    return client;
}

TEST(Collector, StoresAPostWithItsHeadersQueryAndBody) {
    Collector collector;
    const auto answer =
        TrustingClient(collector)->Post("/api/user.jsp?player_id=p1", {{"access-key", "k-1"}},
                                        R"({"event":"open"})", "application/json");
    // An httplib result is false when no response arrived at all, whatever the status would have
    // been. Reading the status then would dereference nothing, hence the assertion before it.
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    // The code in the body is a JSON string, not a number.
    EXPECT_EQ(nlohmann::json::parse(answer->body).at("code"), "200");

    const auto requests = collector.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The target is split at the question mark: the path is stored without the query, and the
    // query without the mark.
    EXPECT_EQ(requests[0].path, "/api/user.jsp");
    EXPECT_EQ(requests[0].query, "player_id=p1");
    EXPECT_EQ(requests[0].headers.at("access-key"), "k-1");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
    EXPECT_FALSE(requests[0].headers.contains("remote_addr")) << "added by the server, not sent";
    EXPECT_EQ(requests[0].body, R"({"event":"open"})");
    // The whole string has to match: a UTC time with exactly three digits of milliseconds and a
    // closing Z.
    EXPECT_TRUE(std::regex_match(requests[0].receivedAt,
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
        << requests[0].receivedAt;
}

TEST(Collector, StoresAChunkedUploadDecoded) {
    Collector collector;
    // A content provider without a length makes httplib send the body in chunks. The two writes of
    // 8 and 2 bytes together form one JSON object, and done() ends the body.
    const auto upload = [](size_t, httplib::DataSink& sink) {
        sink.write("{\"part\":", 8);
        sink.write("1}", 2);
        sink.done();
        return true;
    };
    const auto answer = TrustingClient(collector)->Post("/", upload, "application/json");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);

    const auto requests = collector.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The stored headers still tell that the upload was chunked, while the stored body holds the
    // joined parts without chunk sizes.
    EXPECT_EQ(requests[0].headers.at("transfer-encoding"), "chunked");
    EXPECT_EQ(requests[0].body, R"({"part":1})");
}

TEST(Collector, ServesTheRemoteConfigurationTheGamesListAndItsIcons) {
    // The length is given because the bytes contain a zero: built from the literal alone, the
    // string would end after 6 of its 11 bytes. The icon thus also shows that files are served as
    // binary data.
    const std::string icon("\x89PNG\r\n\0icon", 11);
    Collector collector(
        {.remoteConfig = R"({"data":{"Push_Adr_linkIcon":"{url}/more_game/files/icon1.png"}})",
         .moreGames =
             "<moregames><app><icon>{url}/more_game/files/icon1.png</icon></app></moregames>",
         .files = {{"icon1.png", icon}, {"sub/icon2.png", "two"}}});
    // The address is known only once the collector runs, so the options carry the placeholder
    // {url} and the expected bodies are put together here.
    const std::string url = collector.url();
    struct Case {
        std::string path;
        std::string body;
        std::string contentType;
    };
    const std::vector<Case> cases{
        {"/api/remote_config.jsp?player_id=p1&environment=RELEASED",
         R"({"data":{"Push_Adr_linkIcon":")" + url + R"(/more_game/files/icon1.png"}})",
         "application/json"},
        {"/more_game/files/android.xml",
         "<moregames><app><icon>" + url + "/more_game/files/icon1.png</icon></app></moregames>",
         "text/xml"},
        {"/more_game/files/icon1.png", icon, "image/png"},
        {"/more_game/files/sub/icon2.png", "two", "image/png"},
    };
    const auto client = TrustingClient(collector);
    for (const auto& c : cases) {
        const auto answer = client->Get(c.path);
        ASSERT_TRUE(answer) << c.path << ": " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, 200) << c.path;
        EXPECT_EQ(answer->body, c.body) << c.path;
        EXPECT_EQ(answer->get_header_value("Content-Type"), c.contentType) << c.path;
    }
    EXPECT_EQ(collector.Requests().size(), cases.size());
}

TEST(Collector, AnswersNotFoundWhereItHasNothing) {
    // The remote configuration lies outside the folder of the list, beside it.
    Collector configured({.remoteConfig = "{}", .moreGames = "<moregames/>"});
    Collector bare;
    // A path must not lead out of the folder of the list, whether the parent is written as two
    // dots or as %2e%2e, which decodes to the same. The double slash matters because joining a
    // folder with an absolute path yields the absolute path alone.
    const std::vector<std::pair<const Collector*, std::string>> cases{
        {&bare, "/api/remote_config.jsp?player_id=p1"},
        {&bare, "/more_game/files/android.xml"},
        {&configured, "/more_game/files/missing.png"},
        {&configured, "/more_game/files/"},
        {&configured, "/more_game/files/sub"},
        {&configured, "/more_game/files/../remote_config.json"},
        {&configured, "/more_game/files/%2e%2e/remote_config.json"},
        {&configured, "/more_game/files//etc/hostname"},
        {&configured, "/elsewhere"},
    };
    for (const auto& [collector, path] : cases) {
        const auto answer = TrustingClient(*collector)->Get(path);
        ASSERT_TRUE(answer) << path << ": " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, 404) << path;
    }
    // Two of the nine cases go to the bare collector.
    EXPECT_EQ(bare.Requests().size(), 2u) << "a request is stored whatever the answer";
}

TEST(Collector, ForcesTheStatusGivenForThatMethodAndPath) {
    Collector collector(
        {.responses = {{"POST", "/api/user.jsp", 500}, {"GET", "/api/remote_config.jsp", 503}}});
    struct Case {
        std::string method;
        std::string path;
        int status;
        std::string body;
    };
    // Method and path must both match exactly. GET on /api/user.jsp is not caught by the rule for
    // POST, and /api/user.jsp/more is not caught as a longer form of the forced path, so both get
    // their usual answers.
    const std::vector<Case> cases{
        {"POST", "/api/user.jsp", 500, "forced 500"},
        {"GET", "/api/remote_config.jsp", 503, "forced 503"},
        {"GET", "/api/user.jsp", 404, "not found"},
        {"POST", "/api/user.jsp/more", 200, R"({"code":"200","msg":"stored"})"},
    };
    const auto client = TrustingClient(collector);
    for (const auto& c : cases) {
        const auto answer = c.method == "GET" ? client->Get(c.path)
                                              : client->Post(c.path, "{}", "application/json");
        ASSERT_TRUE(answer) << c.path << ": " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, c.status) << c.method << " " << c.path;
        EXPECT_EQ(answer->body, c.body) << c.method << " " << c.path;
    }
    EXPECT_EQ(collector.Requests().size(), cases.size());
}

TEST(Collector, StoresARequestOnAHangPathAndNeverAnswersIt) {
    Collector collector({.plainHttp = true, .hangs = {"/"}});
    httplib::Client client(collector.url());
    // The collector never answers, so this timeout ends the call, after one second.
    client.set_read_timeout(1, 0);
    const auto held = client.Post("/?apikey=k", "{}", "application/json");
    EXPECT_FALSE(held);
    // A read error means that the connection stood and the request went out, unlike a failure to
    // connect.
    EXPECT_EQ(held.error(), httplib::Error::Read);

    const auto other =
        httplib::Client(collector.url()).Post("/api/user.jsp", "{}", "application/json");
    ASSERT_TRUE(other) << "another path is answered meanwhile";
    EXPECT_EQ(other->status, 200);
    const auto requests = collector.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The held request comes first, so it was stored when it arrived and not when its exchange
    // ended.
    EXPECT_EQ(requests[0].path, "/");
    EXPECT_EQ(requests[0].query, "apikey=k");
}

TEST(Collector, ServesHttpsThatOnlyItsCertificateVerifies) {
    Collector collector;
    ASSERT_TRUE(collector.url().starts_with("https://127.0.0.1:")) << collector.url();
    // This client verifies as well but is never given the collector's certificate.
    httplib::Client untrusting(collector.url());
    untrusting.enable_server_certificate_verification(true);
    const auto refused = untrusting.Get("/");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error(), httplib::Error::SSLServerVerification);
    // Any response makes the result true, even a 404, so this checks the handshake and not the
    // answer.
    EXPECT_TRUE(TrustingClient(collector)->Get("/"));
    EXPECT_EQ(collector.Requests().size(), 1u) << "the refused handshake sent no request";
}

TEST(Collector, ServesPlainHttpOnRequest) {
    Collector collector({.plainHttp = true});
    ASSERT_TRUE(collector.url().starts_with("http://127.0.0.1:")) << collector.url();
    // The scheme in the address makes httplib use a connection without TLS, so no certificate is
    // set.
    const auto answer = httplib::Client(collector.url()).Post("/", "{}", "application/json");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
}

}  // namespace
