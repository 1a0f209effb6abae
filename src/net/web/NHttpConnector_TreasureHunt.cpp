// The treasure hunt: a board of rewards that are drawn one by one, until it is empty and can be reset.
#include "core/NIndicator.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/Rewards.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/treasure/NUiGameTreasureHunt.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/widgets/NUiPane.h"

namespace {

enum Text { kOk = 13 };

// In a draw -1 means an empty board, but in a reset it means too little cash. Scoped enums keep
// the two from being mixed up.
enum class DrawResult { BoardEmpty = -1, NoCash = -2 };
enum class ResetResult { Ok = kResultOk, NoCash = -1 };

constexpr eLOBBY_UI_TYPE kScreen = eLOBBY_UI_TYPE::TreasureHunt;

// Replaces the whole board. The id and the index both come from the row's "nID": the first keeps
// the server's number, the second is its form as an index.
void StoreBoard(const JsonView& reply) {
    g_pNMyInfo->ClearTreasureHuntInfo();
    for (const JsonView& row : reply.List("LIST")) {
        g_pNMyInfo->AddTreasureHuntInfo({.nID = row.Int("nID"),
                                         .nIdx = row.Index("nID"),
                                         .nItemType = row.Enum<eREWARD_TYPE>("nItemType"),
                                         .nItemID = row.Int("nItemID"),
                                         .nItemCount = row.Count("nItemCount"),
                                         .bHave = row.Flag("bHave")});
    }
}

// The cash and the board are stored even when the screen is closed. The screen is redrawn after
// that, and only if the reply brought a list.
void AcceptReset(const JsonView& reply) {
    g_pNMyInfo->SetCash(reply.Int("Cash"));
    StoreBoard(reply);
    NUiGameTreasureHunt* screen = screens::Switchboard().getUiGameTreasureHunt();
    if (!screen || !reply.Has("LIST")) return;
    screen->SetItem();
    screen->UpdateTreasureInfo();
}

// A refused draw has no reveal that would lower the indicator, so it is stopped here before any
// popup opens.
void ShowDrawRefusal(const JsonView& reply) {
    g_pNIndicator->StopIndicator();
    switch (reply.Enum<DrawResult>("Result")) {
        case DrawResult::BoardEmpty: g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, kOk, "Already All Gotcha"); break;
        case DrawResult::NoCash: ShowNotEnoughCash(kScreen); break;
    }
}

// The screen lowers the indicator when its reveal has ended.
void RevealDraw(const JsonView& reply) {
    NUiGameTreasureHunt* screen = screens::Switchboard().getUiGameTreasureHunt();
    // Without the screen no reveal will lower it.
    if (!screen) return g_pNIndicator->StopIndicator();
    screen->SetItemRewardInfo(reply.Int("nItemID"), reply.Enum<eREWARD_TYPE>("nItemType"), reply.Count("nItemCount"));
    // "ID" is the drawn entry's place on the board, whereas "nItemID" above is the reward it held.
    screen->AddSelecrID(reply.Index("ID"));
}

}  // namespace

void NHttpConnector::SendGetTreasureHuntInfoReq() {
    Send(enWEBProtocol::GetTreasureHuntInfo);
}

void NHttpConnector::RecvGetTreasureHuntInfoAck(const JsonView& reply) {
    StoreBoard(reply);
    g_pNMyInfo->m_nTreasureHuntCount = reply.Count("nCount");
}

void NHttpConnector::SendGetTreasureHuntRewardReq() {
    Send(enWEBProtocol::GetTreasureHuntReward);
}

void NHttpConnector::RecvGetTreasureHuntRewardAck(const JsonView& reply) {
    // On a refusal the free draws, the cash and the account stay as they were.
    if (reply.Result() != kResultOk) return ShowDrawRefusal(reply);

    NMyInfo& me = *g_pNMyInfo;
    // The server's count of free draws replaces the local one instead of being decremented, and
    // the lobby mark below depends on it.
    me.m_nTreasureHuntCount = reply.Count("FreeCount");
    me.SetCash(reply.Int("NewCash"));
    // The reward is booked before the reveal and independently of it, so it reaches the account
    // even if the player has left the screen.
    ApplyReward(reply, reply.Enum<eREWARD_TYPE>("nItemType"), kTreasureHuntRewards);
    RevealDraw(reply);

    // The lobby or its pane may be absent. The mark stays visible while free draws remain: a count
    // of 1 shows it, 0 hides it.
    const NUiGameLobby* hub = screens::Switchboard().getUiGameLobby();
    if (NUiPane* freeMark = hub ? hub->getUiPaneTreasureNew() : nullptr) {
        freeMark->setVisible(me.m_nTreasureHuntCount > 0);
    }
}

void NHttpConnector::SendRefreshTreasureHuntReq() {
    Send(enWEBProtocol::RefreshTreasureHunt);
}

void NHttpConnector::RecvRefreshTreasureHuntAck(const JsonView& reply) {
    // A refused reset leaves the server's board as it was, so this one stays too; only a new board replaces it.
    switch (reply.Enum<ResetResult>("Result")) {
        // Cash is stored on this branch alone; a refusal changes no local state.
        case ResetResult::Ok: AcceptReset(reply); break;
        case ResetResult::NoCash: ShowNotEnoughCash(kScreen); break;
    }
}
