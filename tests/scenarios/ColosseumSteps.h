// The colosseum's steps: its screen opened, a match entered, fought and left.
#pragma once

#include <algorithm>
#include <deque>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/BuildSettings.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NGameUDP.h"
#include "net/realtime/wire/BattlePackets.h"
#include "net/realtime/wire/FieldDatagrams.h"
#include "net/realtime/wire/FieldPackets.h"
#include "sandbox/server/model/Realm.h"
#include "sandbox/server/realtime/Link.h"
#include "state/NMyInfo.h"
#include "tests/scenarios/PeerDatagrams.h"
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
// The countdown to leaving.
enum ExitTag { kStayButton = 3, kLeavingText = 8, kSecondsText = 9, kSecondsLeft = 10 };
enum Frame { kLockedFrame = 2, kOpenFrame = 3 };

constexpr int kKeyTagStep = 1000;
constexpr int kRowTagStep = 1000;
constexpr int kOpenZone = 2;
constexpr int kFirstMonster = 101;
constexpr int kSecondMonster = 102;
constexpr int kFighter = 1;
// The second window's account is the second of its server.
constexpr int kPeerUid = server::Realm::kFirstUid + 1;

// A second player on the field without a game of its own: it says, packet by packet and datagram by datagram, what a
// player's game would.
class FieldRival : public CMyTCP {
public:
    static constexpr int kUid = 8889;

    explicit FieldRival(int port) : CMyTCP(stTcpFormat{}) {
        SetServerInfo("127.0.0.1", static_cast<std::uint16_t>(port));
        Init();
        const auto ack = Await<stFieldConnectAck>(FieldMessage::ConnectAck);
        m_Cipher = {ack.connectionKey, GetBuildSettings().packetCipher.fieldKey};
        m_nUdpPort = ack.nUdpPort;
    }

    // On the field, as a game is once its battle scene has been entered.
    void Enter(int heroId) {
        stHeroInfoReq hero{.hero = {.nUID = kUid, .nID = heroId, .nGrade = 3, .nLevel = 20}};
        hero.hero.SetNickName("Rival");
        SendCrypt(AsMessage(FieldMessage::HeroInfoReq, hero));
        SendCrypt(AsMessage(FieldMessage::LoadEndReq, stEmptyMessage{}));
    }
    // Off the field, as a game that asks for its result.
    void LeaveField() { SendCrypt(AsMessage(FieldMessage::GetResultReq, stEmptyMessage{})); }

    // What a player's game tells the field server, `times` times: hits on `monster`, buffs on itself, a death by
    // `killer`'s hand and a revive.
    void SendEveryPacket(int monster, int killer, int times) {
        for (int time = 0; time < times; ++time) {
            SendCrypt(AsMessage(FieldMessage::AttackReq, stAttackReq{.nDamage = 1, .nMobID = monster}));
            SendCrypt(AsMessage(FieldMessage::AddBuff, stAddBuff{{}, kUid, kUid, kPoisonBuff, 1}));
            SendCrypt(AsMessage(FieldMessage::RemoveBuff, stRemoveBuff{{}, kUid, kPoisonBuff}));
            SendCrypt(AsMessage(FieldMessage::BuffInfo, stBuffReport{{}, kUid, kUid, kPoisonBuff, 5}));
            SendCrypt(AsMessage(FieldMessage::DieReq, stNumberMessage{.nValue = killer}));
            SendCrypt(AsMessage(FieldMessage::ReviveReq, stEmptyMessage{}));
        }
    }

    // Each datagram of the colosseum `times` times, through the field server's relay: its hero's moves, attacks,
    // jumps, potions and skills, a skill's effect on `target`, its hits on `target`, a monster's hit on itself, and
    // damage over time.
    void SendEveryDatagram(int target, int monster, int skill, int times) {
        struct HeaderOnly {
            stUDPHeader header;
        };
        const stUdpPose pose = {0, 400, 230};
        for (int time = 0; time < times; ++time) {
            SendDatagram(FieldDatagram::Sync, udpSync_t{.fX = 400, .fY = 230, .fGroundY = 230, .nHp = 500, .nSp = 50});
            SendDatagram(FieldDatagram::PushLeft, udpPush_t{.bPressed = 1});
            SendDatagram(FieldDatagram::PushRight, udpPush_t{.bPressed = 1});
            udpSetTargetEffect_t effect;
            effect.nTargetUID = target;
            effect.fileName.Set("coin_gold.nani");
            SendDatagram(FieldDatagram::SetTargetEffect, effect);
            udpTryAttack_t hit;
            hit.nDamage = 10;
            hit.nTargetUID = target;
            hit.nSkillID = skill;
            SendDatagram(FieldDatagram::TryAttack, hit);
            udpGetDamage_t report;
            report.pose = pose;
            report.nHp = 400;
            SendDatagram(FieldDatagram::GetDamage, report);
            udpDamageFromMob_t struck;
            struck.nDamage = 10;
            struck.nMobID = monster;
            struck.nSkillID = skill;
            struck.nHp = 390;
            SendDatagram(FieldDatagram::DamageFromMob, struck);
            SendDatagram(FieldDatagram::FireAttack, udpFire_t{.nID = skill, .pose = pose});
            SendDatagram(FieldDatagram::FireJump, udpFireJump_t{.pose = pose, .nSpeed = 300, .nJumpCount = 1});
            SendDatagram(FieldDatagram::FireItem, udpFire_t{.nID = 1, .pose = pose});
            SendDatagram(FieldDatagram::FireSkill, udpFire_t{.nID = skill, .pose = pose});
            SendDatagram(FieldDatagram::ArriveGameReq, HeaderOnly{});
            SendDatagram(FieldDatagram::ArriveGameAck, HeaderOnly{});
            SendDatagram(FieldDatagram::DotDamage, udpDotDamage_t{.nDamage = 10, .nAttackerUID = kUid, .pose = pose});
        }
    }

private:
    static constexpr int kPoisonBuff = 14;
    // Of the field's encrypted datagrams.
    static constexpr int kOuterType = -100;

    template <class Record>
    Record Await(FieldMessage type) {
        for (;; m_Packets.pop_front()) {
            while (m_Packets.empty()) Update(0);
            if (ReadRecord<stTcpHeader>(m_Packets.front()).nType != ToInt(type)) continue;
            const auto record = ReadRecord<Record>(m_Packets.front());
            m_Packets.pop_front();
            return record;
        }
    }

    template <class Record>
    void SendDatagram(FieldDatagram type, Record record) {
        m_Datagrams.Send(m_Cipher, m_nUdpPort, type, record);
    }

    void Parse(int, PacketBytes packet) override { m_Packets.emplace_back(packet.begin(), packet.end()); }

    std::deque<std::vector<std::uint8_t>> m_Packets;
    PeerDatagrams m_Datagrams{kUid, kOuterType};
    int m_nUdpPort = 0;
};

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
        // The fight goes on during the countdown: nothing of it stands over the player's hero.
        constexpr float kBodyHeight = 120;
        const engine::Vec2 feet = Me()->convertToWorldSpace({});
        const engine::Rect body{feet.x - 30, feet.y, 60, kBodyHeight};
        for (const int tag : {kStayButton, kLeavingText, kSecondsText, kSecondsLeft}) {
            EXPECT_FALSE(WidgetOf(tag)->getWorldBoundingBox().intersects(body)) << tag;
        }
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
