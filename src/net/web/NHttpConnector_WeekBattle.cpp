// The week battle, whose bosses and rewards change with the weekday.
#include "battle/stage/NStage.h"
#include "net/web/BattleReplies.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text { kNoPlaysLeft = 1854 };
enum StartResult { kNoPlays = -1 };

void WinBattle(const JsonView& reply) {
    // Without a list the reply is ignored as a whole: no result is shown and the play count stays.
    if (!reply.Has("LIST")) return;
    NMyInfo& me = *g_pNMyInfo;
    bool paidPieces = false;
    for (const JsonView& row : reply.List("LIST")) {
        const auto type = row.Enum<eREWARD_TYPE>("nItemType");
        // Drops are registered for every row, whatever its type, and before ShowResult is called.
        // The branches below then book hero pieces and items to the account.
        g_pNStage->AddDropItem(row.Int("nItemID"), type, row.Count("nItemCount"));
        if (type == eREWARD_TYPE::HeroPieces) {
            me.SetCharPiece(row.Int("nItemID"), row.Count("nItemCount"));
            paidPieces = true;
        } else if (type == eREWARD_TYPE::Item) {
            // The item's record stands beside the list, not in its entry.
            me.AddItemInfo(ReadItem(reply));
        }
    }

    ShowResult(true);
    me.m_nWeekBattleCount = reply.Count("nCount");
    // "SoulStone" is the new total, so it is stored once, not added up for each entry that paid pieces.
    if (paidPieces && reply.Int("SoulStone") > 0) me.SetSoulStoneCount(reply.Int("SoulStone"), true);
}

}  // namespace

void NHttpConnector::SendGetWeekBattleInfoReq() {
    Send(enWEBProtocol::GetWeekBattleInfo);
}

void NHttpConnector::RecvGetWeekBattleInfoAck(const JsonView& reply) {
    g_pNMyInfo->m_nWeekBattleWeek = reply.Int("nWeek");
    g_pNMyInfo->m_nWeekBattleCount = reply.Count("nCount");
    g_pNMyInfo->m_nWeekBattleMaxCount = reply.Count("nMaxCount");
    // The screen is opened last, when the weekday and both counts are already in place for it to
    // read.
    screens::OpenAwaited(eLOBBY_UI_TYPE::WeekBattle);
}

void NHttpConnector::SendWeekBattleStartReq(int /*battleId*/) {
    Send(enWEBProtocol::WeekBattleStart);
}

void NHttpConnector::RecvWeekBattleStartAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk:
            // The key and the report step come before GoLoadScene, which starts the move to the
            // battle.
            StoreGameKey(reply);
            g_pNIgaWorks->ReportStep("Start Week Battle");
            g_pNStage->GoLoadScene();
            break;
        case kNoPlays: ShowMessage(kNoPlaysLeft); break;
        case kResultInventoryFull: RefuseForFullInventory(eLOBBY_UI_TYPE::WeekBattle); break;
    }
}

void NHttpConnector::SendWeekBattleResultReq(bool won) {
    // The battle is identified by the id held in the player's state, so that must not change
    // between the fight and this report.
    Send(enWEBProtocol::WeekBattleResult, WriteBattleReport({{"nID", g_pNMyInfo->m_nWeekBattleNID}, {"bWin", won}}));
}

void NHttpConnector::RecvWeekBattleResultAck(const JsonView& reply) {
    // Slots and drops of an earlier battle are removed for every result. This has to precede
    // WinBattle, which adds the new drops; clearing afterwards would erase them.
    g_pNStage->ClearItemSlotInfo();
    g_pNStage->ClearDropItem();
    switch (reply.Result()) {
        case kResultOk: WinBattle(reply); break;
        case kResultLost:
            // A loss also brings the server's play count, which is copied and not computed
            // locally.
            g_pNMyInfo->m_nWeekBattleCount = reply.Count("nCount");
            ShowResult(false);
            break;
        case kResultWrongKey: RefuseStaleKey("RecvWeekBattleResultAck Wrong GameKey", ResultFace::Stage); break;
    }
}
