// Invading other players' cities, and defending one's own.
#include "battle/stage/NStage.h"
#include "core/NLobby.h"
#include "data/GameText.h"
#include "net/web/BattleReplies.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/battle/NUiGamePopUpDefender.h"
#include "ui/popups/world/NUiGamePopUpInvadeLog.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

// Carries an invasion from entry to the world map, through the search for a target or the direct
// choice of one, to the start of the battle and its result. The steps share the target kept in
// g_pNMyInfo: ShowTarget writes its UID and its gold, and the start and result requests read them
// back, so a target has to be shown before an invasion is begun. A start reply leads either to the
// battle scene or, for an undefended city, straight to the result request. The player's own
// defence team and the invasion log stand beside this path and need no target.
enum Text {
    kNotEnoughStamina = 254,
    kMinutes = 263,
    kUnderAttack = 621,
    kNoTargetFound = 628,
    kTargetShielded = 630,
    kTargetBusy = 631,
};

// The same number means something else in each reply: -1 is an invasion under way here, too little
// gold in a search, a shield on a chosen target and too little stamina at the start. Compare a
// result only with the enum of its own reply.
enum EntryResult { kBeingInvaded = -1 };
enum SearchResult { kNoGold = -1, kNoTarget = -2 };
enum TargetResult { kShielded = -1, kBusy = -2 };
// kUndefended is a success like kResultOk, with stamina and game key to store, but it leads to no
// battle.
enum StartResult { kUndefended = 2, kNoStamina = -1 };

// The longest that an invader's battle can take.
constexpr int kInvasionMinutes = 3;

// Serves both the search and the direct choice, so both replies must carry all these fields. It
// overwrites the previous target.
void ShowTarget(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    me.SetInvadeTargetInfo(reply.Int("UID"), reply.Count("UserLevel"), ReadAvatar(reply), reply.Text("Nick"));
    // This amount is sent back as "LootGold" when the invasion ends, so it must stay as it is
    // until then.
    me.m_nInvadeTargetLootGold = reply.Count("CanLootGold");
    me.SetCityShieldSec(reply.Int("DefenseSec"));

    std::vector<stCityInfo> cities;
    for (const JsonView& row : reply.List("LIST")) cities.push_back(ReadCity(row));
    // The list is local and passed by its address, so the pointer is good only during this call.
    screens::Switchboard().UpdateWorldMapInfo(false, &cities);
}

void ReturnToOwnMap() {
    if (NUiGameWorldMap* map = screens::Switchboard().getUiGameWorldMap()) map->PlayInvadeSearch(true);
}

// Common to fought and undefended invasions. SendInvadeResultReq reads the map ID from the stage,
// so this must run before it.
void StartInvasion(const JsonView& reply) {
    g_pNStage->SetMapID(reply.Int("MapID"));
    StoreStamina(reply);
    StoreGameKey(reply);
    g_pNIgaWorks->ReportStep("Start Invade Battle");
}

// Appends without clearing, so that attacks and defences can share one log; the caller clears it
// once beforehand. The type comes from the list that a row stood in, not from the row.
void AddLogEntries(const std::vector<JsonView>& rows, InvadeLogType type) {
    for (const JsonView& row : rows) {
        g_pNMyInfo->AddInvadeLogInfo({.nAUID = row.Int("AUID"),
                                      .nDUID = row.Int("DUID"),
                                      .nLootGold = row.Count("LootGold"),
                                      .nType = type,
                                      .nTimeMin = row.Int("TimeMin"),
                                      .nUserLevel = row.Count("UserLevel"),
                                      .strNick = row.Text("Nick"),
                                      .bWin = row.Flag("bWin")});
    }
}

}  // namespace

void NHttpConnector::SendCanInWorldReq() {
    Send(enWEBProtocol::CanInWorld);
}

void NHttpConnector::RecvCanInWorldAck(const JsonView& reply) {
    if (reply.Result() == kBeingInvaded) {
        // Puts the 3 directly before the text for minutes; any space between them has to come from
        // that text.
        const std::string wait = std::to_string(kInvasionMinutes) + GameText(kMinutes);
        ShowMessage(GameText(kUnderAttack, reply.Text("Nick"), wait));
    } else if (reply.Result() == kResultOk && screens::InLobby() && screens::Switchboard().getUiGameWorldMap()) {
        g_pNLobby->SetWorldEntryGranted(true);
        screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::WorldMap);
    }
}

void NHttpConnector::SendSearchInvadReq() {
    Send(enWEBProtocol::SearchInvad);
}

void NHttpConnector::RecvSearchInvadAck(const JsonView& reply) {
    // Success returns at once and keeps the target on the map. Every other result, even one
    // without a case here, falls through to the return to the player's own map.
    switch (reply.Result()) {
        case kResultOk:
            g_pNMyInfo->SetMoney(reply.Int("MyGold"), false);
            g_pNMyInfo->m_nInvadeSearchGold = reply.Count("SearchGold");
            ShowTarget(reply);
            return;
        case kNoGold: ShowNotEnoughGold(eLOBBY_UI_TYPE::WorldMap); break;
        case kNoTarget: ShowMessage(kNoTargetFound); break;
    }
    // The search has covered the map with clouds, which must part whatever went wrong.
    ReturnToOwnMap();
}

void NHttpConnector::SendGetTargetMapReq(int uid) {
    Send(enWEBProtocol::GetTargetMap, {{"TUID", uid}});
}

void NHttpConnector::RecvGetTargetMapAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk:
            // The log closes only on success. After a refusal it stays open for another choice,
            // and the earlier target is still the stored one.
            g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::InvadeLog);
            ShowTarget(reply);
            break;
        case kShielded: ShowMessage(kTargetShielded); break;
        case kBusy: ShowMessage(kTargetBusy); break;
    }
}

void NHttpConnector::SendSetInvadeDefenseTeamReq() {
    Send(enWEBProtocol::SetInvadeDefenseTeam, WriteFilledSlots(g_pNMyInfo->m_nInvadeDefender));
}

void NHttpConnector::RecvSetInvadeDefenseTeamAck(const JsonView& reply) {
    // The team in the reply replaces the local one, so what the server has accepted is what
    // counts.
    g_pNMyInfo->m_nInvadeDefender = ReadTeam(reply);
    if (auto* popup = g_pNPopUpMgr->GetPopUp<NUiGamePopUpDefender>()) popup->UpdateDefenderSelect(nullptr);
    ClosePreparation();
}

void NHttpConnector::SendGetInvadeTargetTeamReq() {
    // The key is "TID" in this request, but "TUID" in the others that name the target.
    Send(enWEBProtocol::GetInvadeTargetTeam, {{"TID", g_pNMyInfo->m_nInvadeTargetUID}});
}

void NHttpConnector::RecvGetInvadeTargetTeamAck(const JsonView& reply) {
    const std::vector<JsonView> rows = reply.List("LIST");
    NUiGamePopUpDefender::Heroes heroes;
    // A row's place in the list decides its slot: the first row becomes hero 0.
    for (int i = 0; i < SizeOf(rows); ++i) SetAt(heroes, i, ReadHero(rows[i]));
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpDefender>()) {
        popup->SetType(NUiGamePopUpDefender::eDEFENDER_TYPE::Target, &heroes);
    }
}

void NHttpConnector::SendInvadeStartReq() {
    Send(enWEBProtocol::InvadeStart, {{"TUID", g_pNMyInfo->m_nInvadeTargetUID}});
}

void NHttpConnector::RecvInvadeStartAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk:
            StartInvasion(reply);
            // Heroes of an earlier opponent must go before the new ones are stored, and both steps
            // come before the scene is loaded.
            g_pNMyInfo->ClearEnemyHeroList();
            StoreEnemyHeroes(reply, g_pNMyInfo->m_nInvadeTargetUID);
            g_pNStage->GoLoadScene();
            break;
        case kUndefended:
            StartInvasion(reply);
            // With nobody to fight, the win is reported at once, and its reply takes the same way
            // as that of a fought battle.
            SendInvadeResultReq(true);
            break;
        case kNoStamina: ShowMessage(kNotEnoughStamina); break;
    }
}

void NHttpConnector::SendInvadeResultReq(bool won) {
    Send(enWEBProtocol::InvadeResult, WriteBattleReport({{"bWin", won},
                                                         {"TUID", g_pNMyInfo->m_nInvadeTargetUID},
                                                         {"MapID", g_pNStage->GetMapID()},
                                                         {"LootGold", g_pNMyInfo->m_nInvadeTargetLootGold}}));
}

void NHttpConnector::RecvInvadeResultAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: {
            StoreStamina(reply);
            // "Gold" is the new total and "AddGold" the gain. With 1200 and 200, the account is
            // set to 1200 and the result shows 200.
            g_pNMyInfo->SetMoney(reply.Int("Gold"), false);
            stBattleResult result = MakeUnchangedResult();
            result.nAddGold = reply.Count("AddGold");
            ShowResult(true, result);
            break;
        }
        case kResultLost:
            StoreStamina(reply);
            ShowResult(false);
            break;
        case kResultWrongKey: RefuseStaleKey("RecvInvadeResultAck Wrong GameKey", ResultFace::Stage); break;
    }
}

void NHttpConnector::SendGetInvadeLogReq() {
    Send(enWEBProtocol::GetInvadeLog);
}

void NHttpConnector::RecvGetInvadeLogAck(const JsonView& reply) {
    const std::vector<JsonView> attacks = reply.List("ATTACK");
    const std::vector<JsonView> defences = reply.List("DEFENSE");
    // Returns before the stored log is cleared, so an incomplete or empty reply leaves the old one
    // in place. One filled list is enough to go on.
    if (!reply.Has("ATTACK") || !reply.Has("DEFENSE") || (attacks.empty() && defences.empty())) return;

    auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpInvadeLog>();
    // The log is stored even when its popup could not open: it is the server's latest, and nothing else keeps it.
    g_pNMyInfo->ClearInvadeLogInfo();
    AddLogEntries(attacks, InvadeLogType::Attack);
    AddLogEntries(defences, InvadeLogType::Defense);
    // The popup was opened before the new entries were stored, so it is filled only now.
    if (popup) popup->UpdateInfo();
}
