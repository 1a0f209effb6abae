// All the stand-in servers of one realm, running from the moment this is built.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>

#include "sandbox/server/model/Realm.h"
#include "sandbox/server/realtime/ChatServer.h"
#include "sandbox/server/realtime/FieldServer.h"
#include "sandbox/server/realtime/LinkServer.h"
#include "sandbox/server/realtime/RaidBattleServer.h"
#include "sandbox/server/realtime/RaidLobbyServer.h"
#include "sandbox/server/web/WebServer.h"

namespace server {

class StandIns {
public:
    // Throws std::runtime_error when a chart is missing or the port is taken.
    explicit StandIns(const std::filesystem::path& resourceDir, Preset preset = Preset::New,
                      int webPort = WebServer::kAnyFreePort);
    ~StandIns();

    // Makes these the servers of the game in this process, in every region. Call it before the game launches.
    void ServeThisProcess() const;

    // Runs `action` on the locked realm, and returns what it returns.
    template <class Action>
    auto WithRealm(Action action) {
        const auto lock = m_Realm.Lock();
        return action(m_Realm);
    }

    WebServer& Web() { return m_Web; }
    LinkServer& Chat() { return m_Chat; }
    LinkServer& Field() { return m_Field; }
    // While set, the field server leaves a request for the result unanswered, as one that is about to fail would.
    void HoldFieldResults(bool hold) { m_HoldFieldResults->store(hold); }
    LinkServer& RaidLobby() { return m_RaidLobby; }
    LinkServer& RaidBattle() { return m_RaidBattle; }
    // The four real-time servers send their packets and datagrams at their limits from now on (PacketEdges.h).
    void RealTimeAtTheEdges(std::uint32_t seed) {
        m_Chat.AnswerAtTheEdges(ChatEdges(), seed);
        m_Field.AnswerAtTheEdges(FieldEdges(), seed);
        m_RaidLobby.AnswerAtTheEdges(RaidLobbyEdges(), seed);
        m_RaidBattle.AnswerAtTheEdges(RaidBattleEdges(), seed);
    }

private:
    Realm m_Realm;
    WebServer m_Web;
    LinkServer m_Chat{std::make_unique<ChatServer>()};
    std::shared_ptr<std::atomic<bool>> m_HoldFieldResults = std::make_shared<std::atomic<bool>>(false);
    LinkServer m_Field{std::make_unique<FieldServer>(m_HoldFieldResults)};
    std::shared_ptr<RaidHall> m_RaidHall = std::make_shared<RaidHall>();
    LinkServer m_RaidBattle{std::make_unique<RaidBattleServer>(m_RaidHall)};
    LinkServer m_RaidLobby{std::make_unique<RaidLobbyServer>(m_RaidHall, m_RaidBattle.Port())};
};

}  // namespace server
