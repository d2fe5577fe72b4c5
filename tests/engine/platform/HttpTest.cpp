/*
 * Runs the HTTP client and the remote configuration against a server on the same machine whose
 * pages misbehave on purpose. Network owns the server and the state that its handlers share with
 * the test; Serve changes the page, and FetchConfig plays one run of the game with a cache that
 * lasts between runs. Await brings a request to its end, whereas the tests of hanging requests
 * keep the handle and look at it themselves.
 */
#include "engine/platform/desktop/CurlHttp.h"
#include "engine/platform/desktop/HttpRemoteConfig.h"
#include "tests/support/Await.h"
#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Network : public testing::Test {
protected:
    using In = const httplib::Request&;
    using Out = httplib::Response&;

    Network() {
        httplib::Server& server = loopback.server;
        server.Get("/page", [this](In in, Out out) {
            // Handlers run on the server's threads while the test changes page and reads query,
            // hence the lock.
            const std::scoped_lock lock(mutex);
            query = in.params;
            out.set_content(page, "text/plain");
        });
        server.Get("/moved", [](In in, Out out) { out.set_redirect(in.get_param_value("to")); });
        server.Get("/loop", [](In, Out out) { out.set_redirect("/loop"); });
        // Holds each request until the fixture ends. The counter tells a test that its requests
        // have really arrived, not just been asked for.
        server.Get("/slow", [this](In, Out) {
            ++stalled;
            while (!over) std::this_thread::sleep_for(5ms);
        });
        // Chunked sending announces no length, so the client can notice the excess only while the
        // data comes in.
        server.Get("/endless", [](In, Out out) {
            out.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(4096, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // Announces 1000 bytes, sends 4 and breaks off.
        server.Get("/cut", [](In, Out out) {
            out.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        loopback.Start();
    }

    // Releases the handlers that wait in /slow. This runs before the members are destroyed, so the
    // server is not shut down with handlers still looping.
    ~Network() override { over = true; }

    void Serve(std::string text) {
        const std::scoped_lock lock(mutex);
        page = std::move(text);
    }

    /// One run of the game: its fetch's origin and the value that it then has for "hint".
    std::pair<ConfigOrigin, std::string> FetchConfig(const std::string& address) {
        // The configuration receives the text kept so far and a function that stores a new one, so
        // a later call sees what an earlier run saved, just as after a restart.
        HttpRemoteConfig config(address, std::make_unique<CurlHttp>(),
                                {cache, [this](std::string text) { cache = std::move(text); }});
        config.Initialize("production");
        const auto request = config.Fetch({}, {{"store", "a&b"}});
        EXPECT_EQ(config.GetString("hint"), "") << "there are no values before the fetch ends";
        const ConfigOrigin origin = Await(config, request);
        return {origin, config.GetString("hint", "none")};
    }

    std::mutex mutex;
    std::string page;
    httplib::Params query;
    std::string cache;
    std::atomic<int> stalled = 0;
    std::atomic<bool> over = false;
    // Declared last and so destroyed first, while the members that its handlers use still exist.
    LoopbackServer loopback;
};

TEST_F(Network, FetchesBytesThroughARedirectWhileAnotherRequestHangs) {
    // The explicit length keeps the zero byte, which would otherwise end the string after one
    // byte.
    const std::string bytes("\x89\0\xFF", 3);
    Serve(bytes);
    CurlHttp http;
    const auto hanging = http.Get(loopback.Address("/slow"));
    const HttpResponse response = Await(http, http.Get(loopback.Address("/moved?to=/page")));
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, bytes);
    EXPECT_FALSE(hanging->IsDone());
}

TEST_F(Network, EveryBadAnswerEndsInAnErrorWithoutABody) {
    // Cases without limits use the defaults; only the timeout is shortened, to keep the test
    // quick. The last four never get as far as a page: a forbidden protocol, after a redirect or
    // directly, a port where nothing should listen, and no address.
    const struct {
        std::string address;
        const char* error;
        HttpLimits limits;
    } cases[] = {
        {loopback.Address("/absent"), "404"},
        {loopback.Address("/slow"), "Timeout", {.seconds = 0.1f}},
        {loopback.Address("/endless"), "too large"},
        {loopback.Address("/cut"), "partial"},
        {loopback.Address("/loop"), "redirects"},
        {loopback.Address("/moved?to=file:///etc/passwd"), "protocol"},
        {"file:///etc/passwd", "protocol"},
        {"http://127.0.0.1:1/", "connect"},
        {"", "URL"},
    };
    CurlHttp http;
    for (const auto& [address, error, limits] : cases) {
        const HttpResponse response = Await(http, http.Get(address, limits));
        EXPECT_THAT(response.error, HasSubstr(error)) << address;
        // Some of these answers had delivered data before they failed, four bytes in the case of
        // /cut, and none of it may be passed on.
        EXPECT_EQ(response.body, "") << address;
    }
}

TEST_F(Network, ASilentServerDelaysNeitherAFrameNorTheQuit) {
    auto http = std::make_unique<CurlHttp>();
    auto dropped = http->Get(loopback.Address("/slow"));
    const auto kept = http->Get(loopback.Address("/slow"));
    while (stalled < 2) std::this_thread::sleep_for(1ms);

    const auto start = std::chrono::steady_clock::now();
    // One request is given up by its owner, the other is still wanted when the client is
    // destroyed; neither may wait for the server. The time measured covers both, and kept outlives
    // the client.
    dropped.reset();
    http->Pump();
    http.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
}

TEST_F(Network, RemoteConfigurationFallsBackOnTheLastGoodAnswer) {
    const std::string address = loopback.Address("/page?game=7");
    using Result = std::pair<ConfigOrigin, std::string>;
    // The page is still empty, which is no valid configuration, and no earlier run has left
    // anything in the cache.
    EXPECT_EQ(FetchConfig(address), Result(ConfigOrigin::Default, "none"));

    Serve(R"({"hint": 12})");
    EXPECT_EQ(FetchConfig(address), Result(ConfigOrigin::Remote, "12"));
    // The address already has a query, so the further parameters are added to it, and the
    // ampersand in the store's name arrives as part of the value.
    EXPECT_EQ(query, (httplib::Params{{"game", "7"}, {"environment", "production"}, {"store", "a&b"}}));

    // The second text is valid JSON but no object. Neither may overwrite the cached answer.
    for (const char* rubbish : {"<html>", "[1]"}) {
        Serve(rubbish);
        EXPECT_EQ(FetchConfig(address), Result(ConfigOrigin::Cached, "12"));
    }
    loopback.Stop();
    EXPECT_EQ(FetchConfig(address), Result(ConfigOrigin::Cached, "12"));
    // Without an address even the filled cache is left aside and the defaults hold.
    EXPECT_EQ(FetchConfig(""), Result(ConfigOrigin::Default, "none"));
}

} // namespace
} // namespace engine
