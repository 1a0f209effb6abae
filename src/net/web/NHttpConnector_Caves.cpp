// Caves: timed expeditions, each under a key of its own.
#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/Saturate.h"
#include "data/GameText.h"
#include "data/WorldTables.h"
#include "net/web/BattleReplies.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/cave/NUiGameCave.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

// Carries the cave actions between the lobby and the web server and keeps the player's cave
// records in step with the replies. A Recv method switches on the reply's result: success goes to
// a helper in the unnamed namespace, which changes the record in g_pNMyInfo and then redraws the
// cave screen if there is one, while a refusal only shows a message. The list reply rebuilds the
// records; the others look one up by id and cope with its absence. The game key stored by a list
// or start reply goes back with the reward request, so a cave must be listed or started before its
// finds are claimed.
enum Text {
    kCaves = 21,
    kNeedFourHeroes = 279,
    kCaveClosed = 280,
    kCaveInUse = 281,
    kHeroAway = 282,
    kHeroUnfit = 283,
    kOpenAlready = 284,
    kNoExpedition = 285,
    kStillSearching = 286,
    kInventoryFull = 643,
};

// Closed is 0 here but -1 in FinishResult and CancelResult, and -1 here means in use, so the codes
// of one reply must not be read with the enum of another.
enum StartResult {
    kStartClosed = 0,
    kStartInUse = -1,
    kStartHeroAway = -2,
    kStartHeroUnfit = -3,
    kStartTooFew = -4,
    kStartLevelTooLow = -5,
};
enum BuyResult { kBuyOpenAlready = -1, kBuyNoGold = -2, kBuyLevelTooLow = -3 };
enum FinishResult { kFinishClosed = -1, kFinishIdle = -2, kFinishNoCash = -3 };
enum RewardResult { kRewardTooEarly = -2 };
enum CancelResult { kCancelClosed = -1, kCancelIdle = -2, kCancelOver = -3 };

// Fills in the refusal text only. Nothing here compares the player's level before sending; the
// server's answer decides.
constexpr int kOpeningLevel = 3;
constexpr int kTutorialCave = 1;
constexpr int kCaveTutorial = 18;

// Null outside the lobby scene.
NUiGameCave* CaveScreen() {
    // Callers test for null, so a reply that arrives after the player has left the lobby can still
    // update the records and merely skips the drawing.
    return screens::InLobby() ? screens::Switchboard().getUiGameCave() : nullptr;
}

void RefreshCaveScreen() {
    if (NUiGameCave* screen = CaveScreen()) screen->UpdateCaveInfo(true);
}

// Reads a row of the cave list and also the whole start reply, so both must carry the same fields.
// That is why a start reply names its cave as nID, where the other replies here use CaveID.
stCaveInfo ReadCave(const JsonView& row) {
    return {.nID = row.Int("nID"),
            .bOpen = row.Flag("bOpen"),
            .bRun = row.Flag("bRun"),
            .nHID = ReadTeam(row),
            .fCaveEndSec = row.RemainingSeconds("CaveEndSec"),
            .strGameKey = row.Text("GameKey")};
}

// The format must take a string and then an integer: the cave's name and its type from the table,
// not its id. A cave without a table row or a name is not reported.
void ReportPurchase(std::string_view format, int caveId) {
    const TblCave* row = g_pNTblCave->GetRecord(caveId);
    const std::string name = CaveName(caveId);
    if (!row || name.empty()) return;
    g_pNIgaWorks->ReportStep(FormatText(format, name, row->caveType));
}

void StartExpedition(const JsonView& reply) {
    const int caveId = reply.Int("nID");
    // The whole record is replaced, which also brings in the new game key and end time. If the
    // cave is unknown, the screen is left alone, but the steps below still run.
    if (stCaveInfo* cave = g_pNMyInfo->GetCaveInfoID(caveId)) {
        *cave = ReadCave(reply);
        RefreshCaveScreen();
        if (screens::InLobby()) ClosePreparation();
    }
    // Asks for the tutorial step only when cave 1 is started and event 18 is not yet recorded, so
    // later starts of that cave do not send it again.
    if (caveId == kTutorialCave && !g_pNMyInfo->GetIsEventID(kCaveTutorial)) g_Http->SendSetTutorialReq(kCaveTutorial);
    g_pNMyInfo->AddMissionCountSubType(MissionSubType::CaveSearch, 1);
    g_pNGameConfig->SaveCaveParty(caveId);
    g_pNStage->PlayEffectSound("FX_Explorestart");
}

void OpenCave(const JsonView& reply) {
    const int caveId = reply.Int("CaveID");
    g_pNMyInfo->SetMoney(reply.Int("Gold"), false);
    if (stCaveInfo* cave = g_pNMyInfo->GetCaveInfoID(caveId)) {
        // Set before the refresh, so that the screen is redrawn and the opening animation played
        // with the cave already open.
        cave->bOpen = true;
        RefreshCaveScreen();
        if (NUiGameCave* screen = CaveScreen()) screen->PlayCaveOpenAni(caveId);
    }
    ReportPurchase("Buy Cave develop Name : %s (%d)", caveId);
    g_pNStage->PlayEffectSound("FX_Unlock");
}

void FinishExpeditionNow(const JsonView& reply) {
    const int caveId = reply.Int("CaveID");
    g_pNMyInfo->SetCash(reply.Int("Cash"));
    if (stCaveInfo* cave = g_pNMyInfo->GetCaveInfoID(caveId)) {
        // No time is left to wait, so the expedition counts as over before the screen is redrawn
        // and the reward requested.
        cave->fCaveEndSec = 0;
        RefreshCaveScreen();
        // Goes on to claim the finds without another tap, but only in the lobby, where
        // CollectFinds can show them and reset the record.
        if (screens::InLobby()) g_Http->SendCaveRewardReq(caveId);
    }
    ReportPurchase("Buy Cave End Name : %s (%d)", caveId);
}

// Unlike other rewards, a find carries the number found and not the new total.
void StoreFind(const stItemInfo& find) {
    if (stItemInfo* stack = g_pNMyInfo->GetItemInfoSID(find.nSID)) {
        // The sum is formed in 64 bits, so it cannot overflow before it is limited to an int: 5
        // held and 3 found give 8, while 2147483640 held and 20 found give 2147483647.
        stack->nCount = SaturatedInt(std::int64_t{stack->nCount} + find.nCount);
    } else {
        g_pNMyInfo->AddItemInfo(find);
    }
}

void CollectFinds(const JsonView& reply) {
    // Without a list nothing is stored and the record keeps its expedition.
    if (!reply.Has("LIST")) return;
    NUiGameCave::Finds shown;
    int index = 0;
    for (const JsonView& row : reply.List("LIST")) {
        const stItemInfo find = ReadItem(row);
        // Finds are stored in every scene; only the panel and the reset below depend on the lobby.
        // The chain back to the lobby fetches the cave list again, which rebuilds a record that
        // was not reset here.
        StoreFind(find);
        SetAt(shown, index++, find);
    }

    if (screens::InLobby()) {
        const int caveId = reply.Int("CaveID");
        // The panel shows the party, so the record is reset after it.
        if (NUiGameCave* screen = CaveScreen()) screen->SetVisibleCaveReward(true, caveId, &shown);
        if (stCaveInfo* cave = g_pNMyInfo->GetCaveInfoID(caveId)) cave->Init();
        RefreshCaveScreen();
    }
    g_pNStage->PlayEffectSound("FX_Explore");
}

// Resets the record without storing any finds, then closes the info panel. An id with no record
// changes nothing.
void CancelExpedition(const JsonView& reply) {
    stCaveInfo* cave = g_pNMyInfo->GetCaveInfoID(reply.Int("CaveID"));
    if (!cave) return;
    cave->Init();
    RefreshCaveScreen();
    if (NUiGameCave* screen = CaveScreen()) screen->SetVisibleCaveInfo(false, 0);
}

}  // namespace

void NHttpConnector::SendGetCaveListReq() {
    Send(enWEBProtocol::GetCaveList);
}

void NHttpConnector::RecvGetCaveListAck(const JsonView& reply) {
    // A reply without a list leaves the records as they were and does not open the screen that may
    // be waiting for it.
    if (!reply.Has("LIST")) return;
    // Rows are added, not merged by id, so the old ones have to go first.
    g_pNMyInfo->ClearCaveInfo();
    for (const JsonView& row : reply.List("LIST")) g_pNMyInfo->AddCaveInfo(ReadCave(row));
    screens::OpenAwaited(eLOBBY_UI_TYPE::Cave);
}

void NHttpConnector::SendStartCaveReq(int caveId, const HeroParty& heroes) {
    JsonBuilder request{{"CaveID", caveId}};
    // Slots count from 1 in the request and from 0 in the party: heroes[0] goes out under number
    // 1. Each slot is sent, whatever it holds.
    for (int i = 0; i < SizeOf(heroes); ++i) request.Set(Key("HID", i + 1), heroes[i]);
    Send(enWEBProtocol::StartCave, std::move(request));
}

// Only the success case touches the player's data. A result with no case here passes without a
// message.
void NHttpConnector::RecvStartCaveAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: StartExpedition(reply); break;
        case kStartClosed: ShowMessage(kCaveClosed); break;
        case kStartInUse: ShowMessage(kCaveInUse); break;
        case kStartHeroAway: ShowMessage(kHeroAway); break;
        case kStartHeroUnfit: ShowMessage(kHeroUnfit); break;
        case kStartTooFew: ShowMessage(kNeedFourHeroes); break;
        case kStartLevelTooLow: RefuseForLevel(kCaves, kOpeningLevel); break;
        case kResultInventoryFull: ShowInventoryFull(kInventoryFull, eLOBBY_UI_TYPE::Cave); break;
    }
}

void NHttpConnector::SendBuyCaveReq(int caveId) {
    Send(enWEBProtocol::BuyCave, {{"CaveID", caveId}});
}

void NHttpConnector::RecvBuyCaveAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: OpenCave(reply); break;
        case kBuyOpenAlready: ShowMessage(kOpenAlready); break;
        case kBuyNoGold: ShowNotEnoughGold(eLOBBY_UI_TYPE::Cave); break;
        case kBuyLevelTooLow: RefuseForLevel(kCaves, kOpeningLevel); break;
    }
}

void NHttpConnector::SendNowEndCaveReq(int caveId) {
    Send(enWEBProtocol::NowEndCave, {{"CaveID", caveId}});
}

void NHttpConnector::RecvNowEndCaveAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: FinishExpeditionNow(reply); break;
        case kFinishClosed: ShowMessage(kCaveClosed); break;
        case kFinishIdle: ShowMessage(kNoExpedition); break;
        case kFinishNoCash: ShowNotEnoughCash(eLOBBY_UI_TYPE::Cave); break;
    }
}

void NHttpConnector::SendCaveRewardReq(int caveId) {
    JsonBuilder request{{"CaveID", caveId}};
    // The key ties the claim to the expedition that the record describes. With no record the
    // request goes out without one, and the server has to judge it.
    if (const stCaveInfo* cave = g_pNMyInfo->GetCaveInfoID(caveId)) request.Set("GameKey", cave->strGameKey);
    Send(enWEBProtocol::CaveReward, std::move(request));
}

void NHttpConnector::RecvCaveRewardAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: CollectFinds(reply); break;
        case kResultWrongKey: ShowMessage("RecvCaveRewardAck Wrong key"); break;
        case kRewardTooEarly: ShowMessage(kStillSearching); break;
    }
}

void NHttpConnector::SendCancelCaveReq(int caveId) {
    Send(enWEBProtocol::CancelCave, {{"CaveID", caveId}});
}

void NHttpConnector::RecvCancelCaveAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: CancelExpedition(reply); break;
        case kCancelClosed: ShowMessage(kCaveClosed); break;
        // Never started and already over look the same to the player, so both codes share one
        // message.
        case kCancelIdle:
        case kCancelOver: ShowMessage(kNoExpedition); break;
    }
}
