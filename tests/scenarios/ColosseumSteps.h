// The colosseum's steps: its screen opened, a match entered, fought and left.
#pragma once

#include <sys/socket.h>

#include <algorithm>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NGameUDP.h"
#include "sandbox/server/model/Realm.h"
#include "sandbox/server/realtime/Link.h"
#include "state/NMyInfo.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/Scenario.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/hero/NUiGamePopUpSort.h"
#include "ui/popups/pvp/NUiGamePopUpColloseumScore.h"
#include "ui/popups/world/NUiGamePopUpInvadeLog.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {
namespace colosseum_steps {

using testing::ElementsAre;

constexpr char kFieldPortVariable[] = "ARPG_PEER_FIELD_PORT";

enum ScreenTag {
    kZoneButton = 19,
    kZonePlate = 20,
    kZoneLevel = 21,
    kZoneLock = 22,
    kZoneSelection = 23,
    kRankingTab = 8,
    kRewardsTab = 11,
    kRankingPane = 24,
    kRankNick = 30,
    kRankKills = 32,
    kRewardRank = 51,
    kInfoTab = 61,
    kRulesTab = 64,
    kRulePane = 102,
    kInfoPane = 84,
    kTodayStones = 94,
    kTotalStones = 101,
    kBattleButton = 75,
    kShopButton = 80,
    kScoreButton = 90,
    kNewLog = 95,
};
enum LogTag { kLogRoom = 14, kLogKills = 16 };
enum ResultTag { kResultKills = 91 };
enum ReadyTag { kSortButton = 24, kGoBattleButton = 106, kFirstMember = 114 };
enum SortTag { kKeyButton = 5, kKeyCaption = 6, kKeyMarker = 7 };
enum SelectPvPTag { kArenaButton = 17, kDayPvPButton = 34, kDayPvPLocked = 38, kDayPvPLockNote = 39 };
enum MessageTag { kMessageText = 11, kMessageRightButton = 15 };
enum HudTag { kPause = 155, kLeft = 246, kRight = 247, kAttack = 249, kThirdSkill = 287, kLeave = 333 };
enum Frame { kLockedFrame = 2, kOpenFrame = 3 };

constexpr int kKeyTagStep = 1000;
constexpr int kRowTagStep = 1000;
constexpr int kOpenZone = 2;
constexpr int kFirstMonster = 101;
constexpr int kSecondMonster = 102;
constexpr int kFighter = 1;
// The second window's account is the second of its server.
constexpr int kPeerUid = server::Realm::kFirstUid + 1;

class Colosseum : public test::Scenario {
protected:
    static constexpr float kStrikeSeconds = 3;
    static constexpr float kStep = 0.25f;
    // Game time that a wait for the field server or the other player may take. The two processes keep their clocks in
    // step, and the servers answer within a few frames.
    static constexpr float kLinkPatience = 60;
    // What each of two players says once its own health has fallen to the other's strike.
    static constexpr char kStruck[] = "struck";
    // What the first says once it has fallen.
    static constexpr char kFallen[] = "fallen";

    std::optional<test::PeerProcess> m_Peer;

    // A second player, in a process of its own that meets this one in the field server's match.
    test::PeerProcess& StartPeer(const std::string& testName) {
        return m_Peer.emplace(
            testName, test::PeerProcess::Environment{{kFieldPortVariable, std::to_string(m_Servers.Field().Port())}});
    }

    // A process that meets another keeps its game clock in step with the other's, from the second's first frame on.
    // The field server runs on a thread of its own; before each frame it has dealt with all that reached it, so that
    // a wait counts frames in which the server has answered, on a loaded machine as on an idle one.
    void BeforeFrame() override {
        m_Servers.Field().Settle();
        test::KeepInStepWithPeer(m_Peer, engine::Director::instance().getFrameInterval());
    }

    bool RunUntilHeard(const Condition& condition, Caller caller = Caller::current()) {
        return RunUntil(condition, kLinkPatience, caller);
    }

    void OpenColosseum() {
        LogIn();
        OpenFromHub(LobbyScreen::Colloseum);
    }

    int FrameOf(int tag) { return WidgetOf(tag)->GetSprIdx(); }

    // From the screen through the preparation popup to the battle scene, where the datagrams have begun.
    void EnterMatch() {
        OpenColosseum();
        EnterMatchFromTheScreen();
    }

    void EnterMatchFromTheScreen() {
        Tap(kZoneButton + (kOpenZone - 1) * kRowTagStep);
        Tap(kBattleButton);
        ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::Ready));
        Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(kFighter));
        Tap(kGoBattleButton);
        RunUntilHeard([] { return g_GameUdp->IsStarted(); });
        RunUntilScene(eSCENE_TYPE::Battle);
    }

    static NObject_Character* Me() { return g_pNCharMgr->getMainPlayer(); }

    // Until the countdown has run and the result popup is up.
    void LeaveMatch() {
        Tap(kPause);
        Screenshot("colosseum_pause");
        Tap(kLeave);
        EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::ColloseumExit));
        Screenshot("colosseum_leaving");
        RunUntilHeard([] { return IsPopUpShown(ePOPUP_TYPE::Result); });
        RunUntilIdle();
    }

    // Walks to within a strike of it and turns its way. Both players arrive at one spot, so one standing on the other
    // first steps back. It turns again when the target, moved by its own player or by a hit, passes to the other side.
    void Approach(const std::function<NObject_Character*()>& target) {
        constexpr float kReach = 90;
        constexpr float kTooClose = 30;
        constexpr float kBackedOff = 60;
        int held = 0;
        const auto hold = [&](int key) {
            if (key == held) return;
            if (held) Release();
            if (key) Press(key);
            held = key;
        };
        bool backing = false;
        RunUntilHeard([&] {
            if (!target()) return true;
            const float gap = target()->getPositionX() - Me()->getPositionX();
            backing = std::abs(gap) < (backing ? kBackedOff : kTooClose);
            const bool leftward = gap < 0;
            if (backing) {
                hold(leftward ? kRight : kLeft);
                return false;
            }
            const bool ready = std::abs(gap) < kReach && Me()->IsFacingLeft() == leftward;
            if (!ready) hold(leftward ? kLeft : kRight);
            return ready;
        });
        hold(0);
        RunFrames(5);
    }

    // One strike at a time, until the other side says that it took one. A strike whose datagram is lost is a miss, as
    // the game has it: nothing is sent again, and this side's copy of the other, which showed the hit at once, is put
    // right by the other's next sync. So only the other side can tell that a strike landed.
    void StrikeUntil(const std::function<NObject_Character*()>& target, const Condition& landed,
                     Caller caller = Caller::current()) {
        for (float struck = 0; !landed() && !HasFailure(); struck += kStrikeSeconds) {
            if (struck > kLinkPatience) {
                ADD_FAILURE_AT(caller.file_name(), caller.line()) << "no strike landed";
                return;
            }
            Approach(target);
            TryTap(kAttack);
            for (float waited = 0; waited < kStrikeSeconds && !landed(); waited += kStep) RunSeconds(kStep);
        }
    }

    // The other side's report of the health that the strike left it, or its next sync, reaches this side.
    void RunUntilReportedStruck(const std::function<NObject_Character*()>& target) {
        RunUntilHeard([&] { return !target() || target()->GetCurHp() < target()->GetMaxHp(); });
    }

    void AttackUntil(const Condition& condition) {
        int frame = 0;
        RunUntilHeard([&] {
            if (++frame % 20 == 0) TryTap(kAttack);
            return condition();
        });
    }
};

}  // namespace colosseum_steps
}  // namespace
