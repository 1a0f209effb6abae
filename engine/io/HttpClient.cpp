/*
 * Runs queued HTTP requests one after another on a worker thread. send puts a job into the queue,
 * work takes the front one through curl, and deliver posts the response to the main thread. A job
 * keeps its place in the queue until its response has been posted, so an empty queue tells
 * waitForTransfers that nothing more is to come. The mutex guards the queue; the pending count
 * needs no lock, as it changes on the main thread only.
 */
#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include "engine/base/MainThread.h"

namespace engine {
namespace {

constexpr long kStallSeconds = 60;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr const char* kProtocols = "http,https";

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// curl hands over the body piece by piece; returning any other count than it offered would abort
// the transfer.
std::size_t AppendToBody(const char* bytes, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

HeaderList MakeHeaders(const HttpRequest& request) {
    // Without this line a long body would wait for the server's permission.
    HeaderList list(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    for (const std::string& header : request.headers) curl_slist_append(list.get(), header.c_str());
    return list;
}

// curl keeps plain pointers to the posted body and to response.body, so the response must neither
// move nor die before the transfer ends.
void Configure(CURL* curl, HttpResponse& response, std::chrono::seconds connectTimeout) {
    const HttpRequest& request = response.request;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout.count()));
    // Gives up after 60 seconds below one byte a second; a slow transfer that keeps moving has no
    // time limit.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // curl silently repeats a request whose reused connection dies; whether to repeat one is the sender's decision.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    } else {
        // Only a GET follows redirects; a redirected POST comes back with its 3xx status and does
        // not succeed.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    }
}

}  // namespace

// curl's multi interface, used for one transfer at a time because it can be woken from another thread.
class HttpClient::Connections {
public:
    Connections() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl_multi_init();
    }
    ~Connections() {
        curl_multi_cleanup(m_Multi);
        curl_global_cleanup();
    }

    HttpResponse perform(Job job, const std::stop_token& stop) {
        HttpResponse response{std::move(job.request)};
        const Transfer transfer(curl_easy_init(), curl_easy_cleanup);
        const HeaderList headers = MakeHeaders(response.request);
        Configure(transfer.get(), response, job.connectTimeout);
        curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());

        const CURLcode result = run(transfer.get(), stop);

        long status = 0;
        curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
        response.statusCode = static_cast<int>(status);
        // A 204 counts, as 204 / 100 is 2; a 200 whose body broke off does not, as the result is
        // then an error.
        response.succeeded = result == CURLE_OK && status / 100 == 2;
        if (result != CURLE_OK) response.error = curl_easy_strerror(result);
        return response;
    }

private:
    CURLcode run(CURL* transfer, const std::stop_token& stop) {
        // Cuts the poll below short; otherwise a stop could go unnoticed for up to a second.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(m_Multi); });
        curl_multi_add_handle(m_Multi, transfer);
        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(m_Multi, &running) == CURLM_OK && running > 0) {
            curl_multi_poll(m_Multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
        int remaining = 0;
        const CURLMsg* done = curl_multi_info_read(m_Multi, &remaining);
        // A stop can leave the loop before curl has a message, which then counts as aborted. The
        // result is copied because the message does not survive the removal of the handle.
        const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(m_Multi, transfer);
        return result;
    }

    CURLM* m_Multi;
};

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

// The worker is the last member: it starts when all it uses exists, and on destruction it is
// stopped and joined before the queue and the connections go.
HttpClient::HttpClient()
    : m_Connections(std::make_unique<Connections>()), m_Worker([this](const std::stop_token& stop) { work(stop); }) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
    ++*m_Pending;
    const std::lock_guard lock(m_Mutex);
    m_Jobs.push_back({std::move(request), m_ConnectTimeout});
    m_JobsChanged.notify_all();
}

void HttpClient::waitForTransfers() {
    std::unique_lock lock(m_Mutex);
    m_JobsChanged.wait(lock, [this] { return m_Jobs.empty(); });
}

void HttpClient::work(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    // The wait also returns true when a stop comes while jobs are queued, hence the second test.
    while (m_JobsChanged.wait(lock, stop, [this] { return !m_Jobs.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(m_Jobs.front());
        lock.unlock();
        deliver(m_Connections->perform(std::move(job), stop));
        lock.lock();
        m_Jobs.pop_front();
        m_JobsChanged.notify_all();
    }
}

void HttpClient::deliver(HttpResponse response) {
    RunOnMainThread([pendingCount = std::weak_ptr(m_Pending), response = std::move(response)] {
        const auto pending = pendingCount.lock();
        if (!pending) return;
        // Counted down before the callback, which may itself read the count or send again.
        --*pending;
        if (response.request.onResponse) response.request.onResponse(response);
    });
}

}  // namespace engine
