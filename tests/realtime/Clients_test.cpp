// The chat and field clients in the running game, against their stand-ins, with a second player scripted by the test.
#include <arpa/inet.h>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/BuildSettings.h"
#include "core/NIndicator.h"
#include "data/TextTables.h"
#include "net/realtime/NChatTCP.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NGameUDP.h"
#include "net/realtime/wire/ChatPackets.h"
#include "net/realtime/wire/FieldDatagrams.h"
#include "net/realtime/wire/FieldPackets.h"
#include "state/NChatInfo.h"
#include "tests/support/SampleCharts.h"
#include "tests/support/Scenario.h"

namespace {

constexpr int kRivalUID = 7777;

// A datagram that carries nothing but its header. The header is a member because TellAs fills in
// record.header.
struct Probe {
    stUDPHeader header;
};

// Keeps whatever its server sends.
class ScriptedPlayer : public CMyTCP {
public:
    // Connects at once, but packets arrive only while Await calls Update.
    ScriptedPlayer(const stTcpFormat& format, int port) : CMyTCP(format) {
        SetServerInfo("127.0.0.1", port);
        Init();
    }

    // Waits for the next packet of that type, and skips those before it.
    template <class Record, class Type>
    Record Await(Type type) {
        // Reaching continue drops the front packet through the loop's own step. A match returns
        // and skips that step, so it is removed by hand, after it has been copied out. Without a
        // matching packet this never returns, and the test's time-out ends it.
        for (;; m_Packets.pop_front()) {
            while (m_Packets.empty()) Update(0);
            if (ReadRecord<stTcpHeader>(m_Packets.front()).nType != ToInt(type)) continue;
            const auto record = ReadRecord<Record>(m_Packets.front());
            m_Packets.pop_front();
            return record;
        }
    }

private:
    // Copies the bytes, since they are read long after this call has returned.
    void Parse(int, PacketBytes packet) override { m_Packets.emplace_back(packet.begin(), packet.end()); }

    std::deque<server::Bytes> m_Packets;
};

// A second player with both of the field server's links: the stream for messages, inherited from
// the base, and a socket of its own for datagrams. When the constructor returns, the player has
// joined the match.
class Rival : public ScriptedPlayer {
public:
    Rival(int port, int heroId, int uid = kRivalUID) : ScriptedPlayer({}, port), m_nUID(uid) {
        // Has to come first, because the answer holds the connection key for the cipher and the
        // port of the relay.
        const auto ack = Await<stFieldConnectAck>(FieldMessage::ConnectAck);
        m_Cipher = {ack.connectionKey, GetBuildSettings().packetCipher.fieldKey};
        const sockaddr_in relay = {AF_INET, htons(ack.nUdpPort), {htonl(INADDR_LOOPBACK)}};
        // Connecting a datagram socket sends nothing. It fixes the other end, so send needs no
        // address and recv takes datagrams from the relay alone.
        EXPECT_EQ(connect(m_Datagrams.Get(), reinterpret_cast<const sockaddr*>(&relay), sizeof relay), 0);

        const stHeroInfo hero{.nUID = uid, .nID = heroId, .nLevel = 30};
        // The hero is announced before the end of loading, and the wait for the user list makes
        // sure that the server has taken both.
        SendCrypt(AsMessage(FieldMessage::HeroInfoReq, stHeroInfoReq{.hero = hero}));
        SendCrypt(AsMessage(FieldMessage::LoadEndReq, stEmptyMessage{}));
        Await<stMapUserInfo>(FieldMessage::MapUserListAck);
    }

    template <class Record>
    void Tell(FieldDatagram type, int sequence, Record record) {
        TellAs(m_nUID, type, sequence, record);
    }

    // Lets a test name a sender other than this player. The record is taken by value, so the
    // caller's copy keeps its header and can be sent again.
    template <class Record>
    void TellAs(int sender, FieldDatagram type, int sequence, Record record) {
        const int size = sizeof record;
        // The size counts the header as well, and the check is computed from the same sequence,
        // type and size that are sent. A change to one of them has to go into both places.
        record.header = {sequence, ToInt(type), size, HeaderCheck(sequence, ToInt(type), size), sender};
        // Holds the wrapped bytes until they are sent, so it must outlive the datagram and be
        // large enough for it.
        std::array<std::uint8_t, 128> area;
        const PacketBytes datagram = m_Cipher.Wrap(0, AsBytes(record), area);
        send(m_Datagrams.Get(), datagram.data(), datagram.size(), 0);
    }

    template <class Record>
    Record Hear(FieldDatagram type) {
        // Blocks until a datagram of the type comes and throws away the others, so a test has to
        // listen in the order in which it expects them. What comes in is read without the cipher,
        // unlike what is sent.
        for (std::array<std::uint8_t, 128> datagram;;) {
            recv(m_Datagrams.Get(), datagram.data(), datagram.size(), 0);
            if (ReadRecord<stUDPHeader>(datagram).nType == ToInt(type)) return ReadRecord<Record>(datagram);
        }
    }

    // The arguments of the datagrams of that type among those that have come since the last call.
    std::vector<int> Arguments(FieldDatagram type) {
        // Empties the socket without waiting. Datagrams of other types are lost too, so a later
        // Hear cannot find them.
        std::vector<int> arguments;
        for (std::array<std::uint8_t, 128> datagram;
             recv(m_Datagrams.Get(), datagram.data(), datagram.size(), MSG_DONTWAIT) > 0;) {
            const auto header = ReadRecord<stUDPHeader>(datagram);
            if (header.nType == ToInt(type)) arguments.push_back(header.nArgument);
        }
        return arguments;
    }

private:
    const int m_nUID;
    // Bound to a loopback port when the object is made, before the constructor's body connects it.
    CDescriptor m_Datagrams = server::BindLoopback(SOCK_DGRAM);
};

class Clients : public test::Scenario {
protected:
    // The servers run on threads of their own, so game time cannot bound this wait; the test's time-out does.
    void RunUntilHeard(const Condition& condition) {
        while (!condition() && !HasFailure()) RunFrames(1);
    }

    static std::string LastLine() {
        // Before the first line the index is -1. A null line reads as empty text, so a condition
        // that waits for a line goes on waiting.
        const stChatInfo* line = g_pNChatInfo->GetChannelChat(g_pNChatInfo->GetChannelChatCount() - 1);
        return line ? line->strMsg : "";
    }

    static void AskForColloseum() {
        // The mode and the party have to be in place before the request that starts the battle.
        g_pNStage->SetGameMode(eGAME_MODE::Colloseum);
        g_pNMyInfo->SetPartyNID(0, g_pNMyInfo->m_nAvatarID);
        g_Http->SendBattleStartReq();
    }

    void EnterColloseum() {
        LogIn();
        AskForColloseum();
        // The datagram client starts only after the field server has been reached, so this wait
        // covers the link and the next one the change of scene.
        RunUntilHeard([] { return g_GameUdp->IsStarted(); });
        RunUntilScene(eSCENE_TYPE::Battle);
    }
};

TEST_F(Clients, ChatIsFilteredKeptToItsChannelAndBackAfterTheServerRestarts) {
    LogIn();
    // The word is listed in lower case and has to match "Darn" as well, which becomes "***".
    test::SetRows(g_pNTblProhibit, {TextRow{1, "darn"}});
    g_ChatTcp->SendTcpServerInfo();
    RunUntilHeard([] { return g_ChatTcp->IsLoggedIn(); });
    ScriptedPlayer other({.bCompression = false}, m_Servers.Chat().Port());
    other.Await<stChatNumber>(ChatMessage::ConnectAck);

    // Sent before the normal message, so if it leaked into the channel it would be the first chat
    // that the other player receives.
    g_pNChatInfo->SendChatMsg("for the guild", ChatType::Guild);
    g_pNChatInfo->SendChatMsg("Darn 100%s", ChatType::Normal);

    const auto heard = other.Await<stChat>(ChatMessage::Chat);
    // The "%s" must come through as plain text and not be taken for a format.
    EXPECT_EQ(heard.text.Get(), "*** 100%s");
    EXPECT_EQ(heard.nickName.Get(), g_pNMyInfo->m_strNickName);
    RunUntilHeard([] { return LastLine() == "*** 100%s"; });

    m_Servers.Chat().DropLinks();
    // Waits for the loss to be noticed first. Straight after the drop the client may still count
    // as logged in, and the next wait would end too early.
    RunUntilHeard([] { return g_ChatTcp->IsReConnectPending(); });
    RunUntilHeard([] { return g_ChatTcp->IsLoggedIn(); });
}

TEST_F(Clients, AFieldServerThatRefusesLeavesInputLive) {
    LogIn();
    // Held to the end of the test, so that no other program can take the port meanwhile.
    const CDescriptor deaf = server::BindLoopback(SOCK_STREAM);
    m_Servers.WithRealm([&](server::Realm& realm) { realm.fieldPort = server::PortOf(deaf); });

    AskForColloseum();
    RunUntilHeard([] { return g_Tcp->IsReConnectPending(); });

    RunUntilIdle();
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
}

TEST_F(Clients, ARivalIsMirroredAndARepeatedHitCountsOnce) {
    EnterColloseum();
    NObject_Character* me = g_pNCharMgr->getMainPlayer();
    // Optional, so that the test can end the rival's links in the middle by a reset.
    std::optional<Rival> rival(std::in_place, m_Servers.Field().Port(), me->GetHeroID());
    const auto copy = [] { return g_pNCharMgr->GetFindUIDChar(kRivalUID); };
    RunUntilHeard(copy);

    // A motion state that no character has is not taken.
    rival->Tell(FieldDatagram::Sync, 1,
                udpSync_t{.fX = 700, .fY = 220, .fGroundY = 220, .nHp = 321, .nMotState = 60000, .nDir = 1});
    // The ground height is the sign that the datagram has been handled. The other values are
    // compared only after it.
    RunUntilHeard([&] { return copy()->GetGroundY() == 220; });
    EXPECT_EQ(copy()->GetCurHp(), 321);
    EXPECT_LE(copy()->GetMotState(), MotionState::Appear);
    EXPECT_EQ(copy()->getPositionX(), 700);
    EXPECT_TRUE(copy()->IsFacingLeft());

    // Probes are answered, each of them, for players of the match alone.
    rival->TellAs(kRivalUID + 1, FieldDatagram::ArriveGameReq, 2, Probe{});
    rival->Tell(FieldDatagram::ArriveGameReq, 2, Probe{});
    rival->Tell(FieldDatagram::ArriveGameReq, 3, Probe{});
    rival->Tell(FieldDatagram::Sync, 4, udpSync_t{.fX = 700, .fY = 220, .fGroundY = 220, .nHp = 322, .nDir = 1});
    // This sync was sent after the probes, so its health of 322 shows that the device has read
    // this far.
    RunUntilHeard([&] { return copy()->GetCurHp() == 322; });
    for (int answer = 0; answer < 2; ++answer) {
        // An answer to the stranger would carry 7778 and come first. Both answers have to carry
        // 7777.
        EXPECT_EQ(rival->Hear<stUDPHeader>(FieldDatagram::ArriveGameAck).nArgument, kRivalUID);
        // Past the syncs that come every second.
        while (rival->Hear<udpSync_t>(FieldDatagram::Sync).header.nArgument != kRivalUID) {
        }
    }

    udpTryAttack_t hit;
    hit.nTargetUID = me->GetUID();
    hit.nSkillID = copy()->GetAttackID(0);
    hit.result.eKind = HitKind::Hit;
    // A third of the health, so that a hit counted twice shows without killing: of 300, one hit
    // leaves 200 and two leave 100.
    hit.nDamage = me->GetMaxHp() / 3;
    rival->Tell(FieldDatagram::TryAttack, 5, hit);
    // Has the same sequence number, 5, as the line before, which marks it as a repeat.
    rival->Tell(FieldDatagram::TryAttack, 5, hit);
    rival->Tell(FieldDatagram::PushRight, 6, udpPush_t{.bPressed = 1});
    // The key press was sent after both hits, so once it shows, the repeat has had its chance to
    // count.
    RunUntilHeard([&] { return copy()->IsGoMoveKey(); });
    EXPECT_EQ(rival->Hear<udpGetDamage_t>(FieldDatagram::GetDamage).nHp, me->GetMaxHp() - hit.nDamage);
    // More health than that is accepted, but a second hit would fall below the bound.
    EXPECT_GE(me->GetCurHp(), me->GetMaxHp() - hit.nDamage);

    hit.nDamage = me->GetMaxHp();
    // Needs a new sequence number, or it would be dropped as another repeat.
    rival->Tell(FieldDatagram::TryAttack, 7, hit);
    RunUntilHeard([&] { return me->IsDie(); });
    EXPECT_EQ(rival->Await<stNumberMessage>(FieldMessage::KillCountAck).nValue, 1);

    // Closes both links, after which the copy and its hero information have to go.
    rival.reset();
    RunUntilHeard([&] { return !copy(); });
    EXPECT_EQ(g_pNMyInfo->GetEnemyHeroInfoCount(), 0);
}

// One who leaves is no longer probed, though another who has not answered yet still is.
TEST_F(Clients, APlayerWhoLeavesIsProbedNoMore) {
    EnterColloseum();
    const int heroId = g_pNCharMgr->getMainPlayer()->GetHeroID();
    std::optional<Rival> leaving(std::in_place, m_Servers.Field().Port(), heroId);
    // Takes a number of its own, 7778, so that its probes differ from those of the one who leaves.
    Rival staying(m_Servers.Field().Port(), heroId, kRivalUID + 1);
    // The relay learns where a player listens from its first datagram.
    staying.Tell(FieldDatagram::PushLeft, 1, udpPush_t{});
    RunUntilHeard([] { return g_pNCharMgr->GetFindUIDChar(kRivalUID) && g_pNCharMgr->GetFindUIDChar(kRivalUID + 1); });

    leaving.reset();
    RunUntilHeard([] { return !g_pNCharMgr->GetFindUIDChar(kRivalUID); });
    // The answer to a probe comes after every datagram sent before it.
    staying.Tell(FieldDatagram::ArriveGameReq, 2, Probe{});
    // Each call also throws away the probes that have come so far, so those from the time before
    // the other left do not reach the check below.
    RunUntilHeard([&] { return !staying.Arguments(FieldDatagram::ArriveGameAck).empty(); });
    // Gives the device time to send new probes. Without it the list could be empty and the first
    // expectation would fail.
    RunSeconds(1);
    const std::vector<int> probed = staying.Arguments(FieldDatagram::ArriveGameReq);
    EXPECT_THAT(probed, testing::Contains(kRivalUID + 1));
    EXPECT_THAT(probed, testing::Not(testing::Contains(kRivalUID)));
}

// This device shows its own hits on a rival at once, but the rival's device decides whether it dies: the datagram of
// the hit may never reach it.
TEST_F(Clients, ARivalStruckDownHereFightsOnUntilTheFieldServerSaysThatItDied) {
    EnterColloseum();
    NObject_Character* me = g_pNCharMgr->getMainPlayer();
    Rival rival(m_Servers.Field().Port(), me->GetHeroID());
    const auto copy = [] { return g_pNCharMgr->GetFindUIDChar(kRivalUID); };
    RunUntilHeard(copy);
    // With a health of 1, a strike that does damage would be fatal if this device decided.
    rival.Tell(FieldDatagram::Sync, 1, udpSync_t{.fX = 500, .fY = 230, .fGroundY = 230, .nHp = 1});
    RunUntilHeard([&] { return copy()->GetCurHp() == 1; });

    // Until a strike lands, which the rival hears of but, as it may, leaves unanswered.
    for (bool landed = false; !landed;) {
        // A strike may miss or do no damage, so it is repeated until the datagram reports a landed
        // one. Each strike is heard before the next is made, which keeps the two in step.
        copy()->ProcDamageed(me->GetAttackID(0), me, true);
        const auto strike = rival.Hear<udpTryAttack_t>(FieldDatagram::TryAttack);
        landed = strike.result.HasLanded() && strike.nDamage > 0;
    }
    EXPECT_FALSE(copy()->IsDie());
    // Leaves time for a death that comes late, which must not happen either.
    RunSeconds(2);
    EXPECT_FALSE(copy()->IsDie());

    rival.Tell(FieldDatagram::Sync, 2, udpSync_t{.fX = 500, .fY = 230, .fGroundY = 230, .nHp = 300});
    // The rival's own report replaces what was shown here, so its health goes back up to 300.
    RunUntilHeard([&] { return copy()->GetCurHp() == 300; });

    // Its own report of a fatal hit leaves it standing too, until its death comes over the field server.
    rival.Tell(FieldDatagram::GetDamage, 3, udpGetDamage_t{});
    // The report gives a health of 0, yet the copy is kept at 1, because 0 would mean death.
    RunUntilHeard([&] { return copy()->GetCurHp() == 1; });
    // Goes over the stream, which unlike a datagram is not lost, and names the player who struck.
    rival.SendCrypt(AsMessage(FieldMessage::DieReq, stNumberMessage{.nValue = me->GetUID()}));
    RunUntilHeard([&] { return copy()->GetMotState() == MotionState::Die; });
    EXPECT_EQ(copy()->GetCurHp(), 0);
}

TEST_F(Clients, ALinkLostWhileTheResultIsAwaitedEndsTheMatchWithInputLive) {
    EnterColloseum();
    // Puts the client into its wait for the result before the link is cut. The wait holds input,
    // so the end of the match has to release it.
    g_Tcp->BeginWait();

    m_Servers.Field().DropLinks();
    RunUntilHeard([] { return IsPopUpShown(ePOPUP_TYPE::FieldDisconnected); });

    // The match ends some time after the message appears, so the result is looked at only after
    // three seconds.
    RunSeconds(3);
    EXPECT_TRUE(g_pNStage->IsGameOver());
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
}

}  // namespace
