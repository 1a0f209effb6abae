// The boss raid's steps: the raid lobby, a room made or joined, the room phase and the boss.
#pragma once

#include <climits>
#include <deque>
#include <set>

#include "battle/bosses/NObject_Char_Boss_Doctor.h"
#include "battle/bosses/NObject_Char_Boss_Golem.h"
#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"
#include "core/BuildSettings.h"
#include "core/NIndicator.h"
#include "data/GameText.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/realtime/NRaidUDP.h"
#include "net/realtime/wire/BattlePackets.h"
#include "net/realtime/wire/RaidDatagrams.h"
#include "net/realtime/wire/RaidGamePackets.h"
#include "net/realtime/wire/RaidLobbyPackets.h"
#include "sandbox/server/realtime/Link.h"
#include "state/ChatNews.h"
#include "state/NChatInfo.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "state/Screens.h"
#include "tests/scenarios/PeerDatagrams.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/Scenario.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/raid/NUiGamePopUpRaidResult.h"
#include "ui/screens/raid/NUiGameRaid.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/animation/NZtAniAction.h"

namespace {
namespace raid_steps {

using PopUp = ePOPUP_TYPE;
using ReadyType = NUiGamePopUpReady::eREADY_TYPE;

enum RaidTag {
    kSecondBossTab = 8,
    kFirstRoom = 24,
    kFirstRoomTitle = 28,
    kFirstRoomLock = 29,
    kFirstRoomMark = 30,
    kStartButton = 48,
    kShopButton = 53,
    kSearchButton = 64,
    kMakeButton = 67,
    kMemberPage = 79,
    kFirstMember = 81,
    kFirstMemberName = 87,
    kBossPageTab = 33,
    kRulesTab = 36,
    kBossModelPane = 71,
};
constexpr int kRoomRowStep = 1000;
enum PageTag { kFirstPageButton = 18, kFirstPageNumber = 19, kPageTagStep = 2 };
enum RoomTag { kClose = 10, kDone = 13, kTitleField = 18, kPasswordField = 22, kOpenMark = 26, kEnterField = 30 };
enum ReadyTag { kGoBattle = 106 };
enum HudTag {
    kLeaderReadyEdge = 18,
    kLeftButton = 246,
    kRightButton = 247,
    kAttackButton = 249,
    kJumpButton = 250,
    kHealthPotion = 251,
    kManaPotion = 260,
    kFirstSkill = 269,
    kSecondSkill = 278,
    kThirdSkill = 287,
    kPauseButton = 155,
    kReadyButton = 303
};
// The pause menus of a guest and of the host.
enum PauseTag { kGuestLeaveButton = 333, kResumeButton = 344, kHostLeaveButton = 347 };
enum ResultTag { kResultShare = 19, kLobbyButton = 35 };
enum MessageTag { kMessage = 11, kConfirm = 15 };
enum ChatTag { kHubChatButton = 280, kChatUserButton = 15 };
enum HubTag { kHubBackBar = 243 };
constexpr int kAldric = 1;

constexpr int kGolemRaid = 1;
constexpr int kStunBuff = 13;
constexpr int kFreedBuff = 1081;
constexpr int kDoctorRaid = 2;

constexpr int kOtherUID = 8888;
constexpr char kLobbyPortVariable[] = "ARPG_PEER_RAID_LOBBY_PORT";
constexpr char kPairPassword[] = "2468";
constexpr int kOtherHero = 2;

// A second member of the raid, scripted by the test: a raid lobby link and a raid battle link of its own.
class OtherMember {
public:
    class Link : public CMyTCP {
    public:
        Link(int port, const CPacketCryption::KeyHalf& builtIn)
            : CMyTCP(stTcpFormat{.nHighestType = 40, .nCryptType = 2}) {
            SetServerInfo("127.0.0.1", static_cast<std::uint16_t>(port));
            Init();
            m_Cipher = {Await<stConnectKeyAck>(RaidLobbyMessage::ConnectAck).connectionKey, builtIn};
        }

        template <class Record, class Type>
        Record Await(Type type) {
            for (;; m_Packets.pop_front()) {
                while (m_Packets.empty()) Update(0);
                if (ReadRecord<stTcpHeader>(m_Packets.front()).nType != static_cast<int>(type)) continue;
                const auto record = ReadRecord<Record>(m_Packets.front());
                m_Packets.pop_front();
                return record;
            }
        }
        // What has come of that type so far, without waiting; the rest is kept.
        template <class Record, class Type>
        std::vector<Record> Heard(Type type) {
            Update(0);
            std::vector<Record> heard;
            std::erase_if(m_Packets, [&](const std::vector<std::uint8_t>& packet) {
                if (ReadRecord<stTcpHeader>(packet).nType != static_cast<int>(type)) return false;
                heard.push_back(ReadRecord<Record>(packet));
                return true;
            });
            return heard;
        }
        using CMyTCP::SendCrypt;
        const CPacketCryption& Cipher() const { return m_Cipher; }

    private:
        void Parse(int, PacketBytes packet) override { m_Packets.emplace_back(packet.begin(), packet.end()); }

        std::deque<std::vector<std::uint8_t>> m_Packets;
    };

    explicit OtherMember(int lobbyPort, int grade = 3, int heroId = kOtherHero, int uid = kOtherUID)
        : m_Lobby(lobbyPort, GetBuildSettings().packetCipher.raidLobbyKey),
          m_nUID(uid),
          m_Datagrams(uid, ToInt(RaidDatagram::Crypt)),
          m_nGrade(grade),
          m_nHeroID(heroId) {}

    stHeroInfo Hero() const {
        stHeroInfo hero{.nUID = m_nUID, .nID = m_nHeroID, .nGrade = m_nGrade, .nLevel = 25};
        hero.SetNickName("Rival");
        return hero;
    }

    // The result of the join; on success the member is in the room on the battle server.
    int Join(int roomNumber, const std::string& password) {
        stJoinRoomReq request{.nRoomNumber = roomNumber, .hero = Hero()};
        request.password.Set(password);
        m_Lobby.SendCrypt(AsMessage(RaidLobbyMessage::JoinRoomReq, request));
        const auto answer = m_Lobby.Await<stJoinRoomAck>(RaidLobbyMessage::JoinRoomAck);
        if (answer.nResult == stJoinRoomAck::kOk) EnterBattle(answer.server);
        return answer.nResult;
    }

    // The number of the room made.
    int Create(int raidId, const std::string& password) {
        stCreateRoomReq request{.nRaidID = static_cast<std::int16_t>(raidId), .hero = Hero()};
        request.name.Set("RivalRoom");
        request.password.Set(password);
        m_Lobby.SendCrypt(AsMessage(RaidLobbyMessage::CreateRoomReq, request));
        const stRoomServer server = m_Lobby.Await<stCreateRoomAck>(RaidLobbyMessage::CreateRoomAck).server;
        EnterBattle(server, true);
        return server.nRoomID + 1;
    }

    // The member's spawn is done once the host has started it.
    void FinishSpawn() {
        m_Battle->Await<stNumberMessage>(RaidGameMessage::StartMobRegenAck);
        m_Battle->SendCrypt(AsMessage(RaidGameMessage::StartMobRegenEndReq, stEmptyMessage{}));
    }
    std::vector<int> HeardPhases() {
        std::vector<int> phases;
        for (const stMobPhase& phase : m_Battle->Heard<stMobPhase>(RaidGameMessage::MobPhase))
            phases.push_back(phase.nPhase);
        return phases;
    }

    void SetReady() { m_Battle->SendCrypt(AsMessage(RaidGameMessage::ReadyReq, stNumberMessage{.nValue = 1})); }
    int AwaitKick() { return m_Battle ? m_Battle->Await<stKickAck>(RaidGameMessage::KickAck).nUID : 0; }
    void Kick(int uid) { m_Battle->SendCrypt(AsMessage(RaidGameMessage::KickReq, stNumberMessage{.nValue = uid})); }
    void Leave() { m_Battle.reset(); }

    // What this member's device tells the room's other devices, through the battle server's relay, as a game sends it.
    template <class Record>
    void SendDatagram(RaidDatagram type, Record record) {
        m_Datagrams.Send(m_Battle->Cipher(), m_nUdpPort, type, record);
    }

    void ChangePassword(const std::string& password) {
        stPasswordMessage request;
        request.password.Set(password);
        m_Lobby.SendCrypt(AsMessage(RaidLobbyMessage::ChangePassReq, request));
    }

    // What a host's game tells the battle server, `times` times: buffs on `target`, the boss of `bossHero`'s specials
    // against `target`, and this member's own death.
    void SendEveryPacket(int bossHero, int target, int times) {
        constexpr int kPoisonBuff = 14;
        for (int time = 0; time < times; ++time) {
            m_Battle->SendCrypt(AsMessage(RaidGameMessage::AddBuff, stAddBuff{{}, m_nUID, target, kPoisonBuff, 1}));
            m_Battle->SendCrypt(AsMessage(RaidGameMessage::RemoveBuff, stRemoveBuff{{}, target, kPoisonBuff}));
            m_Battle->SendCrypt(AsMessage(RaidGameMessage::BuffInfo, stBuffReport{{}, target, m_nUID, kPoisonBuff, 5}));
            const stMobPoint point{.nMobID = bossHero, .fX = 400, .fY = 230};
            m_Battle->SendCrypt(AsMessage(RaidGameMessage::MakeDoctorMissile, point));
            m_Battle->SendCrypt(AsMessage(RaidGameMessage::GolemMakeMeteo, point));
            m_Battle->SendCrypt(
                AsMessage(RaidGameMessage::GolemSpecialTarget, stMobTarget{.nMobID = bossHero, .nUID = target}));
            m_Battle->SendCrypt(AsMessage(RaidGameMessage::GolemSpecialFire,
                                          stMobRelease{.nMobID = bossHero, .nUID = target, .bDrain = 1}));
            m_Battle->SendCrypt(
                AsMessage(RaidGameMessage::GolemHpHeal, stMobHeal{.nMobID = bossHero, .nHeal = 10, .nHp = 100}));
        }
        m_Battle->SendCrypt(AsMessage(RaidGameMessage::CharDie, stNumberMessage{.nValue = m_nUID}));
    }

    // Each datagram of the raid `times` times: the member's moves, attacks, jumps, potions and skills, its hits on
    // `target` and on `boss`, heals of `target`, damage over time, and the Doctor's missile after `target`.
    void SendEveryDatagram(int target, int boss, int skill, int times) {
        struct HeaderOnly {
            stUDPHeader header;
        };
        for (int time = 0; time < times; ++time) {
            SendDatagram(RaidDatagram::Sync, udpSync_t{.fX = 400, .fY = 230, .fGroundY = 230, .nHp = 500, .nSp = 50});
            SendDatagram(RaidDatagram::PushLeft, udpPush_t{.bPressed = 1});
            SendDatagram(RaidDatagram::PushRight, udpPush_t{.bPressed = 1});
            SendDatagram(RaidDatagram::FireAttack, udpFire_t{.nID = skill, .pose = {0, 400, 230}});
            SendDatagram(RaidDatagram::FireJump, udpFireJump_t{.pose = {0, 400, 230}, .nSpeed = 300, .nJumpCount = 1});
            SendDatagram(RaidDatagram::FireItem, udpFire_t{.nID = 1, .pose = {0, 400, 230}});
            SendDatagram(RaidDatagram::FireSkill, udpFire_t{.nID = skill, .pose = {0, 400, 230}});
            SendDatagram(RaidDatagram::ArriveGameReq, HeaderOnly{});
            SendDatagram(RaidDatagram::ArriveGameAck, HeaderOnly{});
            ruDamageChar_t onMember;
            onMember.nDamage = 10;
            onMember.nTargetUID = target;
            onMember.nSkillID = skill;
            SendDatagram(RaidDatagram::DamageChar, onMember);
            ruDamageMob_t onBoss;
            onBoss.nDamage = 10;
            onBoss.nTargetUID = boss;
            onBoss.nSkillID = skill;
            SendDatagram(RaidDatagram::DamageMob, onBoss);
            ruHpHealChar_t hp;
            hp.nAmount = 10;
            hp.nTargetUID = target;
            SendDatagram(RaidDatagram::HealHp, hp);
            ruSpHealChar_t sp;
            sp.nAmount = 10;
            sp.nTargetUID = target;
            SendDatagram(RaidDatagram::HealSp, sp);
            SendDatagram(RaidDatagram::DotDamage, udpDotDamage_t{.nDamage = 10, .nAttackerUID = m_nUID});
            ruDrGuideMissile_t missile;
            missile.nTargetUID = target;
            missile.fX = 400;
            missile.fY = 230;
            SendDatagram(RaidDatagram::DrGuideMissile, missile);
        }
    }

private:
    void EnterBattle(const stRoomServer& server, bool host = false) {
        m_nUdpPort = server.nUdpPort;
        m_Battle.emplace(server.nTcpPort, GetBuildSettings().packetCipher.raidBattleKey);
        m_Battle->SendCrypt(
            AsMessage(RaidGameMessage::EnterZoneReq, stEnterZoneReq{.nRoom = server.nRoomID & 0xFFFF, .bHost = host}));
        m_Battle->SendCrypt(AsMessage(RaidGameMessage::HeroInfoReq, stHeroMessage{.hero = Hero()}));
        m_Battle->Await<stRaidUserInfo>(RaidGameMessage::MapUserInfoAck);
        m_Battle->SendCrypt(AsMessage(RaidGameMessage::LoadEndReq, stEmptyMessage{}));
    }

    Link m_Lobby;
    std::optional<Link> m_Battle;
    int m_nUID;
    PeerDatagrams m_Datagrams;
    int m_nUdpPort = 0;
    int m_nGrade;
    int m_nHeroID;
};

class Raid : public test::Scenario {
protected:
    // The raid servers run on threads of their own. Before each frame they have dealt with all that reached them, so
    // an echo comes in the frame after its message, on a loaded machine as on an idle one, and the host's boss cannot
    // think between a message of the test and its echo.
    void BeforeFrame() override {
        m_Servers.RaidBattle().Settle();
        m_Servers.RaidLobby().Settle();
        if (m_QuietBoss) m_QuietBoss->SetCurBossAiTimeRandom(kQuietSeconds, kQuietSeconds);
    }

    // From now on the host's boss decides nothing of itself: each frame puts its next thought off, and only what the
    // test sends it comes. What it had decided already still comes.
    void KeepFromThinking(NObject_Character_Boss& boss) { m_QuietBoss = &boss; }

    void RunUntilHeard(const Condition& condition, Caller caller = Caller::current()) {
        RunUntilHeard(condition, kMaxFrames, caller);
    }
    // A second process starts, signs in and finds its way to the room meanwhile.
    void AwaitPeer(const Condition& condition, Caller caller = Caller::current()) {
        RunUntilHeard(condition, 20 * kMaxFrames, caller);
    }

private:
    static constexpr int kMaxFrames = 4000;
    static constexpr int kQuietSeconds = 60;

    engine::Retained<NObject_Character_Boss> m_QuietBoss;

    void RunUntilHeard(const Condition& condition, int maxFrames, Caller caller) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame == maxFrames || HasFatalFailure()) {
                ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line())) << "the servers never answered";
                return;
            }
            RunFrames(1);
        }
    }

protected:
    NUiGameRaid* RaidScreen() { return screens::Switchboard().getUiGameRaid(); }

    void OpenRaidLobby() {
        LogIn(Preset::Veteran);
        OpenRaidLobbyFromTheHub();
    }

    void OpenRaidLobbyFromTheHub() {
        OpenFromHub(LobbyScreen::Raid);
        RunUntilHeard([this] { return RaidScreen() && RaidScreen()->GetIsOpened(); });
        RunUntilIdle();
    }

    void EnterBattleScene() {
        RunUntilHeard([] { return g_pNStage->GetSceneType() == eSCENE_TYPE::Battle && g_RaidUdp->IsStarted(); });
        RunUntilHeard([] { return !g_pNRaidInfo->m_vecRaidPartyInfo.empty(); });
        RunUntilIdle();
    }

    void PickHeroAndGo() {
        ASSERT_TRUE(IsPopUpShown(PopUp::Ready));
        Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(kAldric));
        Tap(kGoBattle);
    }

    static int PartySize() { return static_cast<int>(g_pNRaidInfo->m_vecRaidPartyInfo.size()); }

    void MakeRoom(const std::string& title, const std::string& password) {
        Tap(kMakeButton);
        Tap(kTitleField);
        Type(title);
        if (!password.empty()) {
            Tap(kPasswordField);
            Type(password);
            Screenshot("raid_make_room");
        }
        Tap(kDone);
        PickHeroAndGo();
        EnterBattleScene();
    }

    // The host alone is ready from the start. The boss comes at once, and makes its entrance.
    void StartRaid() { Tap(kReadyButton); }

    void WaitForBattle() {
        RunUntilHeard([] { return g_pNStage->GetGameState() >= eGAME_STATE::StageTitle; });
    }

    // The boss's uid is minus its hero id.
    template <class Boss>
    static Boss* FindBoss() {
        return dynamic_cast<Boss*>(g_pNCharMgr->GetFindUIDChar(-g_pNRaidInfo->m_nRaidBossID));
    }

    template <class Boss>
    Boss* WaitForBoss() {
        RunUntilHeard([] { return FindBoss<Boss>() != nullptr; });
        return FindBoss<Boss>();
    }

    // Another member joins the room that the player made, makes ready, and the player starts the raid with him.
    void StartWithAReadyMember(OtherMember& other) {
        ASSERT_EQ(other.Join(g_pNRaidInfo->m_nRoomID + 1, ""), stJoinRoomAck::kOk);
        RunUntilHeard([] { return PartySize() == 2; });
        other.SetReady();
        RunUntilHeard([] { return g_pNRaidInfo->m_vecRaidPartyInfo.back().bReady; });
        StartRaid();
        other.FinishSpawn();
    }

    // A room of the player's own against the Golem, as far as the boss's first idle moment of the fight.
    NObject_Char_Boss_Golem* FightGolemAlone(const std::string& title) {
        OpenRaidLobby();
        MakeRoom(title, "");
        StartRaid();
        auto* golem = WaitForBoss<NObject_Char_Boss_Golem>();
        if (!golem) return nullptr;
        WaitForBattle();
        WaitForPhase(*golem, NObject_Character_Boss::kPhaseIdle);
        return golem;
    }

    // The rooms of that raid again, once one is there. The indicator holds every touch until the list has come.
    void ShowRoomList(int raidId = kGolemRaid) {
        g_RaidLobbyTcp->SendGetRoomReq(raidId);
        RunUntilHeard([this] { return IsShown(kFirstRoom) && g_pNIndicator->GetCount() == 0; });
        RunUntilIdle();
    }

    // Into the room that `other` made with that password, from the raid lobby.
    void JoinLockedRoom(const std::string& password, int raidId = kGolemRaid) {
        ShowRoomList(raidId);
        Tap(kFirstRoom);
        RunUntilHeard([this] { return IsShown(kMemberPage); });
        Tap(kStartButton);
        ASSERT_TRUE(IsPopUpShown(PopUp::RaidRoom));
        Tap(kEnterField);
        Type(password);
        Tap(kDone);
        PickHeroAndGo();
    }

    void WaitForPhase(NObject_Character_Boss& boss, int phase) {
        RunUntilHeard([&] { return boss.GetPhaseState() == phase; });
    }
};

}  // namespace raid_steps
}  // namespace
