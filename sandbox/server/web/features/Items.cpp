// The account's inventory: wearing, selling and using items, the potion slots, and more room.
#include <algorithm>
#include <map>
#include <utility>

#include "core/NHelper.h"
#include "sandbox/server/model/RunningEvents.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"
#include "state/records/ShopRecords.h"

namespace server {
namespace {

// An item without a chart row counts as no item.
enum EquipRefusal { kNoHero = -1, kNoItem = -2, kCannotWear = -3 };
enum UnequipRefusal { kUnequipUnpaid = -1, kNothingWorn = -2 };
// The first code also covers a slot index out of range, not only an item that is missing.
enum PotionRefusal { kNoPotion = -1, kNotAPotion = -2 };
enum SlotRefusal { kSlotsUnpaid = -1, kSlotsAtMaximum = -2 };

// Counted from grade zero, so grade 0 costs 30 cash and grade 2 costs 90.
constexpr int kUnequipCashPerGrade = 30;
constexpr int kSlotsPerPurchase = 5;
constexpr int kMaxSlots = 240;
// What a used item was, when it started no bonus.
constexpr int kNoBonus = 2;
// The gold and experience bonus that every account has while the realm runs it, for an hour from each look.
constexpr int kBonusForEveryone = 50;

// At most one bonus of each type runs at a time; another charm of that type lengthens it instead
// of adding a second.
struct Bonuses {
    struct Running {
        int percent = 0;
        // Zero lies in the past, so a fresh entry counts as ended.
        std::int64_t endsAt = 0;
    };
    std::map<PackageBonus, Running> running;
};

// Null passes through, so callers need to test only the row: if there is a row, there was an item.
// The row belongs to the chart and outlives the item's removal.
const TblItem* RowOf(const Account& account, const stItemInfo* item) {
    return item ? account.realm.charts.items.GetRecord(item->nID) : nullptr;
}

JsonBuilder GetItemList(Account& account, const JsonView&) {
    return JsonBuilder().SetList("LIST", account.items, WriteItem);
}

// What the hero wore in that slot is lost.
JsonBuilder EquipItem(Account& account, const JsonView& request) {
    stCharInfo* hero = account.FindOwnedHero(request.Int("nID"));
    if (!hero) return Result(kNoHero);
    const stItemInfo* item = account.FindItem(request.Int("SID"));
    const TblItem* row = RowOf(account, item);
    if (!row) return Result(kNoItem);
    const EquipSlot slot = NHelper::GetItemTypeToEquipSlot(row->kind);
    // Consumables are refused by kind as well as by slot, before anything is changed.
    if (row->kind == ItemKind::Consumable || slot == EquipSlot::None) return Result(kCannotWear);

    // Only what makes up the item itself is carried over. Serial and count keep their defaults,
    // because the inventory record ends here.
    const stItemInfo worn{.nID = item->nID,
                          .nPlus = item->nPlus,
                          .nExp = item->nExp,
                          .nOption = item->nOption,
                          .nOptionValue = item->nOptionValue};
    hero->EquipItem[slot] = worn;
    // Saved for the reply, since the item pointer must not be used after the record is taken.
    const int serial = item->nSID;
    // The whole record goes, whatever its count.
    account.TakeItem(serial, item->nCount);
    return Ok(
        WriteItem(worn).Set({{"SID", serial}, {"HeroID", hero->nID}, {"ItemID", worn.nID}, {"eMainType", row->kind}}));
}

JsonBuilder UnequipItem(Account& account, const JsonView& request) {
    const int heroId = request.Int("nID");
    const auto slot = request.Enum<EquipSlot>("eMainType");
    // An empty slot has no chart row to find and ends as nothing worn, before any charge.
    stItemInfo* worn = account.FindWornItem(heroId, slot);
    const TblItem* row = RowOf(account, worn);
    if (!row) return Result(kNothingWorn);
    if (!account.Charge(eREWARD_TYPE::Cash, (row->grade + 1) * kUnequipCashPerGrade)) return Result(kUnequipUnpaid);

    // The exchange empties the slot and hands its old content to the inventory in one step. The
    // reply is written from the inventory's record, as the slot is blank by then.
    const stItemInfo& item = account.AddItem(std::exchange(*worn, {}));
    return Ok(WriteItem(item).Set({{"HeroID", heroId}, {"eMainType", slot}, {"Cash", account.cash}}));
}

// The slots hold item serials, not item ids.
JsonBuilder GetPotion(Account& account, const JsonView&) {
    return {{"SID1", account.potionSlots[kHpPotionSlot]}, {"SID2", account.potionSlots[kSpPotionSlot]}};
}

JsonBuilder SetPotion(Account& account, const JsonView& request) {
    const int serial = request.Int("SID");
    int* slot = AtOrNull(account.potionSlots, request.Int("Index"));
    const TblItem* row = RowOf(account, account.FindItem(serial));
    // Slot and item are both checked before the slot is written, so a refusal keeps the former
    // potion.
    if (!slot || !row) return Result(kNoPotion);
    if (!row->Is(ConsumableKind::Potion)) return Result(kNotAPotion);
    *slot = serial;
    return Ok({{"Index", request.Int("Index")}, {"SID", serial}});
}

JsonBuilder SellItem(Account& account, const JsonView& request) {
    JsonBuilder reply;
    // Each sale stands alone. One that fails is skipped and left out of the reply, which is how
    // the game learns which were sold.
    for (const JsonView& sale : request.List("LIST")) {
        const int serial = sale.Int("SID");
        const TblItem* row = RowOf(account, account.FindItem(serial));
        // The item must be gone before gold is paid, so a sale whose take fails earns nothing.
        if (!row || !account.TakeItem(serial, sale.Int("Count"))) continue;
        // Three items at a sell price of 20 bring 60 gold. The row can still be read, though the
        // item may be gone.
        account.gold += row->sellPrice * sale.Int("Count");
        reply.Append("LIST", {{"SID", serial}});
    }
    return reply.Set("Gold", account.gold);
}

// As the inventory screen quotes it.
int SlotPrice(int slots) {
    // The price goes by the slots already held: 175 costs 10, 180 costs 20, and 210 or more costs
    // 30.
    return slots < 180 ? 10 : slots < 210 ? 20 : 30;
}

JsonBuilder BuyItemSlot(Account& account, const JsonView&) {
    // Tested before the charge. From 235 one purchase reaches 240, and the next is refused.
    if (account.itemSlots >= kMaxSlots) return Result(kSlotsAtMaximum);
    // The price must be worked out before the slots grow, or the buyer would pay the next step's
    // price.
    if (!account.Charge(eREWARD_TYPE::Cash, SlotPrice(account.itemSlots))) return Result(kSlotsUnpaid);
    account.itemSlots += kSlotsPerPurchase;
    return Ok({{"Cash", account.cash}, {"nMaxCount", account.itemSlots}, {"VipItemCount", account.vipItemSlots}});
}

JsonBuilder WriteBonus(PackageBonus type, const Bonuses::Running& bonus) {
    return {{"nID", type}, {"eType", type}, {"nVal", bonus.percent}, {"EndSec", SecondsUntil(bonus.endsAt)}};
}

JsonBuilder GetUserBonus(Account& account, const JsonView&) {
    JsonBuilder reply;
    // Set at the start so that the reply has a list even when no bonus is running.
    reply.SetEmptyList("LIST");
    // A copy on purpose: the bonus for everyone is added to this reply only and never stored with
    // the account.
    std::map<PackageBonus, Bonuses::Running> running = account.Part<Bonuses>().running;
    if (account.realm.Part<RunningEvents>().bonusForEveryone) {
        for (const PackageBonus type : {PackageBonus::Gold, PackageBonus::Exp})
            running.try_emplace(type, Bonuses::Running{.percent = kBonusForEveryone, .endsAt = Now() + kHour});
    }
    for (const auto& [type, bonus] : running) {
        // Ended bonuses stay in the account's map, so they are filtered out here.
        if (bonus.endsAt > Now()) reply.Append("LIST", WriteBonus(type, bonus));
    }
    return reply;
}

JsonBuilder StartBonus(Account& account, const TblItem& charm, int count) {
    // For a charm the base value is the key of a row in the bonus chart, which gives the
    // percentage and the days.
    const TblBonus* row = account.realm.charts.bonuses.GetRecord(charm.baseValue);
    if (!row) return {{"eType", kNoBonus}};
    // Whatever is not a gold charm counts as an experience charm.
    const PackageBonus type = charm.statType == StatType::GoldBonus ? PackageBonus::Gold : PackageBonus::Exp;
    Bonuses::Running& bonus = account.Part<Bonuses>().running[type];
    // Time is added to what is left, or to now if the bonus has ended: with 1 day left, 2 charms
    // of 3 days each make 7. The percentage is replaced by the new charm's for the whole time. The
    // count is widened first so the product cannot overflow an int.
    bonus = {row->bonusCount, std::max(bonus.endsAt, Now()) + std::int64_t{count} * row->bonusValue * kDay};
    return WriteBonus(type, bonus);
}

// The game drops the whole record, so all of it is used.
JsonBuilder UseBonusItem(Account& account, const JsonView& request) {
    const int serial = request.Int("SID");
    const stItemInfo* item = account.FindItem(serial);
    const TblItem* row = RowOf(account, item);
    // Only charms and stamina items may be used here. Others are answered as no bonus and are not
    // taken.
    if (!row || !(row->Is(ConsumableKind::Bonus) || row->Is(ConsumableKind::Stamina))) return {{"eType", kNoBonus}};

    // Read before the take, which ends the record.
    const int count = item->nCount;
    account.TakeItem(serial, count);
    if (row->Is(ConsumableKind::Bonus)) return StartBonus(account, *row, count).Set("SID", serial);
    // Three items with a base value of 20 give 60 stamina; no upper limit is applied here.
    account.stamina += count * row->baseValue;
    return {{"SID", serial}, {"eType", kNoBonus}};
}

JsonBuilder SetItemNew(Account& account, const JsonView& request) {
    JsonBuilder reply;
    for (const JsonView& seen : request.List("LIST")) {
        if (stItemInfo* item = account.FindItem(seen.Int("SID"))) item->bNew = false;
        // The serial is sent back even if no such item is found.
        reply.Append("LIST", {{"SID", seen.Int("SID")}});
    }
    return reply;
}

}  // namespace

void AddItemRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetItemList, GetItemList);
    routes.On(enWEBProtocol::EquipItem, EquipItem);
    // The message that restores an equipped item is the one that takes it off.
    routes.On(enWEBProtocol::EquipItemRestore, UnequipItem);
    routes.On(enWEBProtocol::GetPotion, GetPotion);
    routes.On(enWEBProtocol::SetPotion, SetPotion);
    routes.On(enWEBProtocol::SellItem, SellItem);
    routes.On(enWEBProtocol::BuyItemSlot, BuyItemSlot);
    routes.On(enWEBProtocol::GetUserBonus, GetUserBonus);
    routes.On(enWEBProtocol::UseBonusItem, UseBonusItem);
    routes.On(enWEBProtocol::SetItemNew, SetItemNew);
}

}  // namespace server
