/*
 * Runs HttpClient against a real server on a free local port, which the fixture starts on its own
 * thread and stops again. Transfers finish in the background, but their callbacks wait until the
 * test drains the main thread's calls, and then fill m_Responses. The tests therefore send, wait,
 * drain and only then look at the results.
 */
#include "engine/io/HttpClient.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/base/MainThread.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using namespace std::string_literals;

class Http : public testing::Test {
protected:
    Http() {
        m_Server.Post("/echo", [](const auto& request, auto& reply) { reply.set_content(request.body, "x/y"); });
        m_Server.Get("/stall", [this](const auto&, auto&) {
            m_Stalled.set_value();
            m_Released.get_future().wait();
        });
        m_Host = "http://127.0.0.1:" + std::to_string(m_Server.bind_to_any_port("127.0.0.1"));
        m_Listener = std::jthread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    ~Http() override {
        // The stalled handler has to be let go first, or the listening thread could not finish and
        // its join would hang.
        m_Released.set_value();
        m_Server.stop();
    }

    HttpRequest Get(std::string url) {
        return {.url = std::move(url), .onResponse = [this](const auto& response) { m_Responses.push_back(response); }};
    }

    httplib::Server m_Server;
    std::promise<void> m_Stalled;
    std::promise<void> m_Released;
    std::string m_Host;
    std::vector<HttpResponse> m_Responses;
    // Declared last so that it is destroyed first: the thread is joined while the server it runs
    // still exists.
    std::jthread m_Listener;
};

TEST_F(Http, ResponsesArriveInOrderOnTheMainThreadAndARequestCanBeRepeated) {
    const test::TempDir folder;
    HttpClient client;
    HttpRequest post = Get(m_Host + "/echo");
    post.method = HttpRequest::Method::Post;
    // The s suffix keeps the zero byte, so the body has four bytes instead of ending after the
    // first.
    post.body = "a\0+\xff"s;
    post.tag = "first";
    post.waitFlag = true;

    client.send(post);
    client.send(Get(m_Host + "/absent"));
    client.send(Get("file://" + folder.Write("secret", "text").string()));
    client.waitForTransfers();
    EXPECT_TRUE(m_Responses.empty());
    DrainMainThreadCalls();

    ASSERT_EQ(m_Responses.size(), 3u);
    EXPECT_TRUE(m_Responses[0].succeeded);
    EXPECT_FALSE(m_Responses[1].succeeded);
    EXPECT_EQ(m_Responses[1].statusCode, 404);
    EXPECT_FALSE(m_Responses[2].succeeded);
    EXPECT_EQ(m_Responses[2].body, "");

    // A response carries its whole request, callback included, so sending that again adds a fourth
    // response.
    client.send(m_Responses[0].request);
    client.waitForTransfers();
    DrainMainThreadCalls();
    EXPECT_EQ(m_Responses.back().body, post.body);
    EXPECT_EQ(m_Responses.back().request.tag, "first");
    EXPECT_TRUE(m_Responses.back().request.waitFlag);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(Http, ATransferInFlightDoesNotHoldUpTheEnd) {
    {
        HttpClient client;
        client.send(Get(m_Host + "/stall"));
        // Waits until the server is inside the handler, so that the client is destroyed in the
        // middle of a transfer.
        m_Stalled.get_future().wait();
    }
    DrainMainThreadCalls();
    EXPECT_TRUE(m_Responses.empty());
}

}  // namespace
}  // namespace engine
