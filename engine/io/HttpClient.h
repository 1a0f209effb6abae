// HTTP transfers, one at a time on a worker thread. Responses reach the main thread in the order of their requests.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct HttpResponse;

// A plain value: to repeat a request byte for byte, send it again.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    // Whole lines, such as "Accept: text/plain".
    std::vector<std::string> headers;
    // Any bytes.
    std::string body;
    // These two are the sender's own and are only handed back.
    std::string tag;
    bool waitFlag = false;
    std::function<void(const HttpResponse&)> onResponse;
};

struct HttpResponse {
    HttpRequest request;
    // The whole body arrived, with a status of 2xx.
    bool succeeded = false;
    // 0 when no server answered.
    int statusCode = 0;
    std::string body;
    std::string error;
};

// Used on the main thread only.
class HttpClient {
public:
    static HttpClient& instance();

    HttpClient();
    // Abandons the transfer in flight; no response is delivered afterwards.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setConnectTimeout(std::chrono::seconds timeout) { m_ConnectTimeout = timeout; }
    std::chrono::seconds connectTimeout() const { return m_ConnectTimeout; }

    // Only http and https addresses are fetched. The response comes in a later frame, never inside this call.
    void send(HttpRequest request);

    // Requests whose response has not been delivered yet.
    std::size_t pendingCount() const { return *m_Pending; }
    // Blocks until every transfer has ended, so that the next frame delivers all responses. A manual clock uses this
    // to keep the network from deciding in which frame things happen.
    void waitForTransfers();

private:
    class Connections;
    struct Job {
        HttpRequest request;
        std::chrono::seconds connectTimeout;
    };

    void work(const std::stop_token& stop);
    void deliver(HttpResponse response);

    std::chrono::seconds m_ConnectTimeout{30};
    // Shared, so that a queued delivery can tell that its client is gone.
    std::shared_ptr<std::size_t> m_Pending = std::make_shared<std::size_t>(0);
    std::unique_ptr<Connections> m_Connections;

    std::mutex m_Mutex;
    std::condition_variable_any m_JobsChanged;
    // The job in flight stays at the front until it has ended.
    std::deque<Job> m_Jobs;
    std::jthread m_Worker;
};

}  // namespace engine
