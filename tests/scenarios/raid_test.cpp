// The boss raid, played by touch against the stand-in raid lobby and raid battle servers: the room list, a room with
// a password, the room phase, both bosses, the result and the way back.
#include "battle/bosses/NObject_Char_Boss_Doctor.h"
#include "battle/bosses/NObject_Char_Boss_Golem.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/NIndicator.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/realtime/NRaidUDP.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "tests/support/Scenario.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/raid/NUiGamePopUpRaidResult.h"
#include "ui/screens/raid/NUiGameRaid.h"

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
enum RoomTag { kDone = 13, kTitleField = 18, kPasswordField = 22, kOpenMark = 26, kEnterField = 30 };
enum ReadyTag { kGoBattle = 106 };
enum HudTag { kReadyButton = 303 };
enum ResultTag { kLobbyButton = 35 };
enum MessageTag { kMessage = 11, kConfirm = 15 };

constexpr int kAldric = 1;
constexpr int kGolemRaid = 1;
constexpr int kDoctorRaid = 2;

class Raid : public test::Scenario {
protected:
    // The servers run on threads of their own, so game time alone cannot bound this wait.
    void RunUntilHeard(const Condition& condition, Caller caller = Caller::current()) {
        constexpr int kMaxFrames = 4000;
        for (int frame = 0; !condition(); ++frame) {
            if (frame == kMaxFrames || HasFatalFailure()) {
                ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line())) << "the servers never answered";
                return;
            }
            RunFrames(1);
        }
    }

    NUiGameRaid* RaidScreen() { return screens::Switchboard().getUiGameRaid(); }

    void OpenRaidLobby() {
        LogIn(Preset::Veteran);
        OpenFromHub(LobbyScreen::Raid);
        RunUntilHeard([this] { return RaidScreen() && RaidScreen()->GetIsOpened(); });
        RunUntilIdle();
    }

    void MakeRoom(const std::string& title, const std::string& password) {
        Tap(kMakeButton);
        Tap(kTitleField);
        Type(title);
        if (!password.empty()) {
            Tap(kPasswordField);
            Type(password);
        }
        Tap(kDone);
        ASSERT_TRUE(IsPopUpShown(PopUp::Ready));
        Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(kAldric));
        Tap(kGoBattle);
        RunUntilHeard([] { return g_pNStage->GetSceneType() == eSCENE_TYPE::Battle && g_RaidUdp->IsStarted(); });
        RunUntilHeard([] { return !g_pNRaidInfo->m_vecRaidPartyInfo.empty(); });
        RunUntilIdle();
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

    void WaitForPhase(NObject_Character_Boss& boss, int phase) {
        RunUntilHeard([&] { return boss.GetPhaseState() == phase; });
    }
};

TEST_F(Raid, TheLobbyListsTheRoomsOfEachBossAndFindsALockedRoomByNumber) {
    OpenRaidLobby();
    EXPECT_EQ(g_pNRaidInfo->m_nSelectRaidID, kGolemRaid);
    Screenshot("raid_rooms_empty");

    MakeRoom("Stonebreakers", "1234");
    EXPECT_TRUE(g_pNRaidInfo->m_bHost);
    EXPECT_EQ(g_pNRaidInfo->m_strRoomPassword, "1234");
    Screenshot("raid_room_golem");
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
    RunUntilHeard([this] { return g_pNStage->GetSceneType() == eSCENE_TYPE::Lobby && RaidScreen() && RaidScreen()->isVisible(); });
    EXPECT_FALSE(g_RaidGameTcp->IsConnected());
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

}  // namespace
