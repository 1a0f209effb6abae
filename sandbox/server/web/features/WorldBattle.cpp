// The stages of the world map's cities: fought, or swept for tickets.
#include <algorithm>

#include "core/Containers.h"
#include "sandbox/server/web/Battles.h"
#include "sandbox/server/web/CityWriter.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

enum Refusal { kNoStamina = -1, kNotOpen = -2, kNoGold = -3, kNoTicket = -4, kTooFewTickets = -5 };
enum Item { kExpPotion = 5003, kSweepTicket = 5100 };

constexpr int kRepeatPrice = 100;
constexpr int kMaxSweeps = 100;

// Rolled when the battle starts, so that its boxes can be shown, and paid when it is won.
struct Drops {
    // The defaults mean no drop. RollDrops fills heroId and pieces together, so pieces of 0 means
    // that there is no hero to pay.
    int itemId = 0;
    int heroId = 0;
    int pieces = 0;
};

// Carries the city and its rolled drops from GameStart to GameResult, which takes both from here
// and not from the request.
struct RunningStage {
    int cityId = 0;
    Drops drops;
};

bool IsPlayable(const City* city) {
    if (!city || city->state == CityState::Undiscovered) return false;
    // A special city also has to have passed its readyAt; other cities can be fought as soon as
    // they are discovered, even when not owned.
    return !city->IsSpecial() || SecondsUntil(city->readyAt) == 0;
}

// A piece of equipment, and pieces of the city's guardian until the day's limit is reached.
Drops RollDrops(Realm& realm, const City& city) {
    // The grade is drawn from the city's own list, and then an item from all equipment of that
    // grade.
    const int grade = city.row->dropGrade[realm.Roll(SizeOf(city.row->dropGrade))];
    std::vector<int> itemIds;
    for (const TblItem& item : realm.charts.items) {
        if (item.kind != ItemKind::Consumable && item.grade == grade) itemIds.push_back(item.itemId);
    }
    // When no equipment has the rolled grade, the list is empty and the experience potion drops
    // instead.
    Drops drops{.itemId = AtOr(itemIds, realm.Roll(SizeOf(itemIds)), kExpPotion)};
    // Pieces also need a guardian among the playable heroes, or the drop is the item alone.
    if (city.clearsToday < Cities::kClearsPerDay && Contains(realm.charts.playableHeroIds, city.row->bossHeroId)) {
        drops.heroId = city.row->bossHeroId;
        // Gives 1 or 2 pieces.
        drops.pieces = 1 + realm.Roll(2);
    }
    return drops;
}

JsonBuilder WriteDrops(const Drops& drops) {
    return {{"IID1", drops.itemId}, {"HID", drops.heroId}, {"HCount", drops.pieces}};
}

// The experience is the same number as the city's gold reward, for the player and for the party
// alike.
int ExpOf(const City& city) {
    return city.row->rewardGold;
}

// Shared by a won battle and a sweep round. The city is cleared and the drops are added before the
// reply is written, so it shows the state after the clear.
JsonBuilder ClearStage(Account& account, City& city, const Drops& drops, int goldPickedUp) {
    account.Part<Cities>().Clear(city);
    account.AddItem(drops.itemId);
    if (drops.pieces > 0) account.AddPieces(drops.heroId, drops.pieces);
    return WriteCity(account, city)
        .Set({{"MapID", city.Id()}, {"MapLevel", city.level}, {"MapExp", city.exp}, {"SoulStone", account.soulStones}})
        .Merge(PayPlayer(account, city.row->rewardGold + goldPickedUp, ExpOf(city)));
}

JsonBuilder GameStart(Account& account, const JsonView& request) {
    const City* city = account.Part<Cities>().Find(request.Int("MapID"));
    if (!IsPlayable(city)) return Result(kNotOpen);
    if (account.IsInventoryFull()) return Result(kInventoryFull);
    if (account.stamina < city->row->staminaCost) return Result(kNoStamina);
    // The repeat fee is the last check, so the other refusals cost no gold. Stamina is taken only
    // after it is paid.
    if (request.Flag("bAuto") && !account.Charge(eREWARD_TYPE::Gold, kRepeatPrice)) return Result(kNoGold);

    account.stamina -= city->row->staminaCost;
    // Starting a stage replaces the one stored before. The reference is to the stored stage, so
    // the drops shown are those that GameResult will pay.
    const RunningStage& stage = account.Part<RunningStage>() = {city->Id(), RollDrops(account.realm, *city)};
    return BeginBattle(account).Merge(WriteDrops(stage.drops)).Set("Gold", account.gold);
}

JsonBuilder GameResult(Account& account, const JsonView& request) {
    return EndBattle(account, request, "bClear", [&](bool won) -> JsonBuilder {
        const RunningStage& stage = account.Part<RunningStage>();
        City* city = account.Part<Cities>().Find(stage.cityId);
        // A lost battle still goes through PayParty, with 0 experience, but clears nothing and
        // pays no drops.
        if (!won || !city) return PayParty(account, request, 0);
        return ClearStage(account, *city, stage.drops, ReadBattleGold(request))
            .Merge(PayParty(account, request, ExpOf(*city)));
    });
}

JsonBuilder SweepStart(Account& account, const JsonView& request) {
    City* city = account.Part<Cities>().Find(request.Int("MapID"));
    // Out-of-range counts are adjusted, not refused: 0 becomes 1 and 500 becomes 100.
    const int rounds = std::clamp(request.Int("nCount"), 1, kMaxSweeps);
    const stItemInfo* tickets = account.FindItemById(kSweepTicket);
    // Sweeping is stricter than fighting: the city must be owned.
    if (!city || city->state != CityState::Owned) return Result(kNotOpen);
    if (!tickets) return Result(kNoTicket);
    if (tickets->nCount < rounds) return Result(kTooFewTickets);
    if (account.IsInventoryFull()) return Result(kInventoryFull);
    // Stamina for all rounds is charged at once. Ten rounds at a cost of 5 need 50, and with 49 no
    // round is run.
    if (!account.Charge(eREWARD_TYPE::Stamina, rounds * city->row->staminaCost)) return Result(kNoStamina);

    // The remaining tickets are worked out before TakeItem, which may change or remove the stack
    // that tickets points to.
    JsonBuilder reply = WriteStamina(account).Set("nCleanCount", tickets->nCount - rounds);
    account.TakeItem(tickets->nSID, rounds);
    account.AddItem(kExpPotion, rounds);
    for (int i = 0; i < rounds; ++i) {
        // Drops are rolled round by round, after the previous clear, so the day's limit on pieces
        // can be reached in the middle of a sweep.
        const Drops drops = RollDrops(account.realm, *city);
        reply.Append("LIST", ClearStage(account, *city, drops, 0).Merge(WriteDrops(drops)));
    }
    return Ok(reply);
}

}  // namespace

void AddWorldBattleRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GameStart, GameStart);
    routes.On(enWEBProtocol::GameResult, GameResult);
    routes.On(enWEBProtocol::SweepStart, SweepStart);
}

}  // namespace server
