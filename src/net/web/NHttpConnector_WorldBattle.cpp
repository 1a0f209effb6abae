// The stages of the world map's cities: fought, or swept for tickets.
#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "data/WorldTables.h"
#include "net/web/BattleReplies.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text {
    kCityClosed = 633,
    kInventoryFull = 642,
    kRepeatAskBuyGold = 780,
    kRepeatInventoryFull = 781,
    kRepeatAskBuyStamina = 782,
    kRepeatNoGold = 783,
    kRepeatNoStamina = 784,
    kAskBuySweepTickets = 1931,
};

// The codes differ from those of other modes, and this one enum serves both the start and the
// sweep replies.
enum StartResult { kNoStamina = -1, kNotOpen = -2, kNoGold = -3, kNoTicket = -4, kTooFewTickets = -5 };

constexpr int kItemDropCount = 5;
constexpr int kFirstCity = 1;
constexpr int kMilestoneCity = 15;
constexpr int kSweepBonusItem = 5003;
// Above this level the hub has no locks left to remove.
constexpr int kLastLockedLevel = 4;

// Calls `add(id, type, count)` for each of "IID1" to "IID5".
template <class Add>
void ForEachItemDrop(const JsonView& reply, Add add) {
    for (int i = 1; i <= kItemDropCount; ++i) {
        // An id of zero or less marks an empty slot and is skipped, so gaps between the five keys
        // do no harm. Each filled slot is a single item.
        if (const int itemId = reply.Int(Key("IID", i)); itemId > 0) add(itemId, eREWARD_TYPE::Item, 1);
    }
}

void StartStage(const JsonView& reply) {
    StoreStamina(reply);
    g_pNMyInfo->SetMoney(reply.Int("Gold"), false);
    StoreGameKey(reply);

    // The drops arrive with the start reply, not with the result. Those of the previous battle
    // must go first, or repeated battles would pile them up.
    g_pNStage->ClearDropItem();
    ForEachItemDrop(reply, [](int id, eREWARD_TYPE type, int count) { g_pNStage->AddDropItem(id, type, count); });
    if (reply.Int("HID") > 0) g_pNStage->AddDropItem(reply.Int("HID"), eREWARD_TYPE::HeroPieces, reply.Int("HCount"));

    g_pNGameConfig->SetLastBattleCity(g_pNStage->GetMapID());
    // The mission counts battles started, so a loss counts as well.
    g_pNMyInfo->AddMissionCountSubType(MissionSubType::WorldBattle, 1);
    g_pNIgaWorks->ReportStep("Start World Battle");
    // Leaving for the battle comes last, after stamina, gold, key and drops are stored.
    g_pNStage->GoLoadScene();
}

// In the lobby the repeat becomes an offer to buy stamina and the preparation closes; in battle
// there is just a message. Ending the repeat itself is left to RecvGameStartAck.
void RefuseRepeatForStamina() {
    if (screens::InLobby()) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskBuyStamina, kRepeatAskBuyStamina);
        ClosePreparation();
    } else if (screens::InBattle()) {
        ShowMessage(kRepeatNoStamina);
    }
}

void RefuseForGold() {
    if (screens::InLobby()) {
        OfferShop(eLACKING::Gold, kNoticeTitle, kRepeatAskBuyGold, eLOBBY_UI_TYPE::WorldMap);
        ClosePreparation();
    } else if (screens::InBattle()) {
        ShowMessage(kRepeatNoGold);
    }
}

// Must be asked before StoreClearedCity runs: that call replaces the Open state this test relies
// on, and the answer would then be false for a first conquest.
bool IsConqueringFirstCity() {
    const stCityInfo* city = g_pNMyInfo->GetCityInfo(kFirstCity);
    return g_pNStage->GetMapID() == kFirstCity && city && city->nState == CityState::Open;
}

// The table row names the clouds in one string separated by semicolons, so "3;4" stands for clouds
// 3 and 4. A city without a row lifts none.
void LiftCloudsAround(int cityId) {
    const TblMap* row = g_pNTblMap->GetRecord(cityId);
    if (!row) return;
    std::vector<int> cloudIds;
    NHelper::TokenRoad(row->cloudList, cloudIds, ";");
    for (const int id : cloudIds) g_pNLobby->AddWorldCloudID(id);
}

void StoreClearedCity(stCityInfo& city, const JsonView& reply) {
    const auto state = reply.Enum<CityState>("nState");
    // The old state is needed here, so this stays above the assignment. Clouds lift on the step
    // from Open to Owned; winning back a Taken city does not lift them again.
    if (city.nState == CityState::Open && state == CityState::Owned) LiftCloudsAround(city.nID);

    city.nState = state;
    city.nLevel = reply.Count("MapLevel");
    city.nExp = reply.Count("MapExp");
    city.nTax = reply.Count("nTax");
    city.nBattleCount = reply.Count("BattleCount");
    city.nTUID = reply.Int("TUID");
    city.nTCID = reply.Int("TCID");
    city.strTNick = reply.Text("TNick", "");
    city.fTaxRecvSec = reply.WholeSeconds("TaxRecvSec");
    city.fEventTimeSec = reply.WholeSeconds("EventTimeSec");
    city.nCount = reply.Count("nCount");
    g_pNMyInfo->m_nCityMaxBattleCount = reply.Count("nMaxCount");
    if (city.nID == kMilestoneCity) g_pNMyInfo->AdvanceEventMission(MissionSubType::ConquerCity15);
}

void WinStage(const JsonView& reply) {
    if (!reply.Has("LIST")) return;
    // The victory is shown first, because its first-city flag depends on the state from before the
    // win is stored.
    ShowVictoryWithExp(reply, {.bFirstCity = IsConqueringFirstCity()});
    // A city missing from the local list is skipped, while gold, progress and soul stones are
    // still stored.
    if (stCityInfo* city = g_pNMyInfo->GetCityInfo(reply.Int("MapID"))) StoreClearedCity(*city, reply);
    g_pNMyInfo->SetMoney(reply.Int("Gold"), false);
    StorePlayerProgress(reply);
    g_pNMyInfo->SetSoulStoneCount(reply.Int("SoulStone"), true);
}

// The three arrays run in parallel, and nRewardNum is both the number filled and the next free
// place. The assertion covers the fullest round: five items and one entry of hero pieces make six
// rewards. Adding another kind of reward means raising that sum.
void AddSweepReward(stSweepInfoList& round, int id, eREWARD_TYPE type, int count) {
    static_assert(kItemDropCount + 1 <= kMaxSweepRewards);
    round.nRewardID[round.nRewardNum] = id;
    round.nRewardType[round.nRewardNum] = type;
    round.nRewardValue[round.nRewardNum] = count;
    ++round.nRewardNum;
}

// Tells whether the player rose a level.
// A round past those listed is still paid, so the account holds what the server says it won.
bool StoreSweepRound(const JsonView& row, int number, bool listed) {
    NMyInfo& me = *g_pNMyInfo;
    // The level-up flag compares with the level before this round, so the round must be built
    // before SetUserLevel below. Going from 4 to 5 marks one round; the next, still at 5, is not
    // marked.
    stSweepInfoList round{.nRound = number,
                          .nAddGold = row.Count("AddGold"),
                          .nAddExp = row.Count("AddExp"),
                          .bLevelUp = me.m_nUserLevel < row.Count("UserLevel")};
    ForEachItemDrop(row, [&](int id, eREWARD_TYPE type, int count) { AddSweepReward(round, id, type, count); });
    if (const int pieces = row.Int("HCount"); pieces > 0) {
        AddSweepReward(round, row.Int("HID"), eREWARD_TYPE::HeroPieces, pieces);
        // Pieces are added to the account here, but item drops are merely listed: their records
        // come with the item list that FinishSweep requests.
        me.AddCharPiece(row.Int("HID"), pieces);
    }
    // The round joins the list after all its rewards are in.
    if (listed) me.AddSweepList(round);

    // Gold, experience and level are totals as of this round. Rounds must therefore be stored in
    // order, so that the last one's values remain.
    me.SetMoney(row.Int("Gold"), false);
    me.SetUserExp(row.Int("Exp"));
    me.SetUserLevel(row.Count("UserLevel"));
    me.AddMissionCountSubType(MissionSubType::WorldBattle, 1);
    return round.bLevelUp;
}

// Only the last round carries the totals.
void StoreSweepTotals(const JsonView& lastRound) {
    if (NUiGameWorldMap* map = screens::Switchboard().getUiGameWorldMap()) {
        map->UpdateWorldMapPieceCountMapID(lastRound.Int("MapID"), lastRound.Count("nCount"));
    }
    // A total of zero or less is not stored, so the current soul stones are kept.
    if (const int soulStones = lastRound.Int("SoulStone"); soulStones > 0) {
        g_pNMyInfo->SetSoulStoneCount(soulStones, false);
    }
}

// The heroes gain no experience in a sweep; the player gets a potion a round for them.
void AddSweepBonus(int rounds) {
    // The bonus is a closing entry of its own without a round number. Three listed rounds give one
    // entry of three potions.
    stSweepInfoList closing;
    AddSweepReward(closing, kSweepBonusItem, eREWARD_TYPE::Item, rounds);
    g_pNMyInfo->AddSweepList(closing);
}

void FinishSweep(const JsonView& reply) {
    if (!reply.Has("LIST")) return;
    NMyInfo& me = *g_pNMyInfo;
    // Read before the rounds raise the level, because the check of the lobby's locks at the end
    // needs the starting level.
    const int levelBefore = me.m_nUserLevel;

    const std::vector<JsonView> rounds = reply.List("LIST");
    // No sweep is asked for more rounds, and the results reveal each round for a second while they hold the input.
    const int shown = std::min(SizeOf(rounds), NUiGameWorldMap::kManySweeps);
    bool levelUp = false;
    // The |= calls StoreSweepRound for every round. A short-circuiting || would stop storing
    // rounds after the first level-up. Rounds are numbered from 1 for display.
    for (int i = 0; i < SizeOf(rounds); ++i) levelUp |= StoreSweepRound(rounds[i], i + 1, i < shown);
    // An empty list has no last element, and calling back() on it would be undefined.
    if (!rounds.empty()) StoreSweepTotals(rounds.back());
    AddSweepBonus(shown);

    StoreStamina(reply);
    // "nCleanCount" is the number of tickets left, so it replaces the count.
    if (stItemInfo* tickets = me.GetItemInfoNID(NUiGameWorldMap::kSweepTicketItem))
        tickets->nCount = reply.Count("nCleanCount");
    if (NUiGameWorldMap* map = screens::Switchboard().getUiGameWorldMap()) map->UpdateSweepCount();
    // The popup opens after the rounds and the bonus are in the list it presents.
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::SweepResult);
    // The rounds name the items that dropped, but not their serials.
    g_Http->SendGetItemListReq();

    if (!levelUp) return;
    me.CheckEventMission(MissionTrigger::LevelUp);
    NUiGameLobby* hub = screens::Switchboard().getUiGameLobby();
    // The starting level decides. A sweep from 4 to 5 refreshes the locks, as does one from 3 to
    // 6, but one from 5 to 6 does not.
    if (hub && levelBefore <= kLastLockedLevel) hub->UpdateLockImg();
}

}  // namespace

void NHttpConnector::SendGameStartReq(int cityId) {
    Send(enWEBProtocol::GameStart, {{"MapID", cityId}, {"bAuto", g_pNStage->GetAutoStage()}});
}

void NHttpConnector::RecvGameStartAck(const JsonView& reply) {
    // Read once at the top, as it chooses the wording of the refusals below and is switched off at
    // the end.
    const bool repeating = g_pNStage->GetAutoStage();
    switch (reply.Result()) {
        // Cases that return leave the repeat setting alone. Those that break reach the last line,
        // which ends the repeat, so a new case has to choose between the two.
        case kResultOk: StartStage(reply); return;
        case kNotOpen: ShowMessage(kCityClosed); return;
        case kNoStamina: repeating ? RefuseRepeatForStamina() : RefuseForStamina(); break;
        // The gold refusal is the same for a single battle and a repeated one, unlike the stamina
        // refusal above.
        case kNoGold: RefuseForGold(); break;
        case kResultInventoryFull:
            ShowInventoryFull(repeating ? kRepeatInventoryFull : kInventoryFull, eLOBBY_UI_TYPE::WorldMap);
            if (screens::InLobby()) ClosePreparation();
            break;
        default: return;
    }
    g_pNStage->SetAutoStage(false);
}

void NHttpConnector::SendGameResultReq(bool cleared) {
    // The report is joined with the party's data into a single request.
    Send(enWEBProtocol::GameResult,
         WriteBattleReport({{"Gold", GetBattleGold()}, {"MapID", g_pNStage->GetMapID()}, {"bClear", cleared}})
             .Merge(WriteParty()));
}

void NHttpConnector::RecvGameResultAck(const JsonView& reply) {
    // Potion slots are stored for every result, a refused key included.
    StorePotionSlots(reply);
    switch (reply.Result()) {
        case kResultOk: WinStage(reply); break;
        case kResultLost:
            StoreStamina(reply);
            ShowResult(false);
            // A loss ends the repeat; a win leaves it as set, so the next battle can follow.
            g_pNStage->SetAutoStage(false);
            break;
        case kResultWrongKey: RefuseStaleKey("RecvGameResultAck Wrong GameKey", ResultFace::Stage); break;
    }
}

void NHttpConnector::SendSweepStartReq(int cityId, int count) {
    Send(enWEBProtocol::SweepStart, {{"MapID", cityId}, {"nCount", count}});
}

void NHttpConnector::RecvSweepStartAck(const JsonView& reply) {
    // Cleared before the result is known, so a refused sweep leaves no old rounds behind and a new
    // one starts with an empty list.
    g_pNMyInfo->ClearSweepList();
    switch (reply.Result()) {
        case kResultOk: FinishSweep(reply); break;
        case kNoStamina: OfferStamina(); break;
        // Having no ticket and having too few lead to the same offer.
        case kNoTicket:
        case kTooFewTickets: OfferShop(eLACKING::Item, nullptr, kAskBuySweepTickets, eLOBBY_UI_TYPE::WorldMap); break;
        case kResultInventoryFull: ShowInventoryFull(kRepeatInventoryFull, eLOBBY_UI_TYPE::WorldMap); break;
    }
}
