// The player's cities with their taxes and levels, and stamina.
#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "data/GameText.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/shop/NUiGamePopUpBuyStamina.h"
#include "ui/popups/shop/NUiGamePopUpLackChangeCount.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text {
    kNoTaxDue = 265,
    kTaxCollected = 266,
    kStaminaName = 319,
    kCityNotFound = 639,
    kNotEnoughHearts = 640,
    kCityTakenBy = 696,
    kCityAtMaxLevel = 726,
    kBought = 1129,
};

enum TaxResult { kTaxNotDue = -1, kTaxCityTaken = -2 };
enum CityExpResult { kExpNoCity = -1, kExpNoHearts = -2, kExpCityTaken = -3, kExpMaxLevel = -4 };
enum StaminaResult { kDailyLimitReached = -1, kNoCash = -2 };

// Used in place of a hero id that is zero or negative.
constexpr int kFirstHero = 1;

// May return null. Use this where the map should be updated even while hidden, and VisibleWorldMap
// where the update matters only on screen.
NUiGameWorldMap* WorldMap() {
    return screens::Switchboard().getUiGameWorldMap();
}

NUiGameWorldMap* VisibleWorldMap() {
    return screens::IfVisible(WorldMap());
}

// Moves a city to its new owner. The player's tax and its timer are zeroed, and state, owner ids
// and name come from the row. It serves a single reply as well as a list entry, since both use the
// same field names.
void HandOverCity(stCityInfo& city, const JsonView& row) {
    city.nTax = 0;
    city.fTaxRecvSec = 0;
    city.nState = row.Enum<CityState>("nState");
    city.nTUID = row.Int("TUID");
    city.nTCID = row.Int("TCID");
    city.strTNick = row.Text("TNick", "");
}

// The player acted on a city that an invader has taken meanwhile.
void AnnounceLostCity(const JsonView& reply) {
    // The message comes before the lookup, so the player learns of the loss even when the city is
    // not in the local list.
    ShowMessage(GameText(kCityTakenBy, reply.Text("TNick", "")));
    stCityInfo* city = g_pNMyInfo->GetCityInfo(reply.Int("nID"));
    if (!city) return;

    // The record changes first, so that the map's redraw can show the new owner.
    HandOverCity(*city, reply);
    if (NUiGameWorldMap* map = VisibleWorldMap()) {
        map->UpdateCityItem(city->nID);
        map->UpdateCityEventIcon(city->nID);
        map->UpdateTaxAllBtn();
        map->UpdateMyCityCount();
    }
}

// Resets the tax and takes the server's new timer, but unlike HandOverCity leaves state and owner
// alone.
void EmptyTreasury(stCityInfo& city, const JsonView& row) {
    city.nTax = 0;
    city.fTaxRecvSec = row.WholeSeconds("TaxRecvSec");
}

void CollectTax(const JsonView& reply) {
    const int cityId = reply.Int("nID");
    if (stCityInfo* city = g_pNMyInfo->GetCityInfo(cityId)) EmptyTreasury(*city, reply);
    // "Gold" is the new total and is stored as it stands. "nTax", the amount collected, serves
    // only the map's animation.
    g_pNMyInfo->SetMoney(reply.Int("Gold"), true);
    if (NUiGameWorldMap* map = VisibleWorldMap()) {
        map->UpdateCityEventIcon(cityId);
        map->PlayTaxGet(cityId, reply.Count("nTax"));
        map->UpdateTaxAllBtn();
    }
    g_pNStage->PlayEffectSound("FX_buyitem");
}

// Returns the cities that turned out to be lost.
std::vector<int> CollectEveryTax(const JsonView& reply) {
    std::vector<int> lostCityIds;
    for (const JsonView& row : reply.List("LIST")) {
        stCityInfo* city = g_pNMyInfo->GetCityInfo(row.Int("nID"));
        if (!city) continue;
        // Only a change from Owned to Taken counts as a new loss. The local state must be compared
        // before HandOverCity overwrites it. A city already stored as Taken goes to the other
        // branch and is not reported again.
        if (city->nState == CityState::Owned && row.Enum<CityState>("nState") == CityState::Taken) {
            HandOverCity(*city, row);
            lostCityIds.push_back(city->nID);
        } else {
            EmptyTreasury(*city, row);
            if (NUiGameWorldMap* map = VisibleWorldMap()) map->PlayTaxGet(city->nID, row.Count("nTax"));
        }
    }
    return lostCityIds;
}

// The popularity is spent even when the list no longer holds the city, and the map still answers the tap.
void GrowCity(const JsonView& reply) {
    g_pNMyInfo->SetPopular(reply.Int("Heart"));
    const int cityId = reply.Int("nID");
    bool levelUp = false;
    if (stCityInfo* city = g_pNMyInfo->GetCityInfo(cityId)) {
        // The comparison must precede the assignment below. With level 3 stored and 4 in the reply
        // it is true; after the assignment both sides would be 4.
        levelUp = reply.Count("nLevel") > city->nLevel;
        city->nLevel = reply.Count("nLevel");
        city->nExp = reply.Count("nExp");
        city->fTaxRecvSec = reply.WholeSeconds("TaxRecvSec");
        city->nTax = reply.Count("nTax");
    }

    NUiGameWorldMap* map = WorldMap();
    // Without a map the sounds are skipped too, though the city and popularity are already stored.
    if (!map) return;
    map->UpdateMyCityInfo(cityId);
    map->UpdateCityIcon(cityId, levelUp);
    map->UpdateCityEventIcon(cityId);
    map->UpdateTaxAllBtn();
    g_pNStage->PlayEffectSound("FX_Score");
    // A level-up plays this sound in addition to the one for ordinary growth.
    if (levelUp) g_pNStage->PlayEffectSound("FX_Citylevel");
}

// Works for any popup type with a SetBuyCount method. It is used for the purchase popup and for
// the one that reports the daily limit, as both replies carry the same two counts.
template <class PopUp>
void ShowBuyCount(const JsonView& reply) {
    if (PopUp* popup = g_pNPopUpMgr->AddPopUp<PopUp>())
        popup->SetBuyCount(reply.Count("nCount"), reply.Count("nMaxCount"));
}

}  // namespace

void NHttpConnector::SendGetMapInfoReq() {
    Send(enWEBProtocol::GetMapInfo);
}

void NHttpConnector::RecvGetMapInfoAck(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    me.m_nInvadeSearchGold = reply.Count("LootGold");
    me.SetCityShieldSec(reply.Int("DefenseSec"));
    me.m_nInvadeDefender = ReadTeam(reply);
    // Search cost, shield and defending team are stored in any case. If the list is missing, the
    // known cities are kept rather than cleared.
    if (!reply.Has("LIST")) return;

    me.ClearCityInfo();
    for (const JsonView& row : reply.List("LIST")) {
        me.AddCityInfo(ReadCity(row));
        // The limit is one value for the player but is repeated in the rows, so the last row's
        // value stands.
        me.m_nCityMaxBattleCount = row.Count("nMaxCount");
    }

    // The same reply also serves plain refreshes; it goes on to open the map only if someone is
    // waiting for it.
    if (!screens::IsAwaited(eLOBBY_UI_TYPE::WorldMap)) return;
    // The map is only shown once the server has said that nobody is invading.
    screens::Switchboard().InitUiGame(eLOBBY_UI_TYPE::WorldMap);
    // Clearing the awaited screen keeps the next map reply from going through this opening again.
    screens::Switchboard().SetPendingUiType(eLOBBY_UI_TYPE::None);
    SendCanInWorldReq();
}

void NHttpConnector::SendRecvTaxReq(int cityId) {
    Send(enWEBProtocol::RecvTax, {{"MapID", cityId}});
}

void NHttpConnector::RecvRecvTaxAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: CollectTax(reply); break;
        case kTaxNotDue: ShowMessage(kNoTaxDue); break;
        case kTaxCityTaken: AnnounceLostCity(reply); break;
    }
}

void NHttpConnector::SendRecvTaxAllReq() {
    Send(enWEBProtocol::RecvTaxAll);
}

void NHttpConnector::RecvRecvTaxAllAck(const JsonView& reply) {
    // A reply without a list changes nothing, not even the gold.
    if (!reply.Has("LIST")) return;
    // The lost cities are remembered during the pass and redrawn together afterwards, once the
    // gold is stored too.
    const std::vector<int> lostCityIds = CollectEveryTax(reply);
    g_pNMyInfo->SetMoney(reply.Int("Gold"), true);
    ShowMessage(GameText(kTaxCollected, NHelper::GetCommaString(reply.Count("TotalTax"))));

    if (NUiGameWorldMap* map = VisibleWorldMap()) {
        map->UpdateCityEventIcon(NUiGameWorldMap::kAllCities);
        map->UpdateTaxAllBtn();
        // Cities that merely paid tax keep their owner, so only the lost ones need their map item
        // redrawn.
        for (const int cityId : lostCityIds) {
            map->UpdateCityItem(cityId);
            map->UpdateCityEventIcon(cityId);
        }
        // The number of owned cities changes only through a loss.
        if (!lostCityIds.empty()) map->UpdateMyCityCount();
    }
    g_pNStage->PlayEffectSound("FX_buyitem");
}

void NHttpConnector::SendUpdateTaxReq(int cityId) {
    Send(enWEBProtocol::UpdateTax, {{"nID", cityId}});
}

void NHttpConnector::RecvUpdateTaxAck(const JsonView& reply) {
    if (stCityInfo* city = g_pNMyInfo->GetCityInfo(reply.Int("nID"))) {
        city->nTax = reply.Count("nTax");
        city->fTaxRecvSec = reply.WholeSeconds("TaxRecvSec");
        // The request for this city has been answered, so its flag is taken back.
        city->bTaxRequest = false;
        if (NUiGameWorldMap* map = WorldMap()) {
            map->UpdateCityEventIcon(city->nID);
            map->UpdateTaxAllBtn();
        }
    }
    // The lobby's mark is refreshed even if the city is not in the local list.
    if (NUiGameLobby* hub = screens::Switchboard().getUiGameLobby()) hub->UpdateWorldNew();
}

void NHttpConnector::SendAddCityExpReq(int cityId, int exp) {
    Send(enWEBProtocol::AddCityExp, {{"nID", cityId}, {"AddExp", exp}});
}

void NHttpConnector::RecvAddCityExpAck(const JsonView& reply) {
    switch (reply.Result(kExpNoCity)) {
        case kResultOk: GrowCity(reply); break;
        case kExpNoCity: ShowMessage(kCityNotFound); break;
        case kExpNoHearts: ShowMessage(kNotEnoughHearts); break;
        case kExpMaxLevel: ShowMessage(kCityAtMaxLevel); break;
        // This refusal changes the local city as well, so it does more than show a message like
        // the others.
        case kExpCityTaken:
            // The panel offered a city that is no longer the player's, whether or not the list still holds it.
            AnnounceLostCity(reply);
            if (NUiGameWorldMap* map = VisibleWorldMap()) map->SetCityInfoVisible(false, NUiGameWorldMap::kNoCity);
            break;
    }
}

void NHttpConnector::SendGetCIDInfoReq(int ownerUid) {
    Send(enWEBProtocol::GetCIDInfo, {{"TUID", ownerUid}});
}

void NHttpConnector::RecvGetCIDInfoAck(const JsonView& reply) {
    stCharInfo hero = ReadHero(reply);
    // An owner without a usable hero is shown with the first one.
    if (hero.nID <= 0) hero.nID = kFirstHero;
    // The map receives a pointer to a local, which is valid only for the duration of this call.
    if (NUiGameWorldMap* map = WorldMap()) map->UpdateEnemyCityInfoByServer(&hero, reply.Count("UserLevel"));
}

void NHttpConnector::SendGetStaminaReq() {
    Send(enWEBProtocol::GetStamina);
}

void NHttpConnector::RecvGetStaminaAck(const JsonView& reply) {
    StoreStaminaAndLimit(reply);
}

void NHttpConnector::SendBuyStaminaInfoReq() {
    Send(enWEBProtocol::BuyStaminaInfo);
}

void NHttpConnector::RecvBuyStaminaInfoAck(const JsonView& reply) {
    ShowBuyCount<NUiGamePopUpBuyStamina>(reply);
}

void NHttpConnector::SendBuyStaminaReq() {
    Send(enWEBProtocol::BuyStamina);
}

void NHttpConnector::RecvBuyStaminaAck(const JsonView& reply) {
    // The purchase popup closes whatever the result, before the message or the next popup opens.
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::BuyStamina);
    switch (reply.Result()) {
        case kResultOk:
            g_pNMyInfo->SetCash(reply.Int("Cash"));
            StoreStamina(reply);
            // The inner text is the name of what was bought and is inserted into the outer one.
            ShowMessage(GameText(kBought, GameText(kStaminaName)));
            break;
        // This refusal carries the used and allowed purchases, which the popup displays.
        case kDailyLimitReached: ShowBuyCount<NUiGamePopUpLackChangeCount>(reply); break;
        case kNoCash: ShowNotEnoughCash(eLOBBY_UI_TYPE::Hub); break;
    }
}
