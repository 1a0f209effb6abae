// The boss raid, played by touch against the stand-in raid lobby and raid battle servers: the room list, a room with
// a password, the room phase, both bosses, the result and the way back.
#include <deque>
#include <set>

#include "battle/bosses/NObject_Char_Boss_Doctor.h"
#include "battle/bosses/NObject_Char_Boss_Golem.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/BuildSettings.h"
#include "core/NIndicator.h"
#include "data/GameText.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/realtime/NRaidUDP.h"
#include "net/realtime/wire/RaidGamePackets.h"
#include "net/realtime/wire/RaidLobbyPackets.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "state/Screens.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/Scenario.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/raid/NUiGamePopUpRaidResult.h"
#include "ui/screens/raid/NUiGameRaid.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using PopUp = ePOPUP_TYPE;

enum RaidTag {
    kSecondBossTab = 8,
    kFirstRoom = 24,
    kFirstRoomTitle = 28,
    kFirstRoomLock = 29,
    kStartButton = 48,
    kSearchButton = 64,
    kMakeButton = 67,
    kMemberPage = 79,
    kFirstMemberName = 87,
};
enum PageTag { kFirstPageButton = 18, kFirstPageNumber = 19, kPageTagStep = 2 };
enum RoomTag { kClose = 10, kDone = 13, kTitleField = 18, kPasswordField = 22, kOpenMark = 26, kEnterField = 30 };
enum ReadyTag { kGoBattle = 106 };
enum HudTag { kReadyButton = 303 };
enum ResultTag { kLobbyButton = 35 };
enum MessageTag { kMessage = 11, kConfirm = 15 };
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

    private:
        void Parse(int, PacketBytes packet) override { m_Packets.emplace_back(packet.begin(), packet.end()); }

        std::deque<std::vector<std::uint8_t>> m_Packets;
    };

    explicit OtherMember(int lobbyPort) : m_Lobby(lobbyPort, GetBuildSettings().packetCipher.raidLobbyKey) {}

    static stHeroInfo Hero() {
        stHeroInfo hero{.nUID = kOtherUID, .nID = kOtherHero, .nGrade = 3, .nLevel = 25};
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

    void Create(int raidId, const std::string& password) {
        stCreateRoomReq request{.nRaidID = static_cast<std::int16_t>(raidId), .hero = Hero()};
        request.name.Set("RivalRoom");
        request.password.Set(password);
        m_Lobby.SendCrypt(AsMessage(RaidLobbyMessage::CreateRoomReq, request));
        EnterBattle(m_Lobby.Await<stCreateRoomAck>(RaidLobbyMessage::CreateRoomAck).server, true);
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

private:
    void EnterBattle(const stRoomServer& server, bool host = false) {
        m_Battle.emplace(server.nTcpPort, GetBuildSettings().packetCipher.raidBattleKey);
        m_Battle->SendCrypt(
            AsMessage(RaidGameMessage::EnterZoneReq, stEnterZoneReq{.nRoom = server.nRoomID & 0xFFFF, .bHost = host}));
        m_Battle->SendCrypt(AsMessage(RaidGameMessage::HeroInfoReq, stHeroMessage{.hero = Hero()}));
        m_Battle->Await<stRaidUserInfo>(RaidGameMessage::MapUserInfoAck);
        m_Battle->SendCrypt(AsMessage(RaidGameMessage::LoadEndReq, stEmptyMessage{}));
    }

    Link m_Lobby;
    std::optional<Link> m_Battle;
};

class Raid : public test::Scenario {
protected:
    // The raid servers run on threads of their own. Before each frame they have dealt with all that reached them, so
    // an echo comes in the frame after its message, on a loaded machine as on an idle one, and the host's boss cannot
    // think between a message of the test and its echo.
    void BeforeFrame() override {
        m_Servers.RaidBattle().Settle();
        m_Servers.RaidLobby().Settle();
    }

    void RunUntilHeard(const Condition& condition, Caller caller = Caller::current()) {
        RunUntilHeard(condition, kMaxFrames, caller);
    }
    // A second process starts, signs in and finds its way to the room meanwhile.
    void AwaitPeer(const Condition& condition, Caller caller = Caller::current()) {
        RunUntilHeard(condition, 20 * kMaxFrames, caller);
    }

private:
    static constexpr int kMaxFrames = 4000;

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

    // The Golem's rooms again, once one is there. The indicator holds every touch until the list has come.
    void ShowRoomList() {
        g_RaidLobbyTcp->SendGetRoomReq(kGolemRaid);
        RunUntilHeard([this] { return IsShown(kFirstRoom) && g_pNIndicator->GetCount() == 0; });
        RunUntilIdle();
    }

    // Into the room that `other` made with that password, from the raid lobby.
    void JoinLockedRoom(const std::string& password) {
        ShowRoomList();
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

TEST_F(Raid, TheLobbyShowsTheBossAndMakesARoomWithAPassword) {
    OpenRaidLobby();
    EXPECT_EQ(g_pNRaidInfo->m_nSelectRaidID, kGolemRaid);
    Screenshot("raid_rooms_empty");

    MakeRoom("Stonebreakers", "1234");
    EXPECT_TRUE(g_pNRaidInfo->m_bHost);
    EXPECT_EQ(g_pNRaidInfo->m_strRoomPassword, "1234");
    Screenshot("raid_room_golem");
}

TEST_F(Raid, ThePageStaysWithinTheRoomsAfterABossSwitchOrAShorterList) {
    OpenRaidLobby();
    // The rooms below are the test's own: no answer of the server replaces them.
    g_RaidLobbyTcp->DisConnect();
    constexpr int kGolemRooms = 11;
    constexpr int kDoctorRooms = 6;
    for (int number = 1; number <= kGolemRooms + kDoctorRooms; ++number) {
        g_pNRaidInfo->AddRoomInfo({.nRoomID = number,
                                   .strTitle = "Room" + std::to_string(number),
                                   .nRaidID = number <= kGolemRooms ? kGolemRaid : kDoctorRaid});
    }
    RaidScreen()->UpdateList();
    const auto pageNumbers = [this] {
        std::vector<std::string> numbers;
        for (int i = 0; i < NUiGameRaid::kPageButtons; ++i) {
            const int tag = kFirstPageNumber + kPageTagStep * i;
            if (IsShown(kFirstPageButton + kPageTagStep * i)) numbers.push_back(TextOf(tag));
        }
        return numbers;
    };

    Tap(kFirstPageButton + 2 * kPageTagStep);
    EXPECT_EQ(RaidScreen()->GetCurPage(), 2);
    EXPECT_EQ(TextOf(kFirstRoomTitle), "Room11");

    // The Doctor's six rooms fill two pages: the third is gone, and the second is shown instead.
    Tap(kSecondBossTab);
    EXPECT_EQ(RaidScreen()->GetCurPage(), 1);
    EXPECT_EQ(pageNumbers(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(TextOf(kFirstRoomTitle), "Room17");
    Screenshot("raid_rooms_pages");

    // Three of them are taken away, as the server's notices would: one page is left.
    for (int number = 15; number <= 17; ++number) g_pNRaidInfo->DelRoomInfo(number);
    RaidScreen()->UpdateList();
    EXPECT_EQ(RaidScreen()->GetCurPage(), 0);
    EXPECT_EQ(pageNumbers(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(TextOf(kFirstRoomTitle), "Room12");
}

TEST_F(Raid, DoneChecksTheTextsThatWereNeverConfirmed) {
    OpenRaidLobby();
    Tap(kMakeButton);
    Tap(kPasswordField);
    TypeUnconfirmed("12a");
    Tap(kDone);
    ASSERT_TRUE(IsPopUpShown(PopUp::Message));
    EXPECT_EQ(TextOf(kMessage), GameText(1137));
    Tap(kConfirm);
    EXPECT_TRUE(IsPopUpShown(PopUp::RaidRoom));
    EXPECT_FALSE(IsPopUpShown(PopUp::Ready));
    EXPECT_TRUE(IsShown(kOpenMark));

    Tap(kTitleField);
    TypeUnconfirmed("Stone!");
    Tap(kDone);
    ASSERT_TRUE(IsPopUpShown(PopUp::Message));
    Tap(kConfirm);
    EXPECT_FALSE(IsPopUpShown(PopUp::Ready));

    // Without a number the server is asked anyway, and finds no room.
    Tap(kClose);
    Tap(kSearchButton);
    Tap(kDone);
    RunUntilHeard([] { return IsPopUpShown(PopUp::Message); });
    EXPECT_EQ(TextOf(kMessage), GameText(1895));
    Tap(kConfirm);
}

TEST_F(Raid, ALostLobbyLinkSaysSoAndLetsTheIndicatorGo) {
    OpenRaidLobby();
    g_RaidLobbyTcp->SendGetRoomReq(kGolemRaid);
    m_Servers.RaidLobby().DropLinks();
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidDisconnected); });
    EXPECT_FALSE(g_RaidLobbyTcp->IsConnected());
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    RunUntilIdle();
    Tap(kConfirm);
}

TEST_F(Raid, APlayerAloneBeatsTheGolemAndGoesBackToTheRaidLobby) {
    OpenRaidLobby();
    MakeRoom("Solo", "");
    StartRaid();
    auto* golem = WaitForBoss<NObject_Char_Boss_Golem>();
    ASSERT_NE(golem, nullptr);
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kRoar);
    Screenshot("raid_golem");
    WaitForBattle();
    WaitForPhase(*golem, NObject_Character_Boss::kPhaseIdle);

    golem->SetCurHp(0);
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidResult) && g_pNIndicator->GetCount() == 0; });
    auto* result = g_pNPopUpMgr->GetPopUp<NUiGamePopUpRaidResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsWin());
    EXPECT_EQ(result->GetShownRowCount(), 1);
    RunUntilIdle();
    Screenshot("raid_result");

    Back();
    RunUntilHeard([this] {
        return g_pNStage->GetSceneType() == eSCENE_TYPE::Lobby && RaidScreen() && RaidScreen()->isVisible();
    });
    EXPECT_FALSE(g_RaidGameTcp->IsConnected());
}

TEST_F(Raid, AStunBreaksTheGolemsGripAndThePlayerLandsWhereTheyWere) {
    OpenRaidLobby();
    MakeRoom("Grip", "");
    StartRaid();
    auto* golem = WaitForBoss<NObject_Char_Boss_Golem>();
    ASSERT_NE(golem, nullptr);
    WaitForBattle();
    WaitForPhase(*golem, NObject_Character_Boss::kPhaseIdle);
    NObject_Character* player = g_pNCharMgr->getMainPlayer();
    const engine::Vec2 before = player->getPosition();
    engine::Node* ground = player->getParent();

    g_RaidGameTcp->SendGolemSpecialTarget(golem->GetHeroID(), player->GetUID());
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kHold);
    EXPECT_EQ(golem->GetHeldUID(), player->GetUID());
    EXPECT_NE(player->getParent(), ground);
    Screenshot("raid_golem_grab");

    golem->GetBuffs().InitAddBuff(kStunBuff);
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kGrabBroken);
    RunUntilHeard([&] { return golem->GetHeldUID() == 0; });
    EXPECT_EQ(player->getParent(), ground);
    // Back where it was caught; the crush that it escaped still pushes it a little.
    EXPECT_NEAR(player->getPositionX(), before.x, 30);
    RunUntilHeard([&] { return player->GetBuffs().GetBuff(kFreedBuff) != nullptr; });
}

TEST_F(Raid, TheMemberHearsEveryPhaseThatTheHostsDoctorPlays) {
    OpenRaidLobby();
    Tap(kSecondBossTab);
    RunUntilIdle();
    MakeRoom("Duo", "");
    OtherMember other(m_Servers.RaidLobby().Port());
    ASSERT_EQ(other.Join(g_pNRaidInfo->m_nRoomID + 1, ""), stJoinRoomAck::kOk);
    RunUntilHeard([] { return PartySize() == 2; });
    other.SetReady();
    RunUntilHeard([] { return g_pNRaidInfo->m_vecRaidPartyInfo.back().bReady; });
    StartRaid();
    other.FinishSpawn();
    auto* doctor = WaitForBoss<NObject_Char_Boss_Doctor>();
    ASSERT_NE(doctor, nullptr);
    WaitForBattle();

    // The host's boss plays only what the server echoes, so the member hears each phase that the host plays.
    std::set<int> played;
    std::vector<int> heard;
    for (int frame = 0; heard.size() < 6 && frame < 4000 && !HasFailure(); ++frame) {
        RunFrames(1);
        played.insert(doctor->GetPhaseState());
        for (const int phase : other.HeardPhases()) heard.push_back(phase);
    }
    RunFrames(2);
    played.insert(doctor->GetPhaseState());
    ASSERT_GE(heard.size(), 6u);
    // Idling and walking may last less than a frame; every attack lasts its whole action.
    for (const int phase : heard) {
        if (phase == NObject_Character_Boss::kPhaseIdle || phase == NObject_Character_Boss::kPhaseWalk) continue;
        EXPECT_TRUE(played.contains(phase)) << "phase " << phase;
    }
}

TEST_F(Raid, TheDoctorsTimeRunsOutInAFinalBarrage) {
    OpenRaidLobby();
    Tap(kSecondBossTab);
    RunUntilIdle();
    EXPECT_EQ(g_pNRaidInfo->m_nSelectRaidID, kDoctorRaid);
    MakeRoom("Lab", "");
    StartRaid();
    auto* doctor = WaitForBoss<NObject_Char_Boss_Doctor>();
    ASSERT_NE(doctor, nullptr);
    WaitForBattle();
    WaitForPhase(*doctor, NObject_Character_Boss::kPhaseIdle);
    Screenshot("raid_doctor");

    g_pNCharMgr->ProcRaidTimeEnd();
    WaitForPhase(*doctor, NObject_Char_Boss_Doctor::kFinalAttack);
    RunUntilHeard([&] { return doctor->GetBarrageCount() > 0; });
    Screenshot("raid_doctor_final");
}

TEST_F(Raid, ALockedRoomTakesTheRightPasswordAndItsHostHandsOverOnLeaving) {
    OpenRaidLobby();
    OtherMember other(m_Servers.RaidLobby().Port());
    other.Create(kGolemRaid, "4321");
    ShowRoomList();
    EXPECT_EQ(TextOf(kFirstRoomTitle), "RivalRoom");
    EXPECT_TRUE(IsShown(kFirstRoomLock));
    Screenshot("raid_rooms");

    Tap(kFirstRoom);
    RunUntilHeard([this] { return IsShown(kMemberPage); });
    EXPECT_EQ(TextOf(kFirstMemberName), "Rival");
    Tap(kStartButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::RaidRoom));
    Tap(kEnterField);
    Type("1111");
    Tap(kDone);
    PickHeroAndGo();
    RunUntilHeard([] { return IsPopUpShown(PopUp::Message); });
    EXPECT_EQ(TextOf(kMessage), GameText(1886));
    Tap(kConfirm);

    Tap(kStartButton);
    Tap(kEnterField);
    Type("4321");
    Tap(kDone);
    PickHeroAndGo();
    EnterBattleScene();
    RunUntilHeard([] { return PartySize() == 2; });
    EXPECT_FALSE(g_pNRaidInfo->m_bHost);
    Screenshot("raid_room_member");

    other.Leave();
    RunUntilHeard([] { return g_pNRaidInfo->m_bHost; });
    EXPECT_EQ(PartySize(), 1);

    OtherMember second(m_Servers.RaidLobby().Port());
    EXPECT_EQ(second.Join(g_pNRaidInfo->m_nRoomID + 1, "4321"), stJoinRoomAck::kOk);
    RunUntilHeard([] { return PartySize() == 2; });
    g_RaidGameTcp->SendKickReq(kOtherUID);
    EXPECT_EQ(second.AwaitKick(), kOtherUID);
    RunUntilHeard([] { return PartySize() == 1; });
}

TEST_F(Raid, TheGolemsTimeRunsOutAndTheRaidEndsInTheResult) {
    OpenRaidLobby();
    MakeRoom("Late", "");
    StartRaid();
    auto* golem = WaitForBoss<NObject_Char_Boss_Golem>();
    ASSERT_NE(golem, nullptr);
    WaitForBattle();
    WaitForPhase(*golem, NObject_Character_Boss::kPhaseIdle);

    // Worn down already, so that the first meteor ends it.
    NObject_Character* player = g_pNCharMgr->getMainPlayer();
    player->SetCurHp(1);
    g_pNCharMgr->ProcRaidTimeEnd();
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kWindUp);
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kFinalAttack);
    Screenshot("raid_golem_final");
    RunUntilHeard([&] { return player->IsDie(); });
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidResult) && g_pNIndicator->GetCount() == 0; });
    auto* result = g_pNPopUpMgr->GetPopUp<NUiGamePopUpRaidResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsWin());
    RunUntilIdle();
    Screenshot("raid_result_lost");

    Tap(kLobbyButton);
    RunUntilHeard([this] {
        return g_pNStage->GetSceneType() == eSCENE_TYPE::Lobby && RaidScreen() && RaidScreen()->isVisible();
    });
    EXPECT_FALSE(g_RaidGameTcp->IsConnected());
}

TEST_F(Raid, AKickedPlayerIsToldSoAndLeavesTheRoom) {
    OpenRaidLobby();
    OtherMember other(m_Servers.RaidLobby().Port());
    other.Create(kGolemRaid, "55");
    JoinLockedRoom("55");
    EnterBattleScene();
    RunUntilHeard([] { return PartySize() == 2; });

    other.Kick(g_pNMyInfo->m_nUID);
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidRoomClosed); });
    EXPECT_FALSE(g_RaidGameTcp->IsConnected());
    EXPECT_TRUE(g_pNRaidInfo->m_vecRaidPartyInfo.empty());
    RunUntilIdle();
    Screenshot("raid_kicked");
    Tap(kConfirm);
    RunUntilHeard([this] {
        return g_pNStage->GetSceneType() == eSCENE_TYPE::Lobby && RaidScreen() && RaidScreen()->isVisible();
    });
}

TEST_F(Raid, ARoomThatItsLastPlayerLeavesInBattleLeavesEveryRoomList) {
    OpenRaidLobby();
    OtherMember other(m_Servers.RaidLobby().Port());
    other.Create(kGolemRaid, "");
    ShowRoomList();

    other.Leave();
    RunUntilHeard([this] { return !IsShown(kFirstRoom); });
}

// Two game processes raid the Golem together: the member joins by touch, both play the same phases on the host's
// word, the member's grab is broken by a stun on the host, and both see the boss fall and the result.
// Not run by default: on a heavily loaded machine the two processes, each on its own clock, fall out of step and the
// test can fail; run it with --gtest_also_run_disabled_tests.
TEST_F(Raid, DISABLED_TwoPlayersInTwoProcessesSeeTheSameGolemToItsEnd) {
    OpenRaidLobby();
    MakeRoom("Pair", kPairPassword);
    test::PeerProcess peer("Raid.DISABLED_SecondPlayer",
                           {{kLobbyPortVariable, std::to_string(m_Servers.RaidLobby().Port())}});
    AwaitPeer([] { return PartySize() == 2 && g_pNRaidInfo->m_vecRaidPartyInfo.back().bReady; });
    const int memberUID = g_pNRaidInfo->m_vecRaidPartyInfo.back().HeroInfo.nUID;
    StartRaid();
    auto* golem = WaitForBoss<NObject_Char_Boss_Golem>();
    ASSERT_NE(golem, nullptr);
    WaitForBattle();
    WaitForPhase(*golem, NObject_Character_Boss::kPhaseIdle);

    g_RaidGameTcp->SendGolemSpecialTarget(golem->GetHeroID(), memberUID);
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kHold);
    EXPECT_EQ(golem->GetHeldUID(), memberUID);
    golem->GetBuffs().InitAddBuff(kStunBuff);
    WaitForPhase(*golem, NObject_Char_Boss_Golem::kGrabBroken);
    RunUntilHeard([&] { return golem->GetHeldUID() == 0; });
    WaitForPhase(*golem, NObject_Character_Boss::kPhaseIdle);

    golem->SetCurHp(0);
    RunUntilHeard([] { return IsPopUpShown(PopUp::RaidResult) && g_pNIndicator->GetCount() == 0; });
    auto* result = g_pNPopUpMgr->GetPopUp<NUiGamePopUpRaidResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsWin());
    EXPECT_EQ(result->GetShownRowCount(), 2);
    RunUntilIdle();
    Screenshot("raid_result_pair");
    AwaitPeer([&] { return peer.HasEnded(); });
    EXPECT_EQ(peer.Wait(), 0);
}

// Started by the test above, in a process of its own: an account of its own, the first player's raid servers.
TEST_F(Raid, DISABLED_SecondPlayer) {
    const std::optional<std::string> port = test::PeerProcess::Given(kLobbyPortVariable);
    ASSERT_TRUE(port);
    m_Servers.WithRealm([&](server::Realm& realm) {
        realm.CreateAccount();
        realm.raidLobbyPort = std::stoi(*port);
    });
    OpenRaidLobby();
    JoinLockedRoom(kPairPassword);
    EnterBattleScene();
    RunUntilHeard([] { return PartySize() == 2; });
    EXPECT_FALSE(g_pNRaidInfo->m_bHost);
    Tap(kReadyButton);

    auto* golem = WaitForBoss<NObject_Char_Boss_Golem>();
    ASSERT_NE(golem, nullptr);
    std::set<int> seen;
    auto watch = [&](const Condition& condition) {
        RunUntilHeard([&] {
            // The fallen boss goes away with the battle.
            if (const auto* boss = FindBoss<NObject_Char_Boss_Golem>()) seen.insert(boss->GetPhaseState());
            return condition();
        });
    };
    NObject_Character* player = g_pNCharMgr->getMainPlayer();
    engine::Node* ground = player->getParent();
    watch([&] { return golem->GetHeldUID() == player->GetUID(); });
    EXPECT_NE(player->getParent(), ground);
    watch([&] { return golem->GetHeldUID() == 0; });
    EXPECT_EQ(player->getParent(), ground);
    watch([] { return IsPopUpShown(PopUp::RaidResult) && g_pNIndicator->GetCount() == 0; });
    for (const int phase :
         std::initializer_list<int>{NObject_Char_Boss_Golem::kRoar, NObject_Char_Boss_Golem::kHold,
                                    NObject_Char_Boss_Golem::kGrabBroken, NObject_Character_Boss::kPhaseDeath}) {
        EXPECT_TRUE(seen.contains(phase)) << "phase " << phase;
    }
    auto* result = g_pNPopUpMgr->GetPopUp<NUiGamePopUpRaidResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsWin());
    RunUntilIdle();
    Screenshot("raid_result_member");
}

}  // namespace
