// The raid and chat clients against a bare loopback socket that plays their server.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <limits>

#include "battle/effects/NObject_Effect_Atk.h"
#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "net/realtime/NChatTCP.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/realtime/NRaidUDP.h"
#include "net/realtime/PeerValues.h"
#include "net/realtime/wire/BattlePackets.h"
#include "net/realtime/wire/ChatPackets.h"
#include "net/realtime/wire/FieldPackets.h"
#include "net/realtime/wire/RaidDatagrams.h"
#include "net/realtime/wire/RaidGamePackets.h"
#include "net/realtime/wire/RaidLobbyPackets.h"
#include "sandbox/server/realtime/Link.h"
#include "state/NChatInfo.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "tests/battle/FightFixture.h"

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

using RealTimeDeaths = test::FightTest;

// In a raid the host's hit takes a member to 0 before the server's death notice comes; either server's notice of the
// player's own death ends the battle all the same.
TEST_F(RealTimeDeaths, TheOwnDeathNoticeEndsTheBattleAlsoForAHeroAlreadyAtZero) {
    struct Case {
        const char* name;
        CMyTCP* client;
        eGAME_MODE mode;
        stNumberMessage notice;
    };
    const stNumberMessage own{.nValue = kOwnUid};
    const Case cases[] = {
        {"raid", g_RaidGameTcp, eGAME_MODE::Raid, AsMessage(RaidGameMessage::CharDie, own)},
        {"field", g_Tcp, eGAME_MODE::Colloseum, AsMessage(FieldMessage::DieAck, own)},
    };
    NObject_Character* hero = Leader();
    for (const Case& notified : cases) {
        for (const int hp : {1, 0}) {
            g_pNStage->SetGameMode(notified.mode);
            g_pNStage->SetGameState(eGAME_STATE::Fighting);
            hero->SetCurHp(hp);
            RaidServer server;
            server.Accept(*notified.client);

            server.Send(*notified.client, notified.notice);

            // Without a battle interface the defeat passes on to the loss at once.
            EXPECT_THAT(g_pNStage->GetGameState(), testing::AnyOf(eGAME_STATE::Defeat, eGAME_STATE::Lose))
                << notified.name << " at " << hp;
            EXPECT_EQ(hero->GetCurHp(), 0) << notified.name << " at " << hp;
            notified.client->DisConnect();
        }
    }
}

// The room that the player goes into is the room number less 1, and the join and the room's chat send it back plus 1,
// so a number at either of an int's limits would overflow on the way.
TEST(RaidLinks, ARoomNumberAtAnIntsLimitIsHeldToWhatARoomIdCarries) {
    struct Case {
        std::int32_t number;
        int held;
    };
    constexpr Case kCases[] = {{std::numeric_limits<std::int32_t>::max(), kHighestRoomNumber},
                               {std::numeric_limits<std::int32_t>::min(), kLowestRoomNumber},
                               {-1, -1},
                               {7, 7}};
    for (const Case& room : kCases) {
        g_pNRaidInfo->Clear();
        RaidServer lobby;
        lobby.Accept(*g_RaidLobbyTcp);

        // A count past the rooms reaches the page's empty slots, numbered -1, and a number below 0 is no room.
        stGetRoomAck page{.nRaidID = 1, .nCount = std::numeric_limits<std::int32_t>::max()};
        page.rooms[0].nRoomNumber = room.number;
        lobby.Send(*g_RaidLobbyTcp, AsMessage(RaidLobbyMessage::GetRoomAck, page));
        if (room.held < 0) {
            EXPECT_TRUE(g_pNRaidInfo->m_vecRoomInfo.empty()) << room.number;
        } else {
            ASSERT_EQ(g_pNRaidInfo->m_vecRoomInfo.size(), 1u) << room.number;
            EXPECT_EQ(g_pNRaidInfo->m_vecRoomInfo[0].nRoomID, room.held) << room.number;
        }

        lobby.Send(*g_RaidLobbyTcp, AsMessage(RaidLobbyMessage::QuickJoinAck,
                                              stRoomNumberAck{.nResult = 1, .nRoomNumber = room.number}));
        EXPECT_EQ(g_pNRaidInfo->m_nRoomID, room.held - 1) << room.number;

        g_pNRaidInfo->m_nRoomID = 0;
        lobby.Send(*g_RaidLobbyTcp,
                   AsMessage(RaidLobbyMessage::FindRoomAck,
                             stFindRoomAck{.nResult = stFindRoomAck::kLocked, .nRoomNumber = room.number}));
        EXPECT_EQ(g_pNRaidInfo->m_nRoomID, room.held - 1) << room.number;

        lobby.Send(*g_RaidLobbyTcp,
                   AsMessage(RaidLobbyMessage::DestroyRoomOtherAck, stNumberMessage{.nValue = room.number}));
        g_RaidLobbyTcp->DisConnect();
    }
}

// The chat server's channel at its connect: one below 0 is a refusal, and the player asks for the first channel.
TEST(ChatLinks, AChannelBelowZeroAtTheConnectAsksForTheFirstChannel) {
    struct Case {
        std::int32_t channel;
        bool refused;
    };
    constexpr Case kCases[] = {{std::numeric_limits<std::int32_t>::min(), true},
                               {-1, true},
                               {0, false},
                               {std::numeric_limits<std::int32_t>::max(), false}};
    // A Japanese player asks for the first channel whatever the server says.
    g_pNGameConfig->SetLanguage(eLANGUAGE_TYPE::English, true);
    for (const Case& connect : kCases) {
        g_pNChatInfo->SetSelectChannel(5);
        RaidServer chat;
        chat.Accept(*g_ChatTcp);

        chat.Send(*g_ChatTcp, stChatNumber::Make(ChatMessage::ConnectAck, connect.channel));

        EXPECT_EQ(g_pNChatInfo->GetSelectChannel(), connect.refused ? 5 : connect.channel) << connect.channel;
        std::vector<int> asked;
        for (const stChatNumber& sent : chat.Received<stChatNumber>()) {
            if (sent.header.nType == static_cast<int>(ChatMessage::ChangeChannel)) asked.push_back(sent.nValue);
        }
        EXPECT_EQ(asked, connect.refused ? std::vector<int>{1} : std::vector<int>{}) << connect.channel;
        g_ChatTcp->DisConnect();
    }
}

// A chat line's level comes from the sender's device; one below 0 reads as none and is not shown as a negative level.
TEST(ChatLinks, ALevelBelowZeroOnALineReadsAsNone) {
    for (const std::int16_t level : {std::numeric_limits<std::int16_t>::min(), std::int16_t{-1}, std::int16_t{12}}) {
        RaidServer chat;
        chat.Accept(*g_ChatTcp);
        stChat line{.nChatType = 1, .nUID = 77, .nAvatarID = 1, .nLevel = level};
        line.text.Set("hello");

        chat.Send(*g_ChatTcp, line);

        ASSERT_GT(g_pNChatInfo->GetChannelChatCount(), 0);
        EXPECT_EQ(g_pNChatInfo->GetChannelChat(g_pNChatInfo->GetChannelChatCount() - 1)->nLevel,
                  std::max<int>(level, 0));
        g_ChatTcp->DisConnect();
    }
}

// The host's datagrams, sent plain from a loopback socket as the raid battle server relays them.
class RaidDatagrams : public test::FightTest {
protected:
    static constexpr int kHostUID = 50;

    void SetUp() override {
        FightTest::SetUp();
        g_pNStage->SetGameMode(eGAME_MODE::Raid);
        const int localPort = server::PortOf(server::BindLoopback(SOCK_DGRAM));
        g_RaidUdp->SetServer("127.0.0.1", server::PortOf(m_Relay));
        ASSERT_TRUE(g_RaidUdp->Init(localPort));
        m_nLocalPort = g_RaidUdp->GetLocalPort();
        g_RaidUdp->OnPeerListArrived();
    }

    void TearDown() override {
        g_RaidUdp->Disconnect();
        g_pNRaidInfo->Clear();
        FightTest::TearDown();
    }

    template <class Record>
    void Relay(RaidDatagram type, int sequence, Record record, int sender = kHostUID) const {
        const int size = sizeof record;
        record.header = {sequence, ToInt(type), size, HeaderCheck(sequence, ToInt(type), size), sender};
        const sockaddr_in game = {AF_INET, htons(static_cast<std::uint16_t>(m_nLocalPort)), {htonl(INADDR_LOOPBACK)}};
        sendto(m_Relay.Get(), &record, sizeof record, 0, reinterpret_cast<const sockaddr*>(&game), sizeof game);
    }

    // A sync that changes the host's HP: once it shows, every datagram relayed before it has been dealt with.
    void RelayMarkAndWait(int sequence, NObject_Character& host) {
        const auto hp = static_cast<std::uint16_t>(host.GetCurHp() - 1);
        Relay(RaidDatagram::Sync, sequence,
              udpSync_t{.fX = host.getPositionX(), .fY = kGround, .fGroundY = kGround, .nHp = hp});
        // The endpoint receives on a thread of its own, so game time cannot bound this wait; the test's time-out does.
        while (host.GetCurHp() != hp && !HasFailure()) RunFrames(1);
    }

private:
    CDescriptor m_Relay = server::BindLoopback(SOCK_DGRAM);
    int m_nLocalPort = 0;
};

// Each member's damage in the result is their share in percent: never below 0 nor above the whole, however the
// server sends it.
TEST_F(RaidDatagrams, AResultsDamageShareLiesBetweenNoneAndTheWhole) {
    RaidServer raid;
    raid.Accept(*g_RaidGameTcp);
    stRaidResultAck result{.nCube1 = -1, .nCube2 = std::numeric_limits<std::int16_t>::min(), .nWin = 1};
    result.damages[0] = {.nUID = kOwnUid, .nDamage = std::numeric_limits<std::int32_t>::min()};
    result.damages[1] = {.nUID = kHostUID, .nDamage = -1};
    result.damages[2] = {.nUID = kHostUID + 1, .nDamage = 40};
    result.damages[3] = {.nUID = kHostUID + 2, .nDamage = std::numeric_limits<std::int32_t>::max()};

    raid.Send(*g_RaidGameTcp, AsMessage(RaidGameMessage::ResultAck, result));

    ASSERT_NE(g_pNRaidInfo->GetResultInfoIdx(3), nullptr);
    EXPECT_EQ(g_pNRaidInfo->GetResultInfoIdx(0)->nDamage, 0);
    EXPECT_EQ(g_pNRaidInfo->GetResultInfoIdx(1)->nDamage, 0);
    EXPECT_EQ(g_pNRaidInfo->GetResultInfoIdx(2)->nDamage, 40);
    EXPECT_EQ(g_pNRaidInfo->GetResultInfoIdx(3)->nDamage, 100);
    EXPECT_EQ(g_pNRaidInfo->m_nResultPoint1 + g_pNRaidInfo->m_nResultPoint2, 0);
    g_RaidGameTcp->DisConnect();
}

// A member's level and enhance levels come from another player's device; below 0 they read as none, so that no level,
// power or HP of theirs shows below 0.
TEST_F(RaidDatagrams, AMembersLevelsBelowZeroReadAsNone) {
    RaidServer raid;
    raid.Accept(*g_RaidGameTcp);
    stRaidUserInfo room{.nResult = stRaidUserInfo::kOk, .nCount = 2};
    room.heroes[0] = {.nUID = kOwnUid, .nID = kKnight, .nPlus = -1, .nLevel = std::numeric_limits<std::int32_t>::min()};
    room.heroes[1] = {.nUID = kHostUID, .nID = kKnight, .nPlus = 3, .nLevel = 20};
    room.heroes[1].EquipItem[EquipSlot::Weapon].nPlus = std::numeric_limits<std::int32_t>::min();

    raid.Send(*g_RaidGameTcp, AsMessage(RaidGameMessage::MapUserListAck, room));

    const stRaidPartyInfo* own = g_pNRaidInfo->GetRaidPartyInfoUID(kOwnUid);
    const stRaidPartyInfo* host = g_pNRaidInfo->GetRaidPartyInfoUID(kHostUID);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(own->HeroInfo.nLevel, 0);
    EXPECT_EQ(own->HeroInfo.nPlus, 0);
    EXPECT_EQ(host->HeroInfo.nLevel, 20);
    EXPECT_EQ(host->HeroInfo.nPlus, 3);
    EXPECT_EQ(host->HeroInfo.EquipItem[EquipSlot::Weapon].nPlus, 0);
    g_RaidGameTcp->DisConnect();
}

// Datagrams may come twice: the end of the Doctor's missile must burst once.
TEST_F(RaidDatagrams, AMissileReportThatComesTwiceEndsTheMissileOnce) {
    NObject_Character* target = Leader();
    NObject_Character* host = Ally(300, kDummy, kHostUID);
    g_pNRaidInfo->AddRaidPartyInfo({.HeroInfo = {.nUID = kOwnUid}});
    g_pNRaidInfo->AddRaidPartyInfo({.HeroInfo = {.nUID = kHostUID}, .bHost = true});

    stActionKeyData key;
    key.moveType = eEFFECT_MOVE_TYPE::Guided;
    key.fileName = "coin_gold.nani";
    key.skillId = kSureBlow;
    key.endEvents = {{"coin_gold.nani", 0, eACTION_END_TYPE::Ended, {}}};
    const engine::Retained<NObject_Effect_Atk> missile =
        g_pNEffectMgr->CreateEffectByAction(key.eventType, host, &key, host->GetCollisionAni(), nullptr);
    missile->SetAttachObject(target);
    missile->SetAtkType(AttackType::Missile);
    const auto bursts = [] {
        return CountIf(g_pNEffectMgr->GetEffects(),
                       [](const NObject_Effect* effect) { return effect->GetEffectType() == EffectType::None; });
    };
    ASSERT_EQ(bursts(), 0);

    ruDrGuideMissile_t end;
    end.nTargetUID = kOwnUid;
    end.fX = 480;
    end.fY = kGround;
    end.bEnded = 1;
    Relay(RaidDatagram::DrGuideMissile, 1, end);
    Relay(RaidDatagram::DrGuideMissile, 1, end);
    RelayMarkAndWait(2, *host);

    EXPECT_FALSE(missile->IsLive());
    EXPECT_EQ(bursts(), 1);
}

// Each sender counts its own datagrams: a host who hands over while its last hits are on the way, and a member whose
// own datagrams come between the host's hits on it.
TEST_F(RaidDatagrams, EachSendersHitsAreOrderedByThatSendersCounterAlone) {
    constexpr int kMemberUID = 60;
    constexpr int kMoves = 0;
    struct Step {
        int sender;
        int sequence;
        int damage;  // kMoves: the target's own datagram
    };
    struct Case {
        const char* name;
        bool onBoss;
        std::vector<Step> steps;
        int damage;
    };
    const Case cases[] = {
        {"boss",
         true,
         {{kHostUID, 100, 1},
          {kMemberUID, 10, 20},
          {kHostUID, 101, 300},
          {kMemberUID, 11, 4000},
          {kMemberUID, 11, 4000},
          {kHostUID, 101, 300}},
         4321},
        {"member",
         false,
         {{kHostUID, 103, 1},
          {kMemberUID, 20, kMoves},
          {kHostUID, 103, 1},
          {kMemberUID, 104, kMoves},
          {kHostUID, 104, 20}},
         21},
    };
    Leader();
    NObject_Character* host = Ally(300, kDummy, kHostUID);
    NObject_Character* member = Ally(350, kDummy, kMemberUID);
    NObject_Character* boss = Foe(700, kDummy, -kDummy);
    g_pNRaidInfo->AddRaidPartyInfo({.HeroInfo = {.nUID = kOwnUid}});
    g_pNRaidInfo->AddRaidPartyInfo({.HeroInfo = {.nUID = kHostUID}, .bHost = true});
    g_pNRaidInfo->AddRaidPartyInfo({.HeroInfo = {.nUID = kMemberUID}});

    // Judged at the end: a failure would cut the later waits short.
    std::vector<int> dealt;
    int mark = 1000;
    for (const Case& shape : cases) {
        NObject_Character* target = shape.onBoss ? boss : member;
        const auto hitOn = [target](auto hit, int damage) {
            hit.nTargetUID = target->GetUID();
            hit.nSkillID = kSureBlow;
            hit.result.eKind = HitKind::Hit;
            hit.nDamage = damage;
            return hit;
        };
        const int hp = target->GetCurHp();

        for (const Step& step : shape.steps) {
            if (step.damage == kMoves) {
                Relay(RaidDatagram::PushLeft, step.sequence, udpPush_t{}, step.sender);
            } else if (shape.onBoss) {
                Relay(RaidDatagram::DamageMob, step.sequence, hitOn(ruDamageMob_t{}, step.damage), step.sender);
            } else {
                Relay(RaidDatagram::DamageChar, step.sequence, hitOn(ruDamageChar_t{}, step.damage), step.sender);
            }
        }
        RelayMarkAndWait(++mark, *host);
        dealt.push_back(hp - target->GetCurHp());
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(dealt[i], cases[i].damage) << cases[i].name;
}

// A member's device may report any position. One past any map is not followed: the Golem's drain reckons in whole
// pixels from it, and a depth is made of it.
TEST_F(RaidDatagrams, AMemberReportedPastAnyMapStaysWhereItStands) {
    constexpr float kBelowInt = -2147483648.0f;
    constexpr float kPastInt = 2147483648.0f;
    struct Case {
        float x;
        float y;
        bool followed;
    };
    const Case cases[] = {
        {900, 1e30f, false},
        {900, kPastInt, false},
        {900, kBelowInt, false},
        {1e30f, kGround, false},
        {900, std::numeric_limits<float>::infinity(), false},
        {900, std::numeric_limits<float>::quiet_NaN(), false},
        {900, 1000, true},
    };
    Leader();
    NObject_Character* host = Ally(300, kDummy, kHostUID);
    g_pNRaidInfo->AddRaidPartyInfo({.HeroInfo = {.nUID = kOwnUid}});
    g_pNRaidInfo->AddRaidPartyInfo({.HeroInfo = {.nUID = kHostUID}, .bHost = true});

    int sequence = 0;
    int memberUid = 60;
    for (const Case& reported : cases) {
        // A member of its own for each case, so that no case leans on what an earlier one left.
        NObject_Character* member = Ally(350, kDummy, ++memberUid);
        g_pNRaidInfo->AddRaidPartyInfo({.HeroInfo = {.nUID = memberUid}});
        Relay(RaidDatagram::Sync, ++sequence,
              udpSync_t{.fX = reported.x, .fY = reported.y, .fGroundY = kGround, .nHp = 500}, memberUid);
        Relay(RaidDatagram::FireJump, ++sequence, udpFireJump_t{.pose = {0, reported.x, reported.y}}, memberUid);
        RelayMarkAndWait(++sequence, *host);
        if (reported.followed) {
            EXPECT_EQ(member->getPositionX(), reported.x) << reported.x << ", " << reported.y;
        } else {
            EXPECT_EQ(member->getPosition(), engine::Vec2(350, kGround)) << reported.x << ", " << reported.y;
        }
        member->SetbLive(false);
    }
}

// A heal comes from the healer's device; one below 1 would only take HP or SP away, so it heals nothing.
TEST_F(RaidDatagrams, AHealBelowOneFromAMemberHealsNothing) {
    Leader();
    NObject_Character* host = Ally(300, kDummy, kHostUID);
    g_pNRaidInfo->AddRaidPartyInfo({.HeroInfo = {.nUID = kOwnUid}});
    g_pNRaidInfo->AddRaidPartyInfo({.HeroInfo = {.nUID = kHostUID}, .bHost = true});

    int sequence = 0;
    int memberUid = 60;
    for (const int amount : {std::numeric_limits<int>::min(), -1, 0, 7}) {
        NObject_Character* member = Ally(350, kDummy, ++memberUid);
        g_pNRaidInfo->AddRaidPartyInfo({.HeroInfo = {.nUID = memberUid}});
        member->SetCurHp(5000);
        member->SetCurSp(50);
        ruHpHealChar_t hp;
        hp.nAmount = amount;
        hp.nTargetUID = memberUid;
        ruSpHealChar_t sp;
        sp.nAmount = amount;
        sp.nTargetUID = memberUid;
        Relay(RaidDatagram::HealHp, ++sequence, hp);
        Relay(RaidDatagram::HealSp, ++sequence, sp);
        RelayMarkAndWait(++sequence, *host);
        EXPECT_EQ(member->GetCurHp(), 5000 + std::max(amount, 0)) << amount;
        EXPECT_EQ(member->GetCurSp(), 50 + std::max(amount, 0)) << amount;
        EXPECT_FALSE(member->IsDie()) << amount;
        member->SetbLive(false);
    }
}

using FieldMonsters = test::FightTest;

// The field server moves its monsters; a place past any map leaves the monster where it stands, so that the coins it
// drops when it dies fall where it is.
TEST_F(FieldMonsters, AMonsterSyncedPastAnyMapStaysWhereItStands) {
    g_pNStage->SetGameMode(eGAME_MODE::Colloseum);
    Leader();
    RaidServer field;
    field.Accept(*g_Tcp);
    field.Send(*g_Tcp, AsMessage(FieldMessage::MobRezenAck,
                                 stMobRezen{.nMobID = kDummy, .nHp = 100, .fX = 600, .fY = kGround}));
    NObject_Character* monster = g_pNCharMgr->GetFindNIDMob(kDummy);
    ASSERT_NE(monster, nullptr);

    for (const engine::Vec2 place :
         {engine::Vec2(600, 1e30f), engine::Vec2(-2147483648.0f, kGround),
          engine::Vec2(600, std::numeric_limits<float>::infinity()), engine::Vec2(700, kGround)}) {
        stMobSync sync{.mob = {.nMobID = kDummy, .nHp = 100, .fX = place.x, .fY = place.y}};
        sync.mob.header = stTcpHeader::Plain(ToInt(FieldMessage::MobSyncAck), sizeof sync);
        field.Send(*g_Tcp, sync);
        EXPECT_EQ(monster->getPosition(), IsPlausible(place) ? place : engine::Vec2(600, kGround))
            << place.x << ", " << place.y;
    }
    g_Tcp->DisConnect();
}

}  // namespace
