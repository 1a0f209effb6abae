// The hell gate. Its two difficulties speak alike, but on the harder the heroes carry their wounds from floor to floor.
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/Saturate.h"
#include "data/ServerTables.h"
#include "net/web/BattleReplies.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "net/web/Rewards.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "state/Team.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/hellgate/NUiGameHellGate.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text { kHellGate = 67 };
enum InfoResult { kInfoLevelTooLow = -1 };
enum StartResult { kNoStamina = -1, kStartLevelTooLow = -2 };

constexpr int kOpeningLevel = 2;
constexpr int kMilestoneFloor = 20;
// What a cleared floor of the hell difficulty costs each hero, as shares of its maximum.
constexpr float kHpToll = 0.1f;
constexpr float kSpToll = 0.5f;

// The screen is redrawn only in the lobby and while it is visible. Otherwise the new state simply
// waits in the player's data.
void RefreshHellGateScreen() {
    if (!screens::InLobby()) return;
    if (NUiGameHellGate* screen = screens::IfVisible(screens::Switchboard().getUiGameHellGate())) {
        screen->UpdateHellGate();
    }
}

// Tells whether the gate is open to the player.
bool StoreProgress(const JsonView& reply, HellGateLevel level) {
    const int result = reply.Result(kInfoLevelTooLow);
    if (result == kInfoLevelTooLow) RefuseForLevel(kHellGate, kOpeningLevel);
    if (result != kResultOk) return false;
    g_pNMyInfo->SetHellGateBattleFloorID(reply.Int("nID"), level);
    g_pNMyInfo->m_fHellGateTime = reply.RemainingSeconds("UpdateDate");
    return true;
}

// Tells whether the reply had floors.
bool StoreFloors(const JsonView& reply, NTblChart<TblHellGate>& table) {
    if (!reply.Has("LIST")) {
        // Without a list the table is emptied, so that floors from an earlier reply are not taken
        // for current ones.
        table.Clear();
        return false;
    }
    FillTable(table, reply.Member("LIST"));
    return true;
}

// Serves both difficulties. Stamina, the game key and the chosen floor are stored before the scene
// is loaded, since nothing after that call waits for them. The refusals store nothing.
void StartFloor(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk:
            g_pNMyInfo->SetSelectHellGateID(reply.Int("HellID"));
            StoreStamina(reply);
            StoreGameKey(reply);
            g_pNMyInfo->AddMissionCountSubType(MissionSubType::HellGateBattle, 1);
            g_pNIgaWorks->ReportStep("Start HellGate");
            g_pNStage->GoLoadScene();
            break;
        case kNoStamina: RefuseForStamina(); break;
        case kStartLevelTooLow: RefuseForLevel(kHellGate, kOpeningLevel); break;
        case kResultInventoryFull: RefuseForFullInventory(eLOBBY_UI_TYPE::HellGate); break;
    }
}

JsonBuilder WriteFloorReport(bool cleared) {
    return WriteBattleReport({{"Gold", GetBattleGold()}, {"bClear", cleared}});
}

// The toll goes by the maximum, not by what is left: 500 of 1000 at a share of 0.1 leaves 400. The
// cast drops the fraction, so 95 of 95 at the same share makes 85.5 and leaves 85.
int PayToll(int current, int maximum, float share) {
    return static_cast<int>(static_cast<float>(current) - share * static_cast<float>(maximum));
}

// A hero who has fallen is off the field, and has nothing left.
stHeroStatusInfo CarryOver(int heroId, bool cleared) {
    NObject_Character* hero = g_pNCharMgr->GetFindNIDChar(heroId);
    if (!hero) return {.nHID = heroId};
    // A lost floor costs no toll; the hero keeps what the battle has left him.
    if (cleared) {
        hero->SetCurHp(PayToll(hero->GetCurHp(), hero->GetMaxHp(), kHpToll));
        hero->SetCurSp(PayToll(hero->GetCurSp(), hero->GetMaxSp(), kSpToll));
    }
    // Only heroes still on the field join the stored hell party. The figures returned are read
    // back from the hero, so they are the ones he really has after the setters.
    g_pNMyInfo->SetHellPartyID(heroId);
    return {heroId, hero->GetCurHp(), hero->GetCurSp()};
}

// Tells whether the reply was whole, and the result is shown.
bool WinFloor(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    const auto type = reply.Enum<eREWARD_TYPE>("eRewardType");
    // Taken before ApplyReward, which may add soul stones, so that the difference can be shown as
    // the gain. With 40 before and 55 after a reward paid in stones, the result shows 15.
    const int soulStonesBefore = me.m_nSoulStoneCount;
    const RewardOutcome reward = ApplyReward(reply, type, kHellGateRewards);
    g_pNStage->AddDropItem(reply.Int("nRewardID"), type, reply.Int("nRewardCount"));
    me.SetHellGateBattleFloorID(reply.Int("NewHellID"), me.m_nHellGateLevel);
    // The reward and the new floor are already stored at this point and stay so. Without the list
    // no result can be shown, and the false tells the caller not to count the win.
    if (!reply.Has("LIST")) return false;

    ShowVictoryWithExp(
        reply, {.nAddSoulStone =
                    reward.paidSoulStones ? SaturatedInt(std::int64_t{me.m_nSoulStoneCount} - soulStonesBefore) : 0,
                .nRewardID = reward.drawnId,
                .eRewardType = type,
                .nRewardCount = reward.drawnCount});
    // "Gold" is the gold that a floor of gold leaves. A win brings the coins of the battle too, and a reply that names
    // the gold they make is taken at its word whatever the floor's reward, else those coins would never show.
    const bool namesGold = type == eREWARD_TYPE::Gold || reply.Has("Gold");
    // If the reply names no gold, the player's present sum is set again and so stays unchanged.
    me.SetMoney(namesGold ? reply.Int("Gold") : me.m_nMoney, false);
    StorePlayerProgress(reply);
    return true;
}

// Tells whether a win is shown.
bool FinishFloor(const JsonView& reply) {
    StorePotionSlots(reply);
    // Must come before WinFloor, which adds the reward as a drop; the other way round, that drop
    // would be cleared at once. The potion slots are stored whatever the result.
    g_pNStage->ClearDropItem();
    switch (reply.Result()) {
        case kResultOk: return WinFloor(reply);
        case kResultLost:
            StoreStamina(reply);
            ShowResult(false);
            break;
        case kResultWrongKey: RefuseStaleKey("RecvHellResultAck Wrong GameKey", ResultFace::Stage); break;
    }
    return false;
}

}  // namespace

void NHttpConnector::SendHellInfoReq() {
    Send(enWEBProtocol::HellInfo);
}

void NHttpConnector::RecvHellInfoAck(const JsonView& reply) {
    if (StoreProgress(reply, HellGateLevel::Normal)) RefreshHellGateScreen();
}

void NHttpConnector::SendGetHellTableReq() {
    Send(enWEBProtocol::GetHellTable);
}

void NHttpConnector::RecvGetHellTableAck(const JsonView& reply) {
    StoreFloors(reply, *g_pNTblHellGate);
}

void NHttpConnector::SendHellStartReq(int floor) {
    Send(enWEBProtocol::HellStart, {{"HellID", floor}});
}

void NHttpConnector::RecvHellStartAck(const JsonView& reply) {
    StartFloor(reply);
}

void NHttpConnector::SendHellResultReq(bool cleared) {
    Send(enWEBProtocol::HellResult, WriteFloorReport(cleared).Merge(WriteParty()));
}

void NHttpConnector::RecvHellResultAck(const JsonView& reply) {
    // FinishFloor stands first because it does the storing and must run in any case. The reply
    // names the next floor, so 21 means that floor 20 is passed, while 20 means it is still ahead.
    if (FinishFloor(reply) && reply.Int("NewHellID") > kMilestoneFloor) {
        g_pNMyInfo->AdvanceEventMission(MissionSubType::PassHellGateFloor20);
    }
}

void NHttpConnector::SendHellGateHellInfoReq() {
    Send(enWEBProtocol::HellGateHellInfo);
}

void NHttpConnector::RecvHellGateHellInfoAck(const JsonView& reply) {
    // Here the progress is kept even if the heroes' list is missing, but their old wounds then
    // stay and the screen is not redrawn.
    if (!StoreProgress(reply, HellGateLevel::Hell) || !reply.Has("LIST")) return;
    g_pNMyInfo->ClearHeroStatusInfo();
    for (const JsonView& row : reply.List("LIST")) {
        g_pNMyInfo->AddHeroStatusInfo({row.Int("HID"), row.Int("HP"), row.Int("SP")});
    }
    RefreshHellGateScreen();
}

void NHttpConnector::SendGetHellGateHellTableReq() {
    Send(enWEBProtocol::GetHellGateHellTable);
}

void NHttpConnector::RecvGetHellGateHellTableAck(const JsonView& reply) {
    // The screen that waits for this table is opened once floors have arrived. With no floors it
    // is not opened, and the table has been emptied.
    if (StoreFloors(reply, *g_pNTblHellGateHell)) screens::OpenAwaited(eLOBBY_UI_TYPE::HellGate);
}

void NHttpConnector::SendHellGateHellStartReq(int floor) {
    Send(enWEBProtocol::HellGateHellStart, {{"HellID", floor}});
}

void NHttpConnector::RecvHellGateHellStartAck(const JsonView& reply) {
    StartFloor(reply);
}

void NHttpConnector::SendHellGateHellResultReq(bool cleared) {
    JsonBuilder request = WriteFloorReport(cleared);
    // Cleared before the loop because CarryOver enters the survivors again one by one. A hero who
    // has fallen is thus left out of the party, though his figures are still reported.
    g_pNMyInfo->ClearHellPartyID();
    for (int slot = 0; slot < kPartySize; ++slot) {
        const int heroId = g_pNMyInfo->GetPartyIDFromIdx(slot);
        // Empty slots are skipped but the numbering is not closed up: with slots 0 and 2 filled,
        // the keys carry the numbers 1 and 3.
        if (!team::IsFilled(heroId)) continue;
        const stHeroStatusInfo status = CarryOver(heroId, cleared);
        // The toll and the wounds are stored on the device when the report is sent, without
        // waiting for the reply.
        g_pNMyInfo->SetHeroStatusInfo(heroId, status.nHP, status.nSP);
        const int number = slot + 1;
        request.Set({{Key("HID", number), heroId}, {Key("HP", number), status.nHP}, {Key("SP", number), status.nSP}});
    }
    Send(enWEBProtocol::HellGateHellResult, std::move(request));
}

void NHttpConnector::RecvHellGateHellResultAck(const JsonView& reply) {
    FinishFloor(reply);
}
