/*
 * Runs an HTTP server on loopback that takes POSTs to one page as game requests and serves GETs
 * from a map of published files. A game request is decoded, recorded if asked, checked against
 * planned replies and the random drop, and only then handed to the routes; the reply may still be
 * rewritten at the edges before it is encoded. m_Mutex guards the server's own state and the
 * realm's lock guards the game's. No function here takes one while it holds the other, which rules
 * out a deadlock between them.
 */
#include "sandbox/server/web/WebServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/BuildSettings.h"
#include "sandbox/server/model/RunningEvents.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Wire.h"

namespace server {
namespace {

enum HttpStatus { kNotFound = 404, kUnavailable = 503 };
constexpr int kWorkerCount = 3;

// An empty string is still a successful reply; only a missing body gives the failure status.
void Respond(httplib::Response& response, const std::optional<std::string>& body, HttpStatus failure) {
    if (body) {
        response.set_content(*body, "application/octet-stream");
    } else {
        response.status = failure;
    }
}

std::string Encode(const Routes::Reply& reply) {
    return EncodeReply(reply.id, ToText(reply.result.Object()));
}

// The library's own choice would let two servers share a port, and split the players between them.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

WebServer::WebServer(Realm& realm, int port)
    : m_Realm(realm),
      m_Routes(MakeRoutes()),
      m_ScrambleKey(GetBuildSettings().webScrambleKey),
      m_Http(std::make_unique<httplib::Server>()) {
    // The library expects a raw pointer that it then owns, hence the release. Several workers mean
    // that requests overlap, so the handlers must lock what they share.
    m_Http->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkerCount).release(); };
    m_Http->set_socket_options(ReuseAddressOnly);
    m_Http->set_tcp_nodelay(true);
    // Read by hand: the library would take the body for a form, and limit its size.
    m_Http->Post("/WarMain.aspx",
                 [this](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& read) {
                     std::string body;
                     read([&](const char* data, std::size_t size) {
                         body.append(data, size);
                         return true;
                     });
                     Respond(response, Answer(body), kUnavailable);
                 });
    m_Http->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Respond(response, Download(request.path), kNotFound);
    });

    // Both ways of binding end in the port or -1: bind_to_any_port returns the port itself, while
    // bind_to_port only tells whether it worked.
    const int bound = port == kAnyFreePort                    ? m_Http->bind_to_any_port(kLoopback)
                      : m_Http->bind_to_port(kLoopback, port) ? port
                                                              : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    m_Host = fmt::format("{}:{}", kLoopback, bound);
    {
        // Done before the listener starts, so that the first request already finds the port in the
        // realm.
        const auto lock = m_Realm.Lock();
        m_Realm.webPort = bound;
    }

    // listen_after_bind blocks until the server is stopped, so it needs a thread of its own.
    m_Listener = std::jthread([this] { m_Http->listen_after_bind(); });
    // A server that does not run yet cannot be stopped.
    while (!m_Http->is_running()) std::this_thread::yield();
}

// Stopping makes listen_after_bind return. m_Listener is declared last and so destroyed first,
// which joins the thread while the members it uses still exist.
WebServer::~WebServer() {
    m_Http->stop();
}

WebServer::Body WebServer::Answer(const std::string& requestBody) {
    const std::optional<Json::Value> members = DecodeRequest(requestBody, m_ScrambleKey);
    if (!members) return Encode(ErrorReply(enWEBProtocol::ParsingError, {}));
    const JsonView request(*members);
    const auto id = request.Enum<enWEBProtocol>("protocol");

    {
        const std::scoped_lock lock(m_Mutex);
        // Recorded before a planned reply or a drop can end the request, so that those requests
        // are listed too.
        if (m_Recording) m_Requests.push_back({id, *members, requestBody});
        // The oldest plan is used up first. A planned body may itself be missing, which fails the
        // transfer without counting in m_Dropped.
        if (const auto planned = m_Planned.find(id); planned != m_Planned.end() && !planned->second.empty()) {
            Body body = std::move(planned->second.front());
            planned->second.pop_front();
            return body;
        }
        // Rolled before the routes run, so that a dropped request has changed nothing in the
        // realm.
        if (RollForDrop()) return std::nullopt;
    }

    Routes::Reply reply = [&] {
        const auto lock = m_Realm.Lock();
        return m_Routes.Answer(m_Realm, id, request);
    }();
    {
        const std::scoped_lock lock(m_Mutex);
        // Counted by the id of the request, whereas Rewrite gets the id of the reply, which
        // differs when the routes answer with an error. The count goes down even if no edges are
        // set.
        if (auto sound = m_Sound.find(id); sound != m_Sound.end() && sound->second > 0) {
            --sound->second;
        } else if (m_Edges) {
            m_Edges->Rewrite(reply.id, reply.result.Object());
        }
    }
    return Encode(reply);
}

WebServer::Body WebServer::Download(const std::string& path) {
    const std::scoped_lock lock(m_Mutex);
    if (m_Recording) m_Downloads.push_back(path);
    // Rolled before the lookup, so a path that was never published can count as dropped. Either
    // way the client sees a 404.
    if (RollForDrop()) return std::nullopt;
    const auto file = m_Files.find(path);
    return file == m_Files.end() ? Body() : file->second;
}

std::string WebServer::Publish(const std::string& path, std::string contents) {
    const std::scoped_lock lock(m_Mutex);
    m_Files[path] = std::move(contents);
    return "http://" + m_Host + path;
}

void WebServer::PublishPatch(int version, const std::string& name, const std::string& archive) {
    // Version 7 of a.zip is served as /patch/ZEPO_AND_REAL/patch_7/a.zip and likewise under the
    // other folder. Both are in place before the realm lists the archive, so whoever reads of it
    // there can fetch it.
    for (const char* folder : {"ZEPO_AND_REAL", "ZEPO_AND_TEST"}) {
        Publish(fmt::format("{}/{}/patch_{}/{}", kPatchPath, folder, version, name), archive);
    }

    const auto lock = m_Realm.Lock();
    // Publishing version 5 after 7 leaves 7 announced.
    m_Realm.resourceVersion = std::max(m_Realm.resourceVersion, version);
    const auto isSame = [&](const Realm::PatchArchive& listed) {
        return listed.version == version && listed.name == name;
    };
    if (std::ranges::none_of(m_Realm.patchArchives, isSame)) m_Realm.patchArchives.push_back({version, name});
}

void WebServer::StartRecording() {
    const std::scoped_lock lock(m_Mutex);
    m_Recording = true;
}

std::vector<WebServer::Request> WebServer::Requests() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Requests;
}

std::vector<std::string> WebServer::Downloads() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Downloads;
}

void WebServer::ClearRequests() {
    const std::scoped_lock lock(m_Mutex);
    m_Requests.clear();
    m_Downloads.clear();
}

void WebServer::ReplaceReply(enWEBProtocol id, const JsonBuilder& result) {
    Plan(id, Encode({id, result}));
}

void WebServer::ReplyWithError(enWEBProtocol id, enWEBProtocol error) {
    Plan(id, Encode(ErrorReply(error, id)));
}

void WebServer::ReplaceBody(enWEBProtocol id, std::string body) {
    Plan(id, std::move(body));
}

void WebServer::Drop(enWEBProtocol id) {
    Plan(id, std::nullopt);
}

void WebServer::DropAtRandom(int oneIn, std::uint32_t seed) {
    const std::scoped_lock lock(m_Mutex);
    m_DropOneIn = oneIn;
    m_DropDice.seed(seed);
}

int WebServer::DroppedCount() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Dropped;
}

void WebServer::AnswerAtTheEdges(std::uint32_t seed, int oneIn) {
    {
        const std::scoped_lock lock(m_Mutex);
        // A second call starts a new rotation and forgets the turns of the one before.
        m_Edges = std::make_unique<Edges>(seed, oneIn);
    }
    // The rows that only these answers hold, so that their fields meet the edges too.
    const auto lock = m_Realm.Lock();
    auto& events = m_Realm.Part<RunningEvents>();
    events.cityPieces = true;
    events.allBonuses = true;
    events.bonusForEveryone = true;
}

void WebServer::AnswerSoundly(enWEBProtocol id) {
    const std::scoped_lock lock(m_Mutex);
    ++m_Sound[id];
}

bool WebServer::RollForDrop() {
    // With 0 the dice are not touched; with 1 every roll is a 1 and everything drops. The same
    // seed repeats the same rolls, but which transfer gets which roll depends on their order of
    // arrival.
    if (m_DropOneIn <= 0 || std::uniform_int_distribution(1, m_DropOneIn)(m_DropDice) != 1) return false;
    ++m_Dropped;
    return true;
}

void WebServer::Plan(enWEBProtocol id, Body body) {
    const std::scoped_lock lock(m_Mutex);
    m_Planned[id].push_back(std::move(body));
}

}  // namespace server
