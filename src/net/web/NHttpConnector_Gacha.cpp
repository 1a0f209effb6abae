// The gacha: heroes for gold or for gems, equipment of one kind, and wings.
#include <array>

#include "battle/stage/NStage.h"
#include "core/Format.h"
#include "core/NLobby.h"
#include "core/Saturate.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/gacha/NUiGameGotcha.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text { kNotFreeYet = 388, kVipLevelTooLow = 1957 };

// A draw for gold and one for gems share these codes, so CannotPay does not tell what is lacking;
// the caller's Payment does.
enum class HeroDrawResult { NotFreeYet = -1, CannotPay = -2, InventoryFull = -99 };
enum class ItemDrawResult { Ok = kResultOk, NoCash = -1, InventoryFull = -99 };
// Too few gems is -2 here but -1 in ItemDrawResult, so the two must not be swapped. A full
// inventory is -99 in all three.
enum class WingDrawResult { Ok = kResultOk, VipLevelTooLow = -1, NoCash = -2, InventoryFull = -99 };

// The values tell the way back from a full inventory.
enum Payment { kWithGold = 0, kWithCash = 1 };

constexpr eLOBBY_UI_TYPE kScreen = eLOBBY_UI_TYPE::Gotcha;
// Measured for each draw and not for their sum: one draw of 10 pieces shakes the screen, two draws
// of 6 do not.
constexpr int kPiecesWorthAShake = 10;
constexpr int kShakeMilliseconds = 500;

// By ItemKind.
constexpr std::array kItemDrawSteps = {"Buy GotCha EquipItem WEAPON", "Buy GotCha EquipItem ACCESSORY",
                                       "Buy GotCha EquipItem JEM",    "",
                                       "Buy GotCha EquipItem ARMOR",  "Buy Gotcha EquipItem WING"};

NUiGameGotcha* Screen() {
    return screens::Switchboard().getUiGameGotcha();
}

// The stored value is the time left until the next free draw, so 0 or less means free.
bool IsFree(FreeGacha draw) {
    return g_pNMyInfo->m_fGotchaFreeTime[draw] <= 0;
}

// Both countdowns are replaced whichever gold draw was made, so a reply passed here must carry
// both keys.
void StoreGoldCountdowns(const JsonView& reply) {
    g_pNMyInfo->m_fGotchaFreeTime[FreeGacha::GoldSingle] = reply.WholeSeconds("nTimeGold");
    g_pNMyInfo->m_fGotchaFreeTime[FreeGacha::GoldTen] = reply.WholeSeconds("nTimeGold10");
}

void StoreCashCountdown(const JsonView& reply) {
    g_pNMyInfo->m_fGotchaFreeTime[FreeGacha::CashSingle] = reply.WholeSeconds("nTimeCash");
}

// Puts the item into the bag and onto the list of results. The row may also be a whole reply, as
// for the draw of a single item.
void StoreDrawnItem(const JsonView& row) {
    const stItemInfo item = ReadItem(row);
    g_pNMyInfo->AddItemInfo(item);
    g_pNLobby->AddGotchaResult(item.nID, row.Count("nItemCount"), eREWARD_TYPE::Item);
}

// "SoulStone" and "nPiece" are new totals and replace the old values; only "nItemCount" is what
// this draw gave. After several rows the totals of the last one stand.
void StoreDrawnPieces(const JsonView& row) {
    g_pNMyInfo->SetSoulStoneCount(row.Int("SoulStone"), false);
    g_pNMyInfo->SetCharPiece(row.Int("nID"), row.Int("nPiece"));
    g_pNLobby->AddGotchaResult(row.Int("nID"), row.Int("nItemCount"), eREWARD_TYPE::HeroPieces);
}

void AcceptHeroDraws(const JsonView& reply, Payment payment) {
    // Comes before the check for a list, so that a reply without one does not leave the results of
    // the previous draw behind.
    g_pNLobby->ClearGotchaResult();
    if (!reply.Has("LIST")) return;

    NMyInfo& me = *g_pNMyInfo;
    // Must be taken before the loop, because StoreDrawnPieces overwrites the count. With 120
    // before and 150 after, the screen is told 30.
    const int soulStonesBefore = me.m_nSoulStoneCount;
    const std::vector<JsonView> draws = reply.List("LIST");
    bool drewPieces = false;
    bool drewManyPieces = false;
    for (const JsonView& draw : draws) {
        const auto type = draw.Enum<eREWARD_TYPE>("nItemType");
        if (type == eREWARD_TYPE::HeroPieces) {
            StoreDrawnPieces(draw);
            drewPieces = true;
            drewManyPieces |= draw.Int("nItemCount") >= kPiecesWorthAShake;
        } else if (type == eREWARD_TYPE::Item) {
            StoreDrawnItem(draw);
        }
    }
    // Counts rows and not pieces, so ten draws advance the mission by 10, whatever they gave.
    me.AddMissionCountSubType(MissionSubType::Gacha, SizeOf(draws));

    const bool withCash = payment == kWithCash;
    // Only draws for gems look at the gift flag; for gold it is not even read.
    const bool mailedGift = withCash && reply.Flag("bGift");
    if (NUiGameGotcha* screen = Screen()) {
        // The subtraction is done in 64 bits, since the difference of two ints may not fit into an
        // int.
        screen->UpdateResult(withCash, SaturatedInt(std::int64_t{me.m_nSoulStoneCount} - soulStonesBefore));
        if (withCash) screen->SetGift(mailedGift);
    }
    g_pNIgaWorks->ReportStep(FormatText(withCash ? "Buy GotCha Cash %d" : "Buy GotCha Gold %d", SizeOf(draws)));
    if (drewManyPieces) g_pNStage->PlayVibrate(kShakeMilliseconds);
    // Only pieces change anything about the heroes, so a draw of items alone needs no new sorting.
    if (drewPieces) me.SortCharInfo(me.m_nCharSortType);
    // The gift lies in the mail, so the mail list has to be fetched again for it to appear.
    if (mailedGift) g_Http->SendMailList();
}

void ShowHeroDrawRefusal(const JsonView& reply, Payment payment) {
    switch (reply.Enum<HeroDrawResult>("Result")) {
        case HeroDrawResult::NotFreeYet: ShowMessage(kNotFreeYet); break;
        case HeroDrawResult::CannotPay:
            payment == kWithCash ? ShowNotEnoughCash(kScreen) : ShowNotEnoughGold(kScreen);
            break;
        // The payment goes along because it decides where the player returns to after making room.
        case HeroDrawResult::InventoryFull: OfferInventory(kScreen, payment); break;
    }
}

void AcceptItemDraw(const JsonView& reply) {
    g_pNMyInfo->SetCash(reply.Int("Cash"));
    g_pNLobby->ClearGotchaResult();
    // This reply describes one item directly, without a list, so it serves as the row itself.
    StoreDrawnItem(reply);
    g_pNMyInfo->AddMissionCountSubType(MissionSubType::Gacha, 1);

    const int slotType = reply.Int("SlotType");
    // The slot type comes from the server and may lie outside the six entries, hence AtOr with a
    // fallback instead of plain indexing.
    g_pNIgaWorks->ReportStep(AtOr(kItemDrawSteps, slotType, ""));
    if (NUiGameGotcha* screen = Screen()) screen->UpdateItemResult(slotType);
}

// The new balance is stored even when there is no list; the mission, the report and the screen
// then stay untouched.
void AcceptWingDraw(const JsonView& reply) {
    g_pNMyInfo->SetCash(reply.Int("Cash"));
    g_pNLobby->ClearGotchaResult();
    if (!reply.Has("LIST")) return;

    const std::vector<JsonView> draws = reply.List("LIST");
    for (const JsonView& draw : draws) StoreDrawnItem(draw);
    g_pNMyInfo->AddMissionCountSubType(MissionSubType::Gacha, SizeOf(draws));
    g_pNIgaWorks->ReportStep(FormatText("Buy GotCha Wing %d", SizeOf(draws)));
    if (NUiGameGotcha* screen = Screen()) screen->UpdateWingResult(reply.Flag("bVIP"));
}

}  // namespace

void NHttpConnector::SendGetGotChaInfoReq() {
    Send(enWEBProtocol::GetGotChaInfo);
}

void NHttpConnector::RecvGetGotChaInfoAck(const JsonView& reply) {
    // The countdowns are stored before the screen opens, so that it starts with the current times.
    StoreGoldCountdowns(reply);
    StoreCashCountdown(reply);
    screens::OpenAwaited(kScreen);
}

void NHttpConnector::SendGotChaGoldReq(int draws) {
    // Any count other than 1 is checked against the countdown of the draw of ten.
    const bool free = IsFree(draws == 1 ? FreeGacha::GoldSingle : FreeGacha::GoldTen);
    Send(enWEBProtocol::GotChaGold, {{"nCount", draws}, {"bFree", free}});
}

void NHttpConnector::RecvGotChaGoldAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return ShowHeroDrawRefusal(reply, kWithGold);
    StoreGoldCountdowns(reply);
    g_pNMyInfo->SetMoney(reply.Int("Gold"), false);
    AcceptHeroDraws(reply, kWithGold);
}

void NHttpConnector::SendGotChaCashReq(int draws) {
    JsonBuilder request{{"nCount", draws}};
    // There is no free draw of several for gems, so the flag is sent only with a single one.
    if (draws <= 1) request.Set("bFree", IsFree(FreeGacha::CashSingle));
    Send(enWEBProtocol::GotChaCash, request);
}

void NHttpConnector::RecvGotChaCashAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return ShowHeroDrawRefusal(reply, kWithCash);
    StoreCashCountdown(reply);
    g_pNMyInfo->SetCash(reply.Int("Cash"));
    AcceptHeroDraws(reply, kWithCash);
}

void NHttpConnector::SendItemGotchaReq(ItemKind kind) {
    Send(enWEBProtocol::ItemGotcha, {{"SlotType", kind}});
}

void NHttpConnector::RecvItemGotchaAck(const JsonView& reply) {
    // Accepting is a case of its own here, so a result outside the enum does nothing at all.
    switch (reply.Enum<ItemDrawResult>("Result")) {
        case ItemDrawResult::Ok: AcceptItemDraw(reply); break;
        case ItemDrawResult::NoCash: ShowNotEnoughCash(kScreen); break;
        case ItemDrawResult::InventoryFull: OfferInventory(kScreen, kWithCash); break;
    }
}

// The choice goes out as "bVIP" and is read back from the reply for UpdateWingResult, so it need
// not be kept here.
void NHttpConnector::SendGotchaWingReq(bool rare) {
    Send(enWEBProtocol::GotchaWing, {{"bVIP", rare}});
}

void NHttpConnector::RecvGotchaWingAck(const JsonView& reply) {
    switch (reply.Enum<WingDrawResult>("Result")) {
        case WingDrawResult::Ok: AcceptWingDraw(reply); break;
        case WingDrawResult::VipLevelTooLow: ShowMessage(kVipLevelTooLow); break;
        case WingDrawResult::NoCash: ShowNotEnoughCash(kScreen); break;
        case WingDrawResult::InventoryFull: OfferInventory(kScreen, kWithCash); break;
    }
}
