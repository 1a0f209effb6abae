// The arena and the day PvP: two ladders on which the player fights other players' stored teams.
#include "battle/stage/NStage.h"
#include "net/web/BattleReplies.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/arena/NUiGameArena.h"
#include "ui/screens/arena/NUiGameDayPvP.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text {
    kArenaName = 68,
    kArenaNoEntries = 344,
    kArenaNeedsDefenders = 345,
    kMustWait = 1815,
    kDayPvPNoEntries = 2017,
    kDayPvPNeedsDefenders = 2018,
};

// The refusals a start reply can carry. A code has meaning only with its own request: -1 is a lack
// of entries here but a lack of cash in ResetResult, so read each reply with its own enum. A
// result that StartFight has no case for changes nothing.
enum StartResult { kNoEntries = -1, kNoDefenders = -2, kLevelTooLow = -3, kTooSoon = -5 };
enum ResetResult { kNoCash = -1, kEntriesLeft = -2 };

// Used only in the refusal message. Nothing here compares the player's level with it; the server
// decides and answers kLevelTooLow, so a new number changes what the player reads, not who gets
// in.
constexpr int kOpeningLevel = 4;

// Holds what differs between the two ladders. The helpers below take one as a parameter and the
// Recv methods just pick kArena or kDayPvP, so a change to a helper reaches both ladders.
struct Ladder {
    // The PvPLadder comes back by value, yet writing to its members changes the stored ladder,
    // because they refer to the player's data instead of copying it. That is why the helpers can
    // call State() again for each write.
    PvPLadder State() const { return g_pNMyInfo->GetPvPLadder(kind); }

    NUiGamePvPBase* Screen() const {
        if (kind == PvPKind::Arena) return screens::Switchboard().getUiGameArena();
        return screens::Switchboard().getUiGameDayPvP();
    }
    // Null outside the lobby or while the screen is hidden, so a late reply still stores its data
    // and merely skips the redraw.
    NUiGamePvPBase* VisibleScreen() const { return screens::InLobby() ? screens::IfVisible(Screen()) : nullptr; }

    PvPKind kind;
    eLOBBY_UI_TYPE screenType;
    Text noEntriesText;
    Text noDefendersText;
};

constexpr Ladder kArena{PvPKind::Arena, eLOBBY_UI_TYPE::Arena, kArenaNoEntries, kArenaNeedsDefenders};
constexpr Ladder kDayPvP{PvPKind::DayPvP, eLOBBY_UI_TYPE::DayPvP, kDayPvPNoEntries, kDayPvPNeedsDefenders};

// A row of the ranking, or an opponent.
template <class Player>
Player ReadPlayer(const JsonView& row) {
    // One template fits both record types because they share these field names. The row can also
    // be a whole reply: StoreRanking reads the player's own rank from the top level.
    Player player;
    player.nUID = row.Int("UID");
    player.strNick = row.Text("Nick");
    player.nLevel = row.Count("UserLevel");
    player.nRank = row.Int("nRank");
    player.nNation = row.Int("Nation");
    player.Hero = ReadTeamPortraits(row);
    return player;
}

void StoreEntries(const Ladder& ladder, const JsonView& reply) {
    ladder.State().count = reply.Count("nCount");
    ladder.State().maxCount = reply.Count("nMaxCount");
}

void StoreTeam(const Ladder& ladder, const JsonView& reply) {
    ladder.State().defenders = ReadTeam(reply);
}

void SaveTeam(const Ladder& ladder, const JsonView& reply) {
    // A refused save leaves the stored team, the screen and the preparation as they are.
    if (reply.Result() != kResultOk) return;
    // The team is taken from the reply and not assumed from the request, so the client ends up
    // with what the server returned.
    StoreTeam(ladder, reply);
    if (NUiGamePvPBase* screen = ladder.Screen()) screen->UpdateDefenderSelect();
    ClosePreparation();
}

void StoreRanking(const Ladder& ladder, const JsonView& reply) {
    // The const covers the bundle and not the data its members refer to, so the assignments below
    // still reach the stored ladder.
    const PvPLadder state = ladder.State();
    state.myRank = ReadPlayer<stPvPRankInfo>(reply);
    state.waitSec = reply.WholeSeconds("WaitSec");
    // Without this, asking for the ranking a second time would append every row again.
    state.ranking.clear();
    for (const JsonView& row : reply.List("LIST")) state.ranking.push_back(ReadPlayer<stPvPRankInfo>(row));
    // Comes last, so that the rank, the wait and the rows are in place when the awaited screen
    // opens.
    screens::OpenAwaited(ladder.screenType);
}

void StoreOpponents(const Ladder& ladder, const JsonView& reply) {
    StoreEntries(ladder, reply);
    int slot = 0;
    // Rows fill the slots in reply order from 0, so three rows land in slots 0, 1 and 2.
    for (const JsonView& row : reply.List("LIST"))
        SetAt(ladder.State().enemies, slot++, ReadPlayer<stPvPEnemyInfo>(row));
    // The sound goes with the redraw: while the screen is hidden, new opponents are stored
    // silently.
    if (NUiGamePvPBase* screen = ladder.VisibleScreen()) {
        screen->UpdatePvPEnemyInfo();
        g_pNStage->PlayEffectSound("FX_Refresh");
    }
}

void EnterFight(const Ladder& ladder, const JsonView& reply) {
    StoreEntries(ladder, reply);
    // The key matters again at the end of the fight, where FinishFight handles a result that was
    // refused for a wrong key.
    StoreGameKey(reply);
    // Clears the previous duel before the new opponent's heroes are stored; the other way round
    // could wipe them.
    ClearDuel();
    StoreEnemyHeroes(reply, reply.Int("TID"));
    if (ladder.kind == PvPKind::Arena) {
        g_pNMyInfo->AddMissionCountSubType(MissionSubType::ArenaBattle, 1);
        g_pNIgaWorks->ReportStep("Start PVP Battle");
    }
    // Stays last, because the key and the enemy team must be stored before the scene changes.
    g_pNStage->GoLoadScene();
}

void StartFight(const Ladder& ladder, const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: EnterFight(ladder, reply); break;
        case kNoEntries: ShowMessage(ladder.noEntriesText); break;
        case kNoDefenders: ShowMessage(ladder.noDefendersText); break;
        case kLevelTooLow: RefuseForLevel(kArenaName, kOpeningLevel); break;
        case kTooSoon: ShowMessage(kMustWait); break;
    }
}

void FinishFight(const Ladder& ladder, const JsonView& reply) {
    // Stored before the result is examined, so the wait is also updated after a loss or a refused
    // key.
    ladder.State().waitSec = reply.WholeSeconds("WaitSec");
    switch (reply.Result()) {
        case kResultOk: ShowDuelResult(true); break;
        // A lost fight is an accepted report and not an error, so it gets the normal result
        // display.
        case kResultLost: ShowDuelResult(false); break;
        case kResultWrongKey: RefuseStaleKey("RecvGameResultAck Wrong GameKey", ResultFace::Duel); break;
    }
}

void ResetEntries(const Ladder& ladder, const JsonView& reply) {
    switch (reply.Result(kEntriesLeft)) {
        // A paid reset stores the cash and then falls through, since both outcomes refresh the
        // entry count. With kEntriesLeft the cash is left alone.
        case kResultOk: g_pNMyInfo->SetCash(reply.Int("Cash")); [[fallthrough]];
        case kEntriesLeft:
            ladder.State().count = reply.Count("nCount");
            if (NUiGamePvPBase* screen = ladder.VisibleScreen()) screen->UpdatePvPCount();
            break;
        case kNoCash: ShowNotEnoughCash(ladder.screenType); break;
    }
}

}  // namespace

// ---- Arena ----

void NHttpConnector::SendSetPvPTeamReq() {
    // Sends the defenders as the ladder state holds them at this moment, so the player's choice
    // must be written there before the call.
    Send(enWEBProtocol::SetPvPTeam, WriteFilledSlots(kArena.State().defenders));
}

void NHttpConnector::RecvSetPvPTeamAck(const JsonView& reply) {
    SaveTeam(kArena, reply);
}

void NHttpConnector::SendGetPvPTeamReq() {
    Send(enWEBProtocol::GetPvPTeam);
}

void NHttpConnector::RecvGetPvPTeamAck(const JsonView& reply) {
    StoreTeam(kArena, reply);
}

void NHttpConnector::SendGetPvPRankReq() {
    Send(enWEBProtocol::GetPvPRank);
}

void NHttpConnector::RecvGetPvPRankAck(const JsonView& reply) {
    StoreRanking(kArena, reply);
}

void NHttpConnector::SendGetPvPTargetReq() {
    Send(enWEBProtocol::GetPvPTarget);
}

void NHttpConnector::RecvGetPvPTargetAck(const JsonView& reply) {
    StoreOpponents(kArena, reply);
}

void NHttpConnector::SendPvPStartReq(int opponentUid) {
    Send(enWEBProtocol::PvPStart, {{"TID", opponentUid}});
}

void NHttpConnector::RecvPvPStartAck(const JsonView& reply) {
    StartFight(kArena, reply);
}

void NHttpConnector::SendPvPResultReq(bool won) {
    Send(enWEBProtocol::PvPResult, WriteBattleReport({{"bWin", won}}));
}

void NHttpConnector::RecvPvPResultAck(const JsonView& reply) {
    FinishFight(kArena, reply);
}

void NHttpConnector::SendResetPvPCountReq() {
    Send(enWEBProtocol::ResetPvPCount);
}

void NHttpConnector::RecvResetPvPCountAck(const JsonView& reply) {
    ResetEntries(kArena, reply);
}

// ---- Day PvP ----

void NHttpConnector::SendSetDayPvPTeamReq() {
    // As in the arena, the chosen defenders must already be in the ladder state, here the one kept
    // for PvPKind::DayPvP.
    Send(enWEBProtocol::SetDayPvPTeam, WriteFilledSlots(kDayPvP.State().defenders));
}

void NHttpConnector::RecvSetDayPvPTeamAck(const JsonView& reply) {
    SaveTeam(kDayPvP, reply);
}

void NHttpConnector::SendGetDayPvPTeamReq() {
    Send(enWEBProtocol::GetDayPvPTeam);
}

void NHttpConnector::RecvGetDayPvPTeamAck(const JsonView& reply) {
    StoreTeam(kDayPvP, reply);
}

void NHttpConnector::SendGetDayPvPRankReq() {
    Send(enWEBProtocol::GetDayPvPRank);
}

void NHttpConnector::RecvGetDayPvPRankAck(const JsonView& reply) {
    StoreRanking(kDayPvP, reply);
}

void NHttpConnector::SendGetDayPvPTargetReq() {
    Send(enWEBProtocol::GetDayPvPTarget);
}

void NHttpConnector::RecvGetDayPvPTargetAck(const JsonView& reply) {
    StoreOpponents(kDayPvP, reply);
}

void NHttpConnector::SendDayPvPStartReq(int opponentUid) {
    Send(enWEBProtocol::DayPvPStart, {{"TID", opponentUid}});
}

void NHttpConnector::RecvDayPvPStartAck(const JsonView& reply) {
    // A day PvP fight skips the mission count and the tracking step, which EnterFight keeps for
    // the arena.
    StartFight(kDayPvP, reply);
}

void NHttpConnector::SendDayPvPResultReq(bool won) {
    Send(enWEBProtocol::DayPvPResult, WriteBattleReport({{"bWin", won}}));
}

void NHttpConnector::RecvDayPvPResultAck(const JsonView& reply) {
    FinishFight(kDayPvP, reply);
}

void NHttpConnector::SendResetDayPvPCountReq() {
    Send(enWEBProtocol::ResetDayPvPCount);
}

void NHttpConnector::RecvResetDayPvPCountAck(const JsonView& reply) {
    ResetEntries(kDayPvP, reply);
}
