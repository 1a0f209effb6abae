// Guild battle, fought with the heroes that the members lend as mercenaries.
#include "battle/stage/NStage.h"
#include "core/Saturate.h"
#include "net/web/BattleReplies.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "state/Team.h"
#include "ui/lists/NUiScrollBase.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/guild/NUiGameGuildBattle.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

// These are message ids; the two enums below them hold the server's codes. The same refusal,
// having no guild, has a different code for lending a hero than for starting a battle.
enum Text { kNotInGuild = 1722, kNoEntriesLeft = 1726, kNoOpposingGuild = 1727 };
enum RegisterResult { kRegisterNoGuild = -2 };
enum StartResult { kStartNoGuild = -1, kNoEntries = -2, kNoOpponent = -3 };

// Everything the battle needs is stored before the scene is loaded: the game key, the opposing
// guild's name, level and mark, and its heroes. ClearDuel has to come before the loop, so that it
// does not touch the heroes added there.
void EnterBattle(const JsonView& reply) {
    StoreGameKey(reply);
    g_pNGuildInfo->m_strEnemyName = reply.Text("Name");
    g_pNGuildInfo->m_nEnemyLevel = reply.Count("nLev");
    g_pNGuildInfo->m_nEnemyMark = reply.Int("Mark");
    ClearDuel();
    // The owner's id is read from each row, because the heroes on the other side may belong to
    // different members.
    for (const JsonView& row : reply.List("HEROLIST")) g_pNMyInfo->AddEnemyHeroInfo(ReadEnemyHero(row, row.Int("UID")));
    g_pNStage->GoLoadScene();
}

void FinishBattle(const JsonView& reply, bool won) {
    // The gain stays signed: a battle can cost honor.
    const int honorGained = SaturatedInt(std::int64_t{reply.Count("Honor")} - g_pNMyInfo->m_nHonor);
    // The old honor is overwritten only after the gain has been worked out from it. With 1200
    // before and 1170 in the reply, the result shows -30.
    g_pNMyInfo->m_nHonor = reply.Count("Honor");
    g_pNGuildInfo->m_nWin = reply.Count("nWin");
    g_pNGuildInfo->m_nLose = reply.Count("nLose");
    ShowDuelResult(won, honorGained);
}

}  // namespace

void NHttpConnector::SendRegisterMercenaryReq(int heroId) {
    Send(enWEBProtocol::RegisterMercenary, {{"HID", heroId}});
}

void NHttpConnector::RecvRegisterMercenaryAck(const JsonView& reply) {
    // This reply carries its code under "nResult". Only the refusal for want of a guild is shown;
    // any other outcome passes silently.
    if (reply.Int("nResult") == kRegisterNoGuild) ShowMessage(kNotInGuild);
}

void NHttpConnector::SendGuildBattleStartReq() {
    // One place fewer than the party, because the player's own hero needs no lender and is left
    // out below. The braces set the places to zero, so one that gets no lender is still sent, as
    // zero.
    std::array<int, kGuildPartySize - 1> lenders{};
    for (int slot = 0; slot < g_pNGuildInfo->GetPartyCount(); ++slot) {
        const int uid = g_pNGuildInfo->GetPartyMemberUIDIdx(slot);
        if (team::IsFilled(uid) && uid != g_pNMyInfo->m_nUID) team::Add(lenders, uid);
    }
    JsonBuilder request;
    // The server counts from 1, the array from 0: lenders[0] travels under number 1.
    for (int i = 0; i < SizeOf(lenders); ++i) request.Set(Key("FID", i + 1), lenders[i]);
    Send(enWEBProtocol::GuildBattleStart, std::move(request));
}

void NHttpConnector::RecvGuildBattleStartAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: EnterBattle(reply); break;
        case kStartNoGuild: ShowMessage(kNotInGuild); break;
        case kNoEntries: ShowMessage(kNoEntriesLeft); break;
        case kNoOpponent: ShowMessage(kNoOpposingGuild); break;
    }
}

void NHttpConnector::SendGuildBattleResultReq(bool won) {
    Send(enWEBProtocol::GuildBattleResult, WriteBattleReport({{"bWin", won}}));
}

// Whether the battle was won is taken from the reply's result and not from what the device
// reported. Both outcomes update honor and the record.
void NHttpConnector::RecvGuildBattleResultAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: FinishBattle(reply, true); break;
        case kResultLost: FinishBattle(reply, false); break;
        case kResultWrongKey: RefuseStaleKey("RecvGameResultAck Wrong GameKey", ResultFace::Duel); break;
    }
}

void NHttpConnector::SendGetGuildBattleRankListReq() {
    Send(enWEBProtocol::GetGuildBattleRankList);
}

void NHttpConnector::RecvGetGuildBattleRankListAck(const JsonView& reply) {
    if (!reply.Has("LIST")) return;
    // The old ranking is dropped only once a new one is known to be in the reply. The rows are
    // stored even when the battle screen is closed, and the list is redrawn only if it exists.
    g_pNGuildInfo->ClearGuildBattleRankListInfo();
    for (const JsonView& row : reply.List("LIST")) g_pNGuildInfo->AddGuildBattleRankListInfo(ReadGuild(row));

    const NUiGameGuildBattle* screen = screens::Switchboard().getUiGameGuildBattle();
    if (screen && screen->getScrollRank()) screen->getScrollRank()->UpdateList();
}
