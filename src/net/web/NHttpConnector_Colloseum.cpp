// The colosseum. The field server runs its battles; the web server admits the player and keeps the score.
#include "battle/stage/NStage.h"
#include "core/NLobby.h"
#include "data/GameText.h"
#include "net/realtime/NGameTCP.h"
#include "net/web/BattleReplies.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "net/web/ServerAddress.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/pvp/NUiGamePopUpColloseumScore.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

// Takes the player from the colosseum's door to the score of a battle, with two servers in turn.
// RecvBattleInfoAck opens the screen if battles are on; a successful start stores the game key and
// stamina and asks for a field server, and the reply to that opens the realtime link. Revives and
// results are settled with the web server first: a paid revive is then passed on over the link,
// and an accepted result updates the totals in g_pNMyInfo and shows the score. The zone, rank and
// log replies only fill lists and screens.
enum Text { kColloseumName = 305, kCannotRevive = 356, kClosedNow = 730 };
// Shared by the battle start and the revive; the revive handles only the missing stamina.
enum Refusal { kNoStamina = -1, kLevelTooLow = -2 };

// Used for the refusal text alone; the server checks the level.
constexpr int kOpeningLevel = 5;
// Until a player who cannot pay for a revive has to leave.
constexpr int kSecondsToLeave = 10;

void StoreScore(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    StoreStaminaAndLimit(reply);
    // Stone, TodayStone and ToTalKill are the player's new totals and replace the old ones.
    // CurStone and KillCount below go to the result screen only.
    me.SetGolemStone(reply.Int("Stone"));
    me.SetGolemDayStone(reply.Int("TodayStone"));
    me.m_nKillCount = reply.Count("ToTalKill");

    // Starts from a result in which nothing has changed, so that only the stones and kills need
    // filling in.
    stBattleResult result = MakeUnchangedResult();
    result.nColloseumStone = reply.Count("CurStone");
    result.nColloseumKill = reply.Count("KillCount");
    ShowResult(true, result);
}

}  // namespace

void NHttpConnector::SendGetBattleZoneReq() {
    Send(enWEBProtocol::GetBattleZone);
}

void NHttpConnector::RecvGetBattleZoneAck(const JsonView& reply) {
    g_pNMyInfo->ClearColloseumInfo();
    for (const JsonView& row : reply.List("LIST")) {
        // The values are matched by position, so their order must follow the fields of the record:
        // id, lowest, highest.
        g_pNMyInfo->AddColloseumInfo({row.Int("nID"), row.Count("nMin"), row.Count("nMax")});
    }
    screens::OpenAwaited(eLOBBY_UI_TYPE::Colloseum);
}

void NHttpConnector::SendBattleInfoReq() {
    Send(enWEBProtocol::BattleInfo);
}

void NHttpConnector::RecvBattleInfoAck(const JsonView& reply) {
    // If battles are on but the player has left the lobby, or the colosseum screen does not exist,
    // the answer is dropped without a message.
    if (!reply.Flag("bBattle")) {
        ShowMessage(kClosedNow);
    } else if (screens::InLobby() && screens::Switchboard().HasUiGame(eLOBBY_UI_TYPE::Colloseum)) {
        g_pNLobby->SetColloseumEntryGranted(true);
        screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::Colloseum);
    }
}

void NHttpConnector::SendGetColloseumRankReq() {
    Send(enWEBProtocol::GetColloseumRank);
}

void NHttpConnector::RecvGetColloseumRankAck(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    // The stone counts are stored even when the reply has no list. Rank, kills and the table of
    // players change only when it has one, so an old table stays until a new one replaces it.
    me.SetGolemStone(reply.Int("Stone"));
    me.SetGolemDayStone(reply.Int("StoneCount"));
    me.m_nGolemMaxDayStone = reply.Count("MaxStone");
    if (!reply.Has("LIST")) return;

    me.m_nColloseumRank = reply.Int("Rank");
    me.m_nColloseumKill = reply.Count("nKill");
    me.ClearColloseumRank();
    for (const JsonView& row : reply.List("LIST")) {
        me.AddColloseumRank({.nUID = row.Int("UID"),
                             .nRank = row.Int("Rank"),
                             .nLevel = row.Count("UserLevel"),
                             .nKill = row.Count("nKill"),
                             .nNation = row.Int("Nation"),
                             .strNick = row.Text("Nick")});
    }
}

void NHttpConnector::SendGetColloseumLogReq() {
    Send(enWEBProtocol::GetColloseumLog);
}

void NHttpConnector::RecvGetColloseumLogAck(const JsonView& reply) {
    // No popup is opened for a reply without a list, and the result is tested because there may be
    // no popup to fill.
    auto* popup = reply.Has("LIST") ? g_pNPopUpMgr->AddPopUp<NUiGamePopUpColloseumScore>() : nullptr;
    if (!popup) return;
    for (const JsonView& row : reply.List("LIST")) {
        // The zone's level, the kills and the date of a past battle: none of them is below 0.
        popup->AddInfo(row.Count("nRoom"), row.Count("nCount"), row.Count("month"), row.Count("day"), row.Count("hour"),
                       row.Count("min"));
    }
    // Called once, after all rows have been added.
    popup->UpdateInfo();
}

void NHttpConnector::SendBattleStartReq() {
    Send(enWEBProtocol::BattleStart);
}

void NHttpConnector::RecvBattleStartAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk:
            StoreGameKey(reply);
            StoreStamina(reply);
            // The mission counts battles begun, not battles finished or won.
            g_pNMyInfo->AddMissionCountSubType(MissionSubType::ColloseumBattle, 1);
            g_pNIgaWorks->ReportStep("Start Colosseum");
            // The address of a field server is requested only after the web server has let the
            // player in, so a refusal never leads to a connection.
            SendGetGameServerInfoReq();
            break;
        case kNoStamina: RefuseForStamina(); break;
        case kLevelTooLow: RefuseForLevel(kColloseumName, kOpeningLevel); break;
    }
}

void NHttpConnector::SendGetGameServerInfoReq() {
    const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(g_pNMyInfo->GetPartyIDFromIdx(0));
    // The level sent is that of the hero in the party's first slot, or 1 if that slot yields no
    // hero.
    Send(enWEBProtocol::GetGameServerInfo, {{"nLevel", hero ? hero->nLevel : 1}});
}

void NHttpConnector::RecvGetGameServerInfoAck(const JsonView& reply) {
    // A link still up from an earlier attempt would neither reach the server just named nor be acknowledged again, and
    // the acknowledgement is what asks for the match and so ends the wait.
    if (g_Tcp->IsConnected()) g_Tcp->DisConnect();
    ConnectToServerAndWait(*g_Tcp, reply);
}

void NHttpConnector::SendBattleReviveReq() {
    Send(enWEBProtocol::BattleRevive);
}

void NHttpConnector::RecvBattleReviveAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk:
            StoreStamina(reply);
            // The web server takes the payment, but the field server runs the battle. It is asked
            // to revive the hero only once the payment has gone through.
            g_Tcp->SendReviveReq();
            break;
        case kNoStamina:
            g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::ColloseumReviveOver, kNoticeTitle,
                                   GameText(kCannotRevive, kSecondsToLeave));
            // The same constant fills the message and sets the timer, so the text and the
            // countdown agree.
            g_pNStage->SetColloseumDieTime(kSecondsToLeave);
            break;
    }
}

void NHttpConnector::SendBattleResultReq(int stones, int kills, int room) {
    // All three parameters are integers, so swapped arguments would compile: callers pass stones
    // before kills, although Kill is listed first in the report.
    Send(enWEBProtocol::BattleResult, WriteBattleReport({{"Kill", kills}, {"Stone", stones}, {"Room", room}}));
}

// A battle's totals are stored only on success. A rejected key leaves them as they are, and its
// message is held back while a result is already on show.
void NHttpConnector::RecvBattleResultAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: StoreScore(reply); break;
        case kResultWrongKey:
            // The field server may report one battle twice, and the first report has used up the key.
            if (!g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::Result)) ShowMessage("RecvGameResultAck Wrong GameKey");
            break;
    }
}
