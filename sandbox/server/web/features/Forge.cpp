// Enhancing, over-enhancing and crafting an item in the bag or on a hero.
#include <climits>
#include <map>

#include "core/NHelper.h"
#include "core/NLobby.h"
#include "sandbox/server/model/RunningEvents.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

enum EnhanceRefusal { kEnhanceUnpaid = -1, kNothingToEnhance = -2, kEnhanceAtMaximum = -3 };
enum OverEnhanceRefusal {
    kNothingToOverEnhance = -1,
    kOtherGrade = -3,
    kLevelTooLow = -5,
    kOverEnhanceUnpaid = -6,
    kOverEnhanceAtMaximum = -7,
};
enum CraftRefusal { kNothingToCraft = -1, kNotCraftable = -2 };

struct CraftCurrency {
    eREWARD_TYPE type;
    int refusal;
};
// Craft checks the currencies in this order, so the first that falls short decides the refusal.
// Each type must have a balance, as Craft dereferences it.
constexpr CraftCurrency kCraftCurrencies[] = {{eREWARD_TYPE::GolemStones, -5},
                                              {eREWARD_TYPE::Honor, -6},
                                              {eREWARD_TYPE::PvPPoints, -7},
                                              {eREWARD_TYPE::SoulStones, -8},
                                              {eREWARD_TYPE::Gold, -9}};

// Enhance raises an item to here by experience, and OverEnhance goes on from here one level at a
// time.
constexpr int kMaxEnhance = 5;
constexpr int kMaxOverEnhance = 7;
// The levels at which an item gains its three options.
constexpr std::array<int, kItemOptionCount> kOptionLevels = {3, 5, 7};

// The item that a request names: by its serial, or by its hero and slot.
struct Target {
    // The members are set in the order of their declaration, which matters here: the item needs
    // isWorn, heroId and slot, and the row needs the item. A missing item leaves the row null, so
    // callers need to test only the row.
    Target(Account& account, const JsonView& request)
        : isWorn(request.Has("HID")),
          heroId(request.Int("HID")),
          slot(request.Enum<EquipSlot>("eMainType")),
          item(isWorn ? account.FindWornItem(heroId, slot) : account.FindItem(request.Int("SID"))),
          row(item ? account.realm.charts.items.GetRecord(item->nID) : nullptr) {}

    JsonBuilder Write() const {
        if (!isWorn) return WriteItem(*item);
        // WriteWornItem puts the item's id under a numbered key, which leaves "nID" free for the
        // hero.
        return WriteWornItem(*item, slot).Set({{"nID", heroId}, {"HID", heroId}, {"eMainType", slot}});
    }

    bool isWorn;
    int heroId;
    EquipSlot slot;
    // Invalid once a material has been taken from the bag.
    stItemInfo* item;
    const TblItem* row;
};

// By serial, without the target itself.
using Materials = std::map<int, const TblItem*>;

Materials FindMaterials(Account& account, const JsonView& request, const Target& target, int limit) {
    Materials materials;
    // Reads "SID1", "SID2" and so on up to the limit. Unknown serials, the target itself and
    // consumables are passed over without a refusal, and a serial named twice counts once because
    // it is the map's key.
    for (int number = 1; number <= limit; ++number) {
        const stItemInfo* item = account.FindItem(request.Int(Key("SID", number)));
        const TblItem* row = item && item != target.item ? account.realm.charts.items.GetRecord(item->nID) : nullptr;
        if (row && row->kind != ItemKind::Consumable) materials[item->nSID] = row;
    }
    return materials;
}

JsonBuilder Finish(Account& account, const Target& target, const Materials& materials) {
    // Written before the loop, since taking a material from the bag makes target.item invalid.
    JsonBuilder reply = target.Write();
    int number = 0;
    for (const auto& [serial, row] : materials) {
        account.TakeItem(serial);
        reply.Set(Key("SID", ++number), serial);
    }
    return Ok(reply.Set("Gold", account.gold));
}

void RaiseLevel(Realm& realm, const Target& target) {
    // The level rises first and is then looked up: reaching 5 gives index 1, reaching 4 a negative
    // one and thus no option.
    const int option = IndexBy(kOptionLevels, std::identity(), ++target.item->nPlus);
    const NTblChart<TblItemEnOption>& options = realm.charts.itemOptions;
    const TblItemEnOption* drawn = option >= 0 ? options.GetRecordOrder(realm.Roll(options.GetCount())) : nullptr;
    if (!drawn) return;
    target.item->nOption[option] = drawn->optionId;
    // Grade 4 at the new level 5 gives 9.
    target.item->nOptionValue[option] = target.row->grade + target.item->nPlus;
}

int ExpToNextLevel(const Charts& charts, const Target& target) {
    const TblItemExp* row = charts.itemExp.GetRecord(target.item->nPlus + 1);
    // INT_MAX stands for a level that the chart does not offer, so that AddExp stops there.
    return row ? AtOr(row->needExp, target.row->grade, INT_MAX) : INT_MAX;
}

void AddExp(Realm& realm, const Target& target, int exp) {
    stItemInfo& item = *target.item;
    item.nExp += realm.Part<RunningEvents>().doubleEnhanceExp ? 2 * exp : exp;
    // One gift of experience may raise several levels. If the levels cost 100 and then 200, 350
    // points raise two and leave 50.
    while (item.nPlus < kMaxEnhance && item.nExp >= ExpToNextLevel(realm.charts, target)) {
        // Subtracted before the level rises, because the cost is looked up by the present level.
        item.nExp -= ExpToNextLevel(realm.charts, target);
        RaiseLevel(realm, target);
    }
    // What is left over at the top is dropped.
    if (item.nPlus == kMaxEnhance) item.nExp = 0;
}

JsonBuilder Enhance(Account& account, const JsonView& request) {
    const Target target(account, request);
    const Materials materials = FindMaterials(account, request, target, NLobby::kMaxEnhanceMaterials);
    if (!target.row || materials.empty()) return Result(kNothingToEnhance);
    if (target.item->nPlus >= kMaxEnhance) return Result(kEnhanceAtMaximum);

    int price = 0;
    int exp = 0;
    for (const auto& [serial, row] : materials) {
        price += row->materialGold;
        exp += NHelper::GetItemEnExp(row->grade);
    }
    // The last check. Until it passes nothing has changed, and the materials go only in Finish.
    if (!account.Charge(eREWARD_TYPE::Gold, price)) return Result(kEnhanceUnpaid);
    AddExp(account.realm, target, exp);
    return Finish(account, target, materials);
}

JsonBuilder OverEnhance(Account& account, const JsonView& request) {
    const Target target(account, request);
    const Materials materials = FindMaterials(account, request, target, 1);
    if (!target.row || materials.empty()) return Result(kNothingToOverEnhance);
    if (materials.begin()->second->grade != target.row->grade) return Result(kOtherGrade);
    if (target.item->nPlus < kMaxEnhance) return Result(kLevelTooLow);
    if (target.item->nPlus >= kMaxOverEnhance) return Result(kOverEnhanceAtMaximum);
    if (!account.Charge(eREWARD_TYPE::Gold, target.row->overEnhanceGold)) return Result(kOverEnhanceUnpaid);
    RaiseLevel(account.realm, target);
    return Finish(account, target, materials);
}

const TblItem* FindNextForm(const Charts& charts, const TblItem& from) {
    for (const TblItem& row : charts.items) {
        // The step within a grade plays no part; the first match in chart order is taken.
        if (row.kind == from.kind && row.subKind == from.subKind && row.grade == from.grade + 1) return &row;
    }
    return nullptr;
}

JsonBuilder Craft(Account& account, const JsonView& request) {
    const Target target(account, request);
    if (!target.row) return Result(kNothingToCraft);
    const auto price = [&](eREWARD_TYPE currency) {
        return NHelper::GetNeedCraftSource(target.row->grade, target.row->gradeStep, currency);
    };
    const TblItem* crafted = FindNextForm(account.realm.charts, *target.row);
    // A gold price of 0 is taken to mean that the item cannot be crafted.
    if (!crafted || price(eREWARD_TYPE::Gold) == 0) return Result(kNotCraftable);
    for (const auto& [currency, refusal] : kCraftCurrencies) {
        if (*account.Balance(currency) < price(currency)) return Result(refusal);
    }

    // All balances were checked above, so that a refusal never leaves part of the price paid.
    for (const auto& [currency, refusal] : kCraftCurrencies) account.Charge(currency, price(currency));
    stItemInfo& item = *target.item;
    // Replaced in place: the serial and the count stay, while level, experience and options start
    // anew. The pointer is still good, as no material was taken.
    item = {.nSID = item.nSID, .nID = crafted->itemId, .nCount = item.nCount, .bNew = !target.isWorn};
    return Ok(target.Write().Set("nDestID", crafted->itemId).Merge(WriteCurrencies(account)));
}

}  // namespace

void AddForgeRoutes(Routes& routes) {
    using Id = enWEBProtocol;
    // One handler serves bag and hero alike, as Target tells them apart by "HID".
    for (const Id id : {Id::EnhanceItemInven, Id::EnhanceItemEquip}) routes.On(id, Enhance);
    for (const Id id : {Id::OverEnhanceItemInven, Id::OverEnhanceItemEquip}) routes.On(id, OverEnhance);
    for (const Id id : {Id::ItemCraftInven, Id::ItemCraftEquip}) routes.On(id, Craft);
}

}  // namespace server
