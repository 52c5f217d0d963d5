// The engine's HTTP client against a small server in this process.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/net/http_client.h"
#include "platform/os/device.h"

namespace {

using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpRequestSpec;
using platform::HttpResult;

// At 4,194,304 bytes this is four times the client's default limit of 1,048,576, so /big overruns
// that as well as the 64 KiB limit used below.
constexpr size_t kBigBytes = 4 * 1024 * 1024;

// A time-out of 0 means none. The method keeps the spec's default, which the offline test sees
// recorded as GET.
HttpRequestSpec Get(std::string url, double timeoutSeconds = 0) {
    HttpRequestSpec spec;
    spec.url = std::move(url);
    spec.timeoutSeconds = timeoutSeconds;
    return spec;
}

// The server runs on its own thread, while the client moves forward only when the test thread
// calls Poll, as Finish does.
class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("Page not found", "text/plain");
        });
        // The handler copies the request on the server's thread before it answers. A test may read
        // the copy once Finish has returned, because the answer can only arrive after that.
        server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            seen = req;
            res.set_content("got " + req.body, "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kBigBytes, 'x'), "text/plain");
        });
        server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            // Chunks until the client goes away; only a limit on the client's side ends it.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(4096, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // The 1.5 s delay outlasts the 0.3 s time-out and keeps the abandoned request unanswered
        // while its test counts what is in flight.
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        // Binding comes before the thread starts, so Url() has its port from here on. The system
        // picks a free port, so test runs side by side do not collide.
        port = server.bind_to_any_port("127.0.0.1");
        // The constructor then waits until the server reports that it is running, so no test sends
        // to it, or stops it, too early.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The offline flag is shared by the whole process, so it is cleared even if a test ended while
    // it was set. stop() has to come before join(): it makes listen_after_bind return, and a
    // std::thread destroyed while still joinable would end the process.
    ~HttpClientTest() override {
        platform::Device::SetOffline(false);
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    /// Polls until the request is done, as frames would.
    void Finish(const HttpRequest& request) {
        // The deadline turns a request that never finishes into a failure instead of a hang. A
        // failed ASSERT here leaves only Finish; the calling test goes on.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.isDone() && std::chrono::steady_clock::now() < give_up) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(request.isDone());
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    httplib::Request seen;
    HttpClient client;
};

// Both requests are sent before either is awaited, so they are in flight together and must not mix
// up their answers.
TEST_F(HttpClientTest, AnAnswerAndAnHttpErrorCarryTheirStatusAndBody) {
    auto ok = client.Send(Get(Url("/hello")));
    auto missing = client.Send(Get(Url("/missing")));
    Finish(*ok);
    Finish(*missing);
    EXPECT_EQ(ok->result(), HttpResult::Success);
    EXPECT_EQ(ok->responseCode(), 200);
    EXPECT_EQ(ok->text(), "hello");
    EXPECT_EQ(missing->result(), HttpResult::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);
    // For an HTTP error the text is the status line, and the server's body is still kept beside
    // it.
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing->text(), "Page not found");
    EXPECT_EQ(client.InFlight(), 0u);
}

// The limit is inclusive: the five bytes of "hello" pass with a limit of 5 and fail with a limit
// of 4.
TEST_F(HttpClientTest, ABodyPastItsLimitStopsTheTransferAndFailsTheRequest) {
    const struct {
        const char* path;
        size_t limit;
        HttpResult result;
    } cases[] = {
        {"/hello", 5, HttpResult::Success},
        {"/hello", 4, HttpResult::ConnectionError},
        {"/big", 64 * 1024, HttpResult::ConnectionError},
        // Without a time-out: the limit alone ends a body that never ends.
        {"/endless", 64 * 1024, HttpResult::ConnectionError},
    };
    for (const auto& sample : cases) {
        HttpRequestSpec spec = Get(Url(sample.path));
        spec.maxBodyBytes = sample.limit;
        auto request = client.Send(spec);
        Finish(*request);
        EXPECT_EQ(request->result(), sample.result) << sample.path << " " << sample.limit;
        // This holds for the failed requests too: whatever part of the body they kept stays within
        // the limit.
        EXPECT_LE(request->text().size(), sample.limit) << sample.path;
        if (sample.result == HttpResult::Success) continue;
        EXPECT_EQ(request->error(),
                  "answer larger than " + std::to_string(sample.limit) + " bytes");
    }
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, TheDefaultLimitTakesAMegabyteAndNoMore) {
    auto request = client.Send(Get(Url("/big")));
    Finish(*request);
    EXPECT_EQ(request->error(), "answer larger than 1048576 bytes");
    EXPECT_LE(request->text().size(), HttpRequestSpec::kDefaultMaxBodyBytes);
}

TEST_F(HttpClientTest, APostSendsItsHeadersAndAChunkedBody) {
    HttpRequestSpec spec = Get(Url("/echo"));
    spec.method = "POST";
    spec.headers = {{"Content-Type", "application/json"}, {"access-key", "k"}};
    spec.body = R"({"a":"é"})";
    spec.chunked = true;
    auto request = client.Send(spec);
    Finish(*request);
    EXPECT_EQ(request->text(), R"(got {"a":"é"})");
    // The header proves that the body travelled in chunks; the server joins them again, so the
    // echoed text above is whole.
    EXPECT_EQ(seen.get_header_value("Transfer-Encoding"), "chunked");
    EXPECT_EQ(seen.get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(seen.get_header_value("access-key"), "k");
    // libcurl can add "Expect: 100-continue" to a POST by itself and then wait for the server's
    // go-ahead; the client must not send it.
    EXPECT_FALSE(seen.has_header("Expect"));
}

TEST_F(HttpClientTest, OfflineAndEmptyAddressesFailAtOnceWithoutASocket) {
    platform::Device::SetOffline(true);
    auto offline = client.Send(Get(Url("/hello")));
    // The flag is back before anything is polled, so the failure below must have been decided
    // inside Send.
    platform::Device::SetOffline(false);
    auto empty = client.Send(Get(""));
    for (const auto& request : {offline, empty}) {
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), HttpResult::ConnectionError);
        EXPECT_FALSE(request->error().empty());
    }
    EXPECT_EQ(client.InFlight(), 0u);
    // The list records requests in the order they were sent, failed ones included, and taking it
    // empties it.
    const auto started = client.TakeStarted();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].method, "GET");
    EXPECT_EQ(started[0].url, Url("/hello"));
    EXPECT_TRUE(client.TakeStarted().empty());
}

TEST_F(HttpClientTest, AnOptionCurlRefusesFailsTheRequestWholeAndNamesTheOption) {
    // curl refuses strings longer than 8 MB: the address is never sent, not even in part.
    auto request = client.Send(Get(Url("/hello?q=" + std::string(9'000'000, 'a'))));
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_NE(request->error().find("Cannot set up the request: CURLOPT_URL: "), std::string::npos)
        << request->error();
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, ATimeOutIsAConnectionErrorAfterItsWallClockSeconds) {
    const auto start = std::chrono::steady_clock::now();
    auto request = client.Send(Get(Url("/slow"), 0.3));
    Finish(*request);
    // Only the lower bound is checked, so a slow machine cannot fail the test.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
}

TEST_F(HttpClientTest, ARequestNobodyHoldsIsAbandoned) {
    // The returned handle is dropped at once. The request still counts as in flight until the next
    // Poll notices that nobody holds it.
    client.Send(Get(Url("/slow")));
    EXPECT_EQ(client.InFlight(), 1u);
    client.Poll();
    EXPECT_EQ(client.InFlight(), 0u);
}

}  // namespace
