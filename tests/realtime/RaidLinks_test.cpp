// The raid clients against a bare loopback socket that plays their server.
#include <arpa/inet.h>
#include <sys/socket.h>

#include "battle/stage/NStage.h"
#include "net/realtime/NChatTCP.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/wire/BattlePackets.h"
#include "net/realtime/wire/ChatPackets.h"
#include "net/realtime/wire/RaidGamePackets.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"

namespace {

constexpr int kPlayerUID = 5000;

// A listening socket on loopback, and the one link that it accepts.
class RaidServer {
public:
    RaidServer() : m_Listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{AF_INET, 0, {inet_addr("127.0.0.1")}};
        socklen_t size = sizeof address;
        bind(m_Listener.Get(), reinterpret_cast<sockaddr*>(&address), size);
        getsockname(m_Listener.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        listen(m_Listener.Get(), 1);
        m_nPort = ntohs(address.sin_port);
    }

    void Accept(CMyTCP& client) {
        client.SetServerInfo("127.0.0.1", m_nPort);
        client.Init();
        m_Peer = CDescriptor(accept(m_Listener.Get(), nullptr, nullptr));
    }

    // Plain, as a server may send; the client has read it within a few updates.
    template <class Record>
    void Send(CMyTCP& client, const Record& record) {
        send(m_Peer.Get(), &record, sizeof record, 0);
        for (int i = 0; i < 100; ++i) client.Update(0);
    }

    // What the client has sent so far, as records of that kind.
    template <class Record>
    std::vector<Record> Received() {
        std::vector<Record> records;
        Record record;
        while (recv(m_Peer.Get(), &record, sizeof record, MSG_DONTWAIT) == sizeof record) records.push_back(record);
        return records;
    }

private:
    CDescriptor m_Listener;
    CDescriptor m_Peer;
    std::uint16_t m_nPort = 0;
};

// A host change names someone else while the player hosts, or the player.
TEST(RaidLinks, AHostChangeMovesTheBossToTheDeviceNamedEvenBeforeItsMemberIsKnownHere) {
    constexpr int kUnknownUID = 6001;
    struct Case {
        int newHost;
        bool playerHosts;
    };
    for (const Case& change : {Case{kUnknownUID, false}, Case{kPlayerUID, true}}) {
        g_pNMyInfo->m_nUID = kPlayerUID;
        g_pNStage->SetGameMode(eGAME_MODE::Raid);
        g_pNRaidInfo->Clear();
        g_pNRaidInfo->AddRaidPartyInfo({.HeroInfo = {.nUID = kPlayerUID}, .bHost = !change.playerHosts});
        g_pNRaidInfo->m_bHost = !change.playerHosts;
        RaidServer server;
        server.Accept(*g_RaidGameTcp);

        server.Send(*g_RaidGameTcp,
                    AsMessage(RaidGameMessage::ChangeHostAck, stNumberMessage{.nValue = change.newHost}));

        EXPECT_EQ(g_pNRaidInfo->m_bHost, change.playerHosts) << change.newHost;
        EXPECT_EQ(g_pNRaidInfo->m_vecRaidPartyInfo.front().bHost, change.playerHosts) << change.newHost;
        g_RaidGameTcp->DisConnect();
    }
}

// Whatever the member list's result, the player then hears the room's chat.
TEST(RaidLinks, TheMemberListJoinsTheRoomsChatWhateverItsResult) {
    constexpr int kRoomId = 6;
    for (const int result : {1, 0}) {
        g_pNRaidInfo->Clear();
        g_pNRaidInfo->m_nRoomID = kRoomId;
        RaidServer raid;
        RaidServer chat;
        raid.Accept(*g_RaidGameTcp);
        chat.Accept(*g_ChatTcp);

        raid.Send(*g_RaidGameTcp, AsMessage(RaidGameMessage::MapUserListAck, stRaidUserInfo{.nResult = result}));

        const std::vector<stChatNumber> sent = chat.Received<stChatNumber>();
        ASSERT_EQ(sent.size(), 1u) << result;
        EXPECT_EQ(sent[0].header.nType, static_cast<int>(ChatMessage::ChangeRaid)) << result;
        EXPECT_EQ(sent[0].nValue, kRoomId + 1) << result;
        g_RaidGameTcp->DisConnect();
        g_ChatTcp->DisConnect();
    }
}

}  // namespace
