// The six shops whose offers rotate. Each has a list, a paid refresh and a purchase, and one routine serves all six.
#include <initializer_list>
#include <optional>

#include "battle/stage/NStage.h"
#include "core/Saturate.h"
#include "core/ToInt.h"
#include "data/ServerTables.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/Rewards.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollEvShopInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/colosseum/NUiGameColloseum.h"
#include "ui/screens/shop/NUiGameEventShop.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/widgets/NUiScrollView.h"

namespace {

using Reward = eREWARD_TYPE;

// Several of these serve as a shop's shortage text, which ShowShortage picks through
// RotatingShop::shortage.
enum Text {
    kNotOnSale = 299,
    kSoldOut = 300,
    kTooFewStones = 720,
    kTooFewPvPPoints = 721,
    kSlotOpenAlready = 743,
    kSlotLocked = 744,
    kTooFewSoulStones = 762,
    kTooLittleHonor = 1737,
    kTooFewCubes = 1927,
};

enum class RefreshResult { Ok = kResultOk, NoCash = -1 };
enum class SlotResult { Ok = kResultOk, NoCash = -1, OpenAlready = -2 };
// One set of codes for all six shops. RecvPurchase tests the shop's kind before it acts on the two
// that belong to the event shop, so another shop sending them causes no message.
enum class PurchaseResult {
    Ok = kResultOk,
    NotOnSale = -1,
    SoldOut = -2,
    NoCurrency = -3,
    NoCash = -4,      // the event shop only
    SlotLocked = -5,  // likewise
    InventoryFull = -99,
};

// All six shops share this one screen type, so it cannot tell them apart; where that matters, the
// shop's kind is passed along as well.
constexpr eLOBBY_UI_TYPE kScreen = eLOBBY_UI_TYPE::EventShop;
constexpr int kNoSlot = -1;
// Used for tickets bought in the raid shop. The idKey is the same nItemID from which hero pieces
// and items take their ids, so all goods in a purchase reply are identified alike.
constexpr RewardPolicy kTicketRewards{.grantsEveryType = false, .revealsTickets = true, .idKey = "nItemID"};

// Everything the shared routines need to know about one shop. The initializer_list does not own
// its elements; it points to an array that lives as long as the shop only because the shops below
// are brace-initialised aggregates at namespace scope. A constructor that takes the list would end
// that and leave it pointing to a dead array.
struct RotatingShop {
    ShopKind kind;
    const char* refreshStep;
    // The totals that a purchase reply carries.
    std::initializer_list<Reward> currencies;
    // The event shop has none: it offers the way to the main shop, which sells its currencies.
    std::optional<Text> shortage;
};

// With no shortage text, a lack of currency here ends in ShowNotEnoughGold instead of a plain
// message.
const RotatingShop kEventShop{
    ShopKind::Event, "Buy Event Shop Refresh", {Reward::Cash, Reward::Gold, Reward::SoulStones}, std::nullopt};
const RotatingShop kPvPShop{ShopKind::PvP,
                            "Buy PvP Shop Refresh",
                            {Reward::Popularity, Reward::PvPPoints, Reward::SoulStones},
                            kTooFewPvPPoints};
const RotatingShop kGuildShop{ShopKind::Guild,
                              "Buy Guild Shop Refresh",
                              {Reward::SoulStones, Reward::Popularity, Reward::Honor},
                              kTooLittleHonor};
// When a purchase changes these totals, AcceptPurchase also updates the colosseum's own screen,
// which it does for no other shop.
const RotatingShop kColloseumShop{ShopKind::Colloseum,
                                  "Buy Colloseum Shop Refresh",
                                  {Reward::Popularity, Reward::GolemStones, Reward::Cash, Reward::SoulStones},
                                  kTooFewStones};
const RotatingShop kSoulStoneShop{
    ShopKind::SoulStone, "Buy SoulStone Shop Refresh", {Reward::SoulStones}, kTooFewSoulStones};
const RotatingShop kRaidShop{
    ShopKind::Raid, "Buy Raid Shop Refresh", {Reward::SoulStones, Reward::Popularity, Reward::Cubes}, kTooFewCubes};

// Null outside the lobby. Unlike RecvList, which wants the screen visible, the callers of this one
// update it even while it is hidden.
NUiGameEventShop* LobbyScreen() {
    return screens::InLobby() ? screens::Switchboard().getUiGameEventShop() : nullptr;
}

// A tip left open would describe an offer that has just been replaced or sold, so each list change
// ends by hiding it. The list may be absent.
void HideTips(const NUiGameEventShop& screen) {
    if (NUiScrollEvShopInfo* list = screen.getScrollShop()) list->SetVisibleTip(NUiScrollEvShopInfo::kNoTip);
}

// The rows under a finger are about to be replaced.
void ReleaseTouch(const NUiGameEventShop& screen) {
    // Both the list and its scroll view may be absent; the null passes down the chain and nothing
    // is released.
    const NUiScrollEvShopInfo* list = screen.getScrollShop();
    if (NUiScrollView* view = list ? list->getUiScroll() : nullptr) view->ClearTouchObject();
}

// False for a reply without offers, which leaves the shop empty.
bool StoreOffers(const RotatingShop& shop, const JsonView& reply) {
    // The timer and the refresh price are kept per shop and stored before the offers are checked,
    // so a reply without a list still updates them.
    g_pNMyInfo->m_fEventShopRemainSec[shop.kind] = reply.RemainingSeconds("ShopEndSec");
    g_pNMyInfo->m_nEventShopRefreshPrice[shop.kind] = reply.Count("RefreshPrice");

    RotatingShopTable& offers = GetRotatingShopTable(shop.kind);
    // Emptied before the check for a list, so offers from the previous rotation cannot stay behind
    // when the reply brings none.
    offers.Clear();
    if (!reply.Has("LIST")) return false;
    FillTable(offers, reply.Member("LIST"));
    return true;
}

void RecvList(const RotatingShop& shop, const JsonView& reply) {
    if (!StoreOffers(shop, reply)) return;
    // The offers are already stored at this point, so a hidden screen loses only the redraw.
    if (NUiGameEventShop* screen = screens::IfVisible(screens::Switchboard().getUiGameEventShop())) {
        screen->UpdateInfo();
        HideTips(*screen);
    }
}

void AcceptRefresh(const RotatingShop& shop, const JsonView& reply) {
    // The refresh has been paid for by now, so the new balance is stored first; the early return
    // below must not skip it.
    g_pNMyInfo->SetCash(reply.Int("Cash"));
    if (!StoreOffers(shop, reply)) return;
    if (NUiGameEventShop* screen = LobbyScreen()) {
        // Plays the change of the list, where RecvList merely updates the screen, because here the
        // player asked for new offers.
        screen->PlayRefreshList();
        HideTips(*screen);
        ReleaseTouch(*screen);
    }
    // The sound and the tracking step do not depend on the screen, but they do need a reply that
    // brought offers.
    g_pNStage->PlayEffectSound("FX_Refresh");
    g_pNIgaWorks->ReportStep(shop.refreshStep);
}

void RecvRefresh(const RotatingShop& shop, const JsonView& reply) {
    switch (reply.Enum<RefreshResult>("Result")) {
        case RefreshResult::Ok: AcceptRefresh(shop, reply); break;
        // The offers, the timer and the price stay as they were, since the reply's other fields
        // are not read.
        case RefreshResult::NoCash: ShowNotEnoughCash(kScreen); break;
    }
}

void MarkSoldOut(const RotatingShop& shop, int offerId) {
    RotatingShopTable& offers = GetRotatingShopTable(shop.kind);
    // The table may have been refilled while the purchase was under way. An id that it no longer
    // holds changes neither the table nor the screen.
    if (!offers.GetRecord(offerId)) return;
    // Marked in the table before the screen is touched, so that RefreshInfo finds the offer
    // already sold.
    offers.MarkBought(offerId);
    if (NUiGameEventShop* screen = LobbyScreen()) {
        screen->PlaySoldOut(offerId);
        screen->RefreshInfo();
        HideTips(*screen);
    }
}

// "nCount" is what was bought, not the size of the stack.
void StoreBoughtItem(const JsonView& reply) {
    // The serial number identifies a stack the player owns, while nItemID names the kind of item
    // and is needed only when a new stack is created.
    const int serial = reply.Int("SID");
    const int count = reply.Count("nCount");
    if (stItemInfo* stack = g_pNMyInfo->GetItemInfoSID(serial)) {
        // Adds the bought amount to the stack: with 5 in hand and an nCount of 3, the stack
        // becomes 8. The sum is formed in 64 bits so that it cannot overflow before SaturatedInt
        // narrows it.
        stack->nCount = SaturatedInt(std::int64_t{stack->nCount} + count);
    } else {
        g_pNMyInfo->AddItemInfo(
            {.nSID = serial, .nID = reply.Int("nItemID"), .nCount = count, .bNew = reply.Flag("bNew")});
    }
}

void StoreGoods(const RotatingShop& shop, const JsonView& reply) {
    // Currencies have no branch here because AcceptPurchase has already applied their totals. Gold
    // from the event shop, for example, arrives through that shop's currency list and needs
    // nothing more.
    const auto type = reply.Enum<Reward>("nItemType");
    if (type == Reward::HeroPieces) {
        g_pNMyInfo->SetCharPiece(reply.Int("nItemID"), reply.Int("nPiece"));
        // The heroes are sorted again by the order in force, since a new piece count may move one
        // of them.
        g_pNMyInfo->SortCharInfo(g_pNMyInfo->m_nCharSortType);
    } else if (type == Reward::Item) {
        // This path handles plain items in every shop, whereas tickets are taken up below for the
        // raid shop alone.
        StoreBoughtItem(reply);
    } else if (shop.kind == ShopKind::Raid && (IsHeroTicket(type) || IsItemTicket(type))) {
        ApplyReward(reply, type, kTicketRewards);
    }
}

void AcceptPurchase(const RotatingShop& shop, const JsonView& reply) {
    // Covers both sides of the deal, the currency that was spent and any that was bought, because
    // each shop lists every total its replies can carry.
    for (const Reward currency : shop.currencies) ApplyReward(reply, currency, {});
    // The reply calls the offer nID in all six shops, although the event shop's request uses
    // another key.
    MarkSoldOut(shop, reply.Int("nID"));
    StoreGoods(shop, reply);
    g_pNStage->PlayEffectSound("FX_buyitem");
    if (shop.kind == ShopKind::Event) g_pNMyInfo->AddMissionCountSubType(MissionSubType::EventShopBuy, 1);
    // The colosseum screen, which the player returns to, shows the stones that are left.
    NUiGameColloseum* colloseum = screens::Switchboard().getUiGameColloseum();
    // Needs the totals applied at the top of this method; an earlier call would show the amount
    // from before the purchase.
    if (shop.kind == ShopKind::Colloseum && colloseum) colloseum->UpdateInfo();
}

void ShowShortage(const RotatingShop& shop) {
    if (shop.shortage) {
        ShowMessage(*shop.shortage);
    } else {
        ShowNotEnoughGold(kScreen);
    }
}

void RecvPurchase(const RotatingShop& shop, const JsonView& reply) {
    switch (reply.Enum<PurchaseResult>("Result")) {
        case PurchaseResult::Ok: AcceptPurchase(shop, reply); break;
        case PurchaseResult::NotOnSale: ShowMessage(kNotOnSale); break;
        case PurchaseResult::SoldOut: ShowMessage(kSoldOut); break;
        case PurchaseResult::NoCurrency: ShowShortage(shop); break;
        case PurchaseResult::NoCash:
            // The other shops have no cash message, so this code passes without effect for them.
            if (shop.kind == ShopKind::Event) ShowNotEnoughCash(kScreen);
            break;
        case PurchaseResult::SlotLocked:
            if (shop.kind == ShopKind::Event) ShowMessage(kSlotLocked);
            break;
        // The kind goes along because kScreen is the same for all six shops.
        case PurchaseResult::InventoryFull: OfferInventory(kScreen, ToInt(shop.kind)); break;
    }
}

void AcceptSlot(const JsonView& reply) {
    constexpr int kUnknownCash = -1;
    const int slotId = reply.Int("Slot", kNoSlot);
    // The slot is recorded as open before the screen plays its unlocking, and it is recorded even
    // when the screen does not exist.
    g_pNMyInfo->SetOpenEventShopSlot(slotId);
    if (NUiGameEventShop* screen = screens::Switchboard().getUiGameEventShop()) screen->PlayBuySlot(slotId);
    g_pNMyInfo->SetCash(reply.Int("Cash", kUnknownCash));
    g_pNStage->PlayEffectSound("FX_Unlock");
}

}  // namespace

// ---- The event shop, some of whose slots must be unlocked ----

void NHttpConnector::SendGetEventShopSlotReq() {
    Send(enWEBProtocol::GetEventShopSlot);
}

// The reply numbers the slots by their place in the list; the game knows them by their offer's id.
void NHttpConnector::RecvGetEventShopSlotAck(const JsonView& reply) {
    // Old slots go first, so that repeated replies do not pile up duplicates.
    g_pNMyInfo->ClearEventShopSlotInfo();
    int place = 0;
    // Pairs the offers with the reply by position: the first offer takes the price and the open
    // flag numbered 0, the second those numbered 1. The table must therefore be filled, and in the
    // server's order, before this reply is handled; an empty table gives no slots.
    for (const TblEventShop& offer : *g_pNTblEventShop) {
        g_pNMyInfo->AddEventShopSlotInfo(
            {.nID = offer.offerId, .nPrice = reply.Count(Key("Price", place)), .bOpen = reply.Flag(Key("s", place))});
        ++place;
    }
}

// Takes the id under which the slot was recorded, which is the offer's id and not its place in the
// list.
void NHttpConnector::SendBuyEventShopSlotReq(int slotId) {
    Send(enWEBProtocol::BuyEventShopSlot, {{"Slot", slotId}});
}

void NHttpConnector::RecvBuyEventShopSlotAck(const JsonView& reply) {
    switch (static_cast<SlotResult>(reply.Result(ToInt(SlotResult::NoCash)))) {
        case SlotResult::Ok: AcceptSlot(reply); break;
        case SlotResult::NoCash: ShowNotEnoughCash(kScreen); break;
        // A slot that is open already brings only a message; the stored slots and the cash stay as
        // they are.
        case SlotResult::OpenAlready: ShowMessage(kSlotOpenAlready); break;
    }
}

void NHttpConnector::SendGetEventShopListReq() {
    Send(enWEBProtocol::GetEventShopList);
}

void NHttpConnector::RecvGetEventShopListAck(const JsonView& reply) {
    RecvList(kEventShop, reply);
}

void NHttpConnector::SendUpdateEventShopListReq() {
    Send(enWEBProtocol::UpdateEventShopList);
}

void NHttpConnector::RecvUpdateEventShopListAck(const JsonView& reply) {
    RecvRefresh(kEventShop, reply);
}

void NHttpConnector::SendBuyEventShopItemReq(int offerId) {
    // This request names the offer "i", while the other five shops send "nID". Keep the difference
    // when merging or copying these methods.
    Send(enWEBProtocol::BuyEventShopItem, {{"i", offerId}});
}

void NHttpConnector::RecvBuyEventShopItemAck(const JsonView& reply) {
    RecvPurchase(kEventShop, reply);
}

// ---- The PvP shop ----

void NHttpConnector::SendGetPvPShopListReq() {
    Send(enWEBProtocol::GetPvPShopList);
}

void NHttpConnector::RecvGetPvpShopListAck(const JsonView& reply) {
    RecvList(kPvPShop, reply);
}

void NHttpConnector::SendUpdatePvPShopListReq() {
    Send(enWEBProtocol::UpdatePvPShopList);
}

void NHttpConnector::RecvUpdatePvpShopListAck(const JsonView& reply) {
    RecvRefresh(kPvPShop, reply);
}

void NHttpConnector::SendBuyPvPShopItemReq(int offerId) {
    Send(enWEBProtocol::BuyPvPShopItem, {{"nID", offerId}});
}

void NHttpConnector::RecvBuyPvpShopItemAck(const JsonView& reply) {
    RecvPurchase(kPvPShop, reply);
}

// ---- The guild shop ----

void NHttpConnector::SendGetGuildShopListReq() {
    Send(enWEBProtocol::GetGuildShopList);
}

void NHttpConnector::RecvGetGuildShopListAck(const JsonView& reply) {
    RecvList(kGuildShop, reply);
}

// The refresh request of the guild shop, whose reply goes through RecvRefresh and stores a new
// cash balance.
void NHttpConnector::SendUpdateGuildListReq() {
    Send(enWEBProtocol::UpdateGuildShopList);
}

void NHttpConnector::RecvUpdateGuildShopListAck(const JsonView& reply) {
    RecvRefresh(kGuildShop, reply);
}

void NHttpConnector::SendBuyGuildShopItemReq(int offerId) {
    Send(enWEBProtocol::BuyGuildShopItem, {{"nID", offerId}});
}

void NHttpConnector::RecvBuyGuildShopItemAck(const JsonView& reply) {
    RecvPurchase(kGuildShop, reply);
}

// ---- The colosseum shop ----

void NHttpConnector::SendGetColloseumShopListReq() {
    Send(enWEBProtocol::GetColloseumShopList);
}

void NHttpConnector::RecvGetColloseumShopListAck(const JsonView& reply) {
    RecvList(kColloseumShop, reply);
}

void NHttpConnector::SendUpdateColloseumShopListReq() {
    Send(enWEBProtocol::UpdateColloseumShopList);
}

void NHttpConnector::RecvUpdateColloseumShopListAck(const JsonView& reply) {
    RecvRefresh(kColloseumShop, reply);
}

void NHttpConnector::SendBuyColloseumShopItemReq(int offerId) {
    Send(enWEBProtocol::BuyColloseumShopItem, {{"nID", offerId}});
}

void NHttpConnector::RecvBuyColloseumShopItemAck(const JsonView& reply) {
    RecvPurchase(kColloseumShop, reply);
}

// ---- The soul-stone shop ----

void NHttpConnector::SendGetSoulStoneShopListReq() {
    Send(enWEBProtocol::GetSoulStoneShopList);
}

void NHttpConnector::RecvGetSoulStoneShopListAck(const JsonView& reply) {
    RecvList(kSoulStoneShop, reply);
}

void NHttpConnector::SendUpdateSoulStoneShopListReq() {
    Send(enWEBProtocol::UpdateSoulStoneShopList);
}

void NHttpConnector::RecvUpdateSoulStoneShopListAck(const JsonView& reply) {
    RecvRefresh(kSoulStoneShop, reply);
}

void NHttpConnector::SendBuySoulStoneShopItemReq(int offerId) {
    Send(enWEBProtocol::BuySoulStoneShopItem, {{"nID", offerId}});
}

void NHttpConnector::RecvBuySoulStoneShopItemAck(const JsonView& reply) {
    RecvPurchase(kSoulStoneShop, reply);
}

// ---- The raid shop ----

void NHttpConnector::SendGetRaidShopListReq() {
    Send(enWEBProtocol::GetRaidShopList);
}

void NHttpConnector::RecvGetRaidShopListAck(const JsonView& reply) {
    RecvList(kRaidShop, reply);
}

void NHttpConnector::SendUpdateRaidShopListReq() {
    Send(enWEBProtocol::UpdateRaidShopList);
}

void NHttpConnector::RecvUpdateRaidShopListAck(const JsonView& reply) {
    RecvRefresh(kRaidShop, reply);
}

void NHttpConnector::SendBuyRaidShopItemReq(int offerId) {
    Send(enWEBProtocol::BuyRaidShopItem, {{"nID", offerId}});
}

void NHttpConnector::RecvBuyRaidShopItemAck(const JsonView& reply) {
    // The one shop for which StoreGoods hands hero and item tickets on to ApplyReward.
    RecvPurchase(kRaidShop, reply);
}
