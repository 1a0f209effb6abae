// The account's heroes: skills, attributes, grades, enhance levels and experience potions.
#include <algorithm>

#include "core/NHelper.h"
#include "core/ToInt.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

// SkillUp and AttrLevelUp share these codes, since both go through RaiseSkill. The hero is checked
// first, then the index, the chart row, the maximum and last the gold, so the first of these to
// fail is the one told.
enum SkillRefusal { kNoHero = -1, kNoSkill = -2, kSkillAtMaximum = -3, kSkillUnpaid = -4, kWrongIndex = -5 };
// Too few pieces is also the answer for a hero of which the account has no record at all.
enum UpgradeRefusal { kGradeAtMaximum = -1, kTooFewPieces = -2, kUpgradeUnpaid = -3 };
// Zero is no refusal: the attempt was made and paid for, and the reply carries the same fields as
// a success. The negative codes leave everything as it was.
enum EnhanceResult { kEnhanceFailed = 0, kNoMaterial = -1, kNoCash = -2, kNoGold = -3, kPlusAtMaximum = -10 };
enum PotionRefusal { kPotionUnused = -1 };

// From this level on every second attempt fails.
constexpr int kFirstRiskyPlus = 5;

JsonBuilder GetHeroList(Account& account, const JsonView&) {
    return JsonBuilder().SetList("LIST", account.heroes, WriteHero);
}

// Skills and attributes rise alike, each along its own chart.
template <class Row>
JsonBuilder RaiseSkill(Account& account, const JsonView& request, const NTblChart<Row>& chart, int stSkillInfo::*id,
                       int Row::*nextId) {
    // Only owned heroes have skills to raise; a hero held as pieces gets kNoHero.
    stCharInfo* hero = account.FindOwnedHero(request.Int("HID"));
    if (!hero) return Result(kNoHero);
    stSkillInfo* skill = AtOrNull(hero->SkillInfo, request.Index("Index"));
    if (!skill) return Result(kWrongIndex);
    // The id held by the hero is the key of its present row, and that row names the next id, so
    // the chart is walked one link at a time.
    const Row* row = chart.GetRecord(skill->*id);
    if (!row) return Result(kNoSkill);
    // A next id of zero or less ends the chain. This is tested before the charge, so a skill at
    // its maximum costs nothing.
    if (row->*nextId <= 0) return Result(kSkillAtMaximum);
    // The price stands in the row being left, not in the one being reached. Charging comes last
    // because no later step can refuse.
    if (!account.Charge(eREWARD_TYPE::Gold, row->levelUpGold)) return Result(kSkillUnpaid);

    skill->*id = row->*nextId;
    return Ok({{"HID", hero->nID}, {"Index", request.Int("Index")}, {"NextID", skill->*id}, {"Gold", account.gold}});
}

JsonBuilder SkillUp(Account& account, const JsonView& request) {
    return RaiseSkill(account, request, account.realm.charts.skills, &stSkillInfo::nSkillID, &TblSkill::nextSkillId);
}

JsonBuilder AttrLevelUp(Account& account, const JsonView& request) {
    return RaiseSkill(account, request, account.realm.charts.skillAttributes, &stSkillInfo::nAttrID,
                      &TblSkillAttr::nextAttrId);
}

// Also summons a hero of which only pieces are held.
JsonBuilder UpgradeHero(Account& account, const JsonView& request) {
    // FindHero, not FindOwnedHero, because a summons starts from a hero that is not owned yet.
    stCharInfo* hero = account.FindHero(request.Int("HID"));
    if (hero && hero->nGrade >= kMaxHeroGrade) return Result(kGradeAtMaximum);
    // The pieces needed and the price both depend on the present grade, so both are read before
    // the grade changes.
    if (!hero || hero->nPiece < NHelper::GetCharMaxPieceCount(hero->nGrade)) return Result(kTooFewPieces);
    if (!account.Charge(eREWARD_TYPE::Gold, NHelper::GetCharUpgradePrice(hero->nGrade))) return Result(kUpgradeUnpaid);

    // The pieces must go before the grade rises, or the count of the next grade would be taken.
    // Pieces beyond the need stay: with 25 held and 20 needed, 5 are left.
    hero->nPiece -= NHelper::GetCharMaxPieceCount(hero->nGrade);
    // A summoned hero arrives at the grade that the list showed its power at.
    hero->nGrade = hero->IsOwned() ? hero->nGrade + 1 : MakeHero(account.realm, hero->nID).nGrade;
    return Ok({{"HID", hero->nID}, {"nGrade", hero->nGrade}, {"nPiece", hero->nPiece}, {"Gold", account.gold}});
}

// Each hero class has its own material, found by an offset from the first material's stat type:
// class 2 looks for FirstHeroMaterial + 2. The first matching inventory record is returned, or
// null if there is none.
const stItemInfo* FindEnhanceMaterial(const Account& account, const stCharInfo& hero) {
    const Charts& charts = account.realm.charts;
    const TblHero* heroRow = charts.heroes.GetRecord(hero.nID);
    return FindIf(account.items, [&](const stItemInfo& item) {
        const TblItem* row = charts.items.GetRecord(item.nID);
        return heroRow && row && ToInt(row->statType) == ToInt(StatType::FirstHeroMaterial) + heroRow->heroClass;
    });
}

JsonBuilder HeroEnhance(Account& account, const JsonView& request) {
    const NTblChart<TblHeroEnLevel>& levels = account.realm.charts.heroEnhanceLevels;
    stCharInfo* hero = account.FindOwnedHero(request.Int("nID"));
    // An unknown hero leaves the price null as well, so it is answered with kPlusAtMaximum.
    const TblHeroEnLevel* price = hero ? levels.GetRecord(hero->nPlus) : nullptr;
    // The row of the present plus holds the price, and the next row must exist for there to be
    // anything to reach. If the chart ended at 10, a hero at 10 would have a price but be refused.
    if (!price || !levels.GetRecord(hero->nPlus + 1)) return Result(kPlusAtMaximum);
    const stItemInfo* material = FindEnhanceMaterial(account, *hero);
    if (!material || material->nCount < price->needMaterial) return Result(kNoMaterial);

    // Paying with cash also protects the hero: a failed attempt then leaves its plus alone.
    const bool withCash = request.Flag("bCash");
    if (withCash && !account.Charge(eREWARD_TYPE::Cash, price->needCash)) return Result(kNoCash);
    if (!withCash && !account.Charge(eREWARD_TYPE::Gold, price->needGold)) return Result(kNoGold);

    // Below the first risky plus no roll is made. A hero at 4 surely reaches 5; from there Roll(2)
    // must give 0.
    const bool success = hero->nPlus < kFirstRiskyPlus || account.realm.Roll(2) == 0;
    if (success) {
        ++hero->nPlus;
    } else if (!withCash) {
        // Reached only from plus 5 upwards, so a failure can lower a hero to 4 at the least and
        // never below zero.
        --hero->nPlus;
    }
    // The reply is built before the material is taken, because the pointer leads into the
    // inventory and taking may use the record up. The new count is therefore worked out here.
    JsonBuilder reply{{"nID", hero->nID},
                      {"NewPlus", hero->nPlus},
                      {"NeedItemID", material->nID},
                      {"NewItemCount", material->nCount - price->needMaterial}};
    account.TakeItem(material->nSID, price->needMaterial);
    return Result(success ? kResultOk : kEnhanceFailed, reply.Merge(WriteCurrencies(account)));
}

// A potion raises no hero beyond the player's level; there it only fills the bar.
void FeedExp(const Account& account, stCharInfo& hero, int amount) {
    // A hero already above the player keeps its level: with the player at 20 and the hero at 23,
    // the limit is 23. Otherwise the limit is the player's own level.
    const int highest = std::max(account.level, hero.nLevel);
    account.AddHeroExp(hero, amount);
    if (hero.nLevel <= highest) return;
    hero.nLevel = highest;
    // The level is set back and the bar filled to the full need of that level, so the surplus is
    // dropped. The chart must have a row for it.
    hero.nExp = account.realm.charts.levels.GetRecord(highest)->needExp;
}

JsonBuilder UseExpPotion(Account& account, const JsonView& request) {
    const int serial = request.Int("SID");
    // The potion is looked up once for its chart row. The row belongs to the chart and stays
    // usable after the last potion is gone.
    const stItemInfo* potion = account.FindItem(serial);
    const TblItem* row = potion ? account.realm.charts.items.GetRecord(potion->nID) : nullptr;
    const bool givesExp = row && row->statType == StatType::ExpPotion;

    JsonBuilder reply{{"SID", serial}};
    // Each use is answered on its own, so one that fails does not stop those after it.
    for (const JsonView& use : request.List("LIST")) {
        stCharInfo* hero = account.FindOwnedHero(use.Int("HID"));
        // Taking the potion stands last in the condition, so none is spent on a missing hero or
        // when the item gives no experience.
        if (givesExp && hero && account.TakeItem(serial, use.Int("Count"))) {
            // Three potions with a base value of 100 feed 300 at once.
            FeedExp(account, *hero, use.Int("Count") * row->baseValue);
            reply.Append("LIST", Ok({{"nID", hero->nID}, {"nLevel", hero->nLevel}, {"nExp", hero->nExp}}));
        } else {
            reply.Append("LIST", Result(kPotionUnused, {{"nID", use.Int("HID")}}));
        }
    }
    // Looked up afresh, since the uses above may have emptied the record; then the count is 0.
    const stItemInfo* left = account.FindItem(serial);
    return reply.Set("nCount", left ? left->nCount : 0);
}

}  // namespace

// The handlers are private to this source, so this is the only way to reach them.
void AddHeroRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetHeroList, GetHeroList);
    routes.On(enWEBProtocol::SkillUp, SkillUp);
    routes.On(enWEBProtocol::AttrLevelUp, AttrLevelUp);
    routes.On(enWEBProtocol::UpgradeHero, UpgradeHero);
    routes.On(enWEBProtocol::HeroEnhance, HeroEnhance);
    routes.On(enWEBProtocol::UseExpPotion, UseExpPotion);
}

}  // namespace server
