// The stand-in for the web game server, the patch server and the photo hosts, on one loopback port. It serves from the
// moment it is built. Every member may be called from any thread that does not hold the realm's lock.
#pragma once

#include <json/value.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/enums/enWEBProtocol.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "sandbox/server/web/Edges.h"
#include "sandbox/server/web/Routes.h"

namespace httplib {
class Server;
}

namespace server {

class WebServer {
public:
    static constexpr int kAnyFreePort = 0;

    struct Request {
        JsonView View() const { return JsonView(members); }

        enWEBProtocol id;
        Json::Value members;
        // As it came over the wire.
        std::string body;
    };

    // Throws std::runtime_error when the port is taken.
    explicit WebServer(Realm& realm, int port = kAnyFreePort);
    ~WebServer();

    // "127.0.0.1:port", as the build settings name a web host.
    const std::string& Host() const { return m_Host; }

    // Serves `contents` to a GET of `path`, which begins with "/". Returns the URL.
    std::string Publish(const std::string& path, std::string contents);
    // Lists and serves an archive of a resource version, which becomes the announced one if it is the newest. The same
    // version and name again only replaces the contents.
    void PublishPatch(int version, const std::string& name, const std::string& archive);

    // ---- For tests ----

    // Keeps every request from now on, oldest first, and every path fetched.
    void StartRecording();
    std::vector<Request> Requests() const;
    std::vector<std::string> Downloads() const;
    void ClearRequests();

    // Each of these is for one request with that id, and they queue up. The request then changes nothing in the realm.
    void ReplaceReply(enWEBProtocol id, const JsonBuilder& result);
    void ReplyWithError(enWEBProtocol id, enWEBProtocol error);
    void ReplaceBody(enWEBProtocol id, std::string body);
    // The transfer fails.
    void Drop(enWEBProtocol id);
    // From now on every transfer that nothing was planned for, downloads too, fails with a chance of one in
    // `oneIn`, by dice of that seed. 0 stops it. Returns how many have failed so far.
    void DropAtRandom(int oneIn, std::uint32_t seed);
    int DroppedCount() const;
    // From now on every reply that nothing was planned for has its numbers, names and lists at their limits, by a
    // rotation that starts at `seed` (Edges.h); with `oneIn` above 1, only every so many of them. Nothing stops it.
    // The realm also runs the events and the bonus that other plays leave out, so that their rows meet the edges.
    void AnswerAtTheEdges(std::uint32_t seed, int oneIn = 1);
    // The next reply to a request with that id, while answering at the edges, is as the server holds it. They queue up.
    void AnswerSoundly(enWEBProtocol id);

private:
    // Nothing for a transfer that is to fail.
    using Body = std::optional<std::string>;

    Body Answer(const std::string& requestBody);
    Body Download(const std::string& path);
    void Plan(enWEBProtocol id, Body body);
    // Under the mutex.
    bool RollForDrop();

    Realm& m_Realm;
    const Routes m_Routes;
    const std::string m_ScrambleKey;
    std::string m_Host;

    mutable std::mutex m_Mutex;
    std::map<std::string, std::string> m_Files;
    bool m_Recording = false;
    std::vector<Request> m_Requests;
    std::vector<std::string> m_Downloads;
    std::map<enWEBProtocol, std::deque<Body>> m_Planned;
    int m_DropOneIn = 0;
    std::mt19937 m_DropDice;
    int m_Dropped = 0;
    std::unique_ptr<Edges> m_Edges;
    std::map<enWEBProtocol, int> m_Sound;

    std::unique_ptr<httplib::Server> m_Http;
    std::jthread m_Listener;
};

}  // namespace server
