// The codex's own catalogue of heroes and items, made from the charts, and the lists that show it.
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/SkillTables.h"
#include "ui/lists/NUiScrollSetBuffInfo.h"
#include "ui/lists/heroes/NUiScrollCharInfo.h"
#include "ui/lists/items/NUiScrollItemInfo.h"
#include "ui/screens/codex/NUiGameBook.h"

namespace {

enum Tag { kHeroList = 28, kItemList = 89, kSetBuffList = 329 };

constexpr int kHeroPoolCount = 9;
constexpr int kItemPoolCount = 9;
constexpr int kSetBuffPoolCount = 7;
constexpr int kHighestCodexGrade = 6;
// Items that are kept out of the catalogue: one of each hundred of the sample ids.
constexpr int kHiddenItems[] = {22, 122, 222, 322, 422, 522, 622, 722};

// Worn pieces start at +1, unlike the items of the catalogue itself, which InitItemLIst enters at
// +0.
stItemInfo Worn(int itemId) {
    return {.nID = itemId, .nPlus = 1, .nExp = 0};
}

// Leaves out consumables, rows with a negative class mask, grades above 6 and the hidden ids. An
// item must pass all four tests.
bool IsListed(const TblItem& row) {
    return row.kind != ItemKind::Consumable && row.classMask >= 0 && row.grade <= kHighestCodexGrade &&
           !Contains(kHiddenItems, row.itemId);
}

// A hero without a row in the chart still counts under kAnyHeroClass, but matches no particular
// class.
bool HasClass(const stCharInfo& hero, int heroClass) {
    if (heroClass == kAnyHeroClass) return true;
    const TblHero* row = g_pNTblHero->GetRecord(hero.nID);
    return row && row->heroClass == heroClass;
}

bool HasKind(const stItemInfo& item, ItemKind kind) {
    if (kind == ItemKind::Any) return true;
    const TblItem* row = g_pNTblItem->GetRecord(item.nID);
    return row && row->kind == kind;
}

}  // namespace

// Makes one copy for each playable hero, at grade 0, level 1 and +0, from which the previews step
// up. The lookups hand out pointers into this vector, so filling it again would leave earlier ones
// dangling.
void NUiGameBook::InitCharList() {
    m_vecHeroes.clear();
    // The playable heroes come first in the chart; the codex ends where they do.
    for (const TblHero& row : *g_pNTblHero) {
        // The loop ends here instead of skipping the row, so a playable hero placed after this one
        // in the chart would not be listed.
        if (row.bookIndex < 0) break;
        // The reference holds until the vector grows again, so it must not be kept beyond this
        // pass.
        stCharInfo& hero = m_vecHeroes.emplace_back();
        hero.nID = row.heroId;
        hero.nGrade = 0;
        hero.nLevel = 1;
        hero.nExp = 0;
        hero.nPiece = 0;
        hero.nPlus = 0;
        hero.EquipItem[EquipSlot::Weapon] = Worn(row.weaponId);
        hero.EquipItem[EquipSlot::Accessory] = Worn(row.accessoryId);
        hero.EquipItem[EquipSlot::Jewel] = Worn(row.jewelId);
        hero.EquipItem[EquipSlot::Armor] = Worn(row.armorId);
        for (int slot = 0; slot < kHeroSkillCount; ++slot) {
            hero.SkillInfo[slot].nSkillID = row.skillId[slot];
            // A skill that the chart lacks keeps its id in the slot, and its attribute stays at
            // the default.
            if (const TblSkill* skill = g_pNTblSkill->GetRecord(row.skillId[slot])) {
                hero.SkillInfo[slot].nAttrID = skill->attrId;
            }
        }
    }
}

// Keeps the order of the chart, so the indexes that the lists use follow it too.
void NUiGameBook::InitItemLIst() {
    m_vecItems.clear();
    for (const TblItem& row : *g_pNTblItem) {
        if (IsListed(row)) m_vecItems.push_back({.nID = row.itemId, .nPlus = 0, .nExp = 0, .nCount = 1});
    }
}

void NUiGameBook::CreateLists() {
    m_UiScrollChar = CreateList<NUiScrollCharInfo>(*this, {kHeroList, kHeroPoolCount}, HeroListType::Codex);
    m_UiScrollChar->CreateReadyAni();
    m_UiScrollItem =
        CreateList<NUiScrollItemInfo>(*this, {kItemList, kItemPoolCount}, NUiScrollItemInfo::ListType::Codex);
    m_ScrollSetBuff = CreateList<NUiScrollSetBuffInfo>(*this, {kSetBuffList, kSetBuffPoolCount},
                                                       NUiScrollSetBuffInfo::ListType::Codex);
}

// Uses the same test as GetCharInfoIdxWithClass, so the indexes from 0 up to this count less one
// find a hero there. Should the two tests differ, a list would have empty rows or miss some
// heroes.
int NUiGameBook::GetCharCountWithClass(int heroClass) const {
    return CountIf(m_vecHeroes, [&](const stCharInfo& hero) { return HasClass(hero, heroClass); });
}

// The index counts matching heroes alone: if the classes run 0, 1, 0, then index 1 under class 0
// is the third hero.
const stCharInfo* NUiGameBook::GetCharInfoIdxWithClass(int index, int heroClass) const {
    return NthIf(m_vecHeroes, index, [&](const stCharInfo& hero) { return HasClass(hero, heroClass); });
}

int NUiGameBook::GetItemCountWithType(ItemKind kind) const {
    return CountIf(m_vecItems, [&](const stItemInfo& item) { return HasKind(item, kind); });
}

const stItemInfo* NUiGameBook::GetItemInfoIdxWithType(int index, ItemKind kind) const {
    return NthIf(m_vecItems, index, [&](const stItemInfo& item) { return HasKind(item, kind); });
}

// The index here runs over the whole catalogue, with no filter.
const stCharInfo* NUiGameBook::GetHeroInfoIdx(int index) const {
    return AtOrNull(m_vecHeroes, index);
}

const stItemInfo* NUiGameBook::GetItemInfoIdx(int index) const {
    return AtOrNull(m_vecItems, index);
}

const stCharInfo* NUiGameBook::GetHeroInfoNID(int heroId) const {
    return FindBy(m_vecHeroes, &stCharInfo::nID, heroId);
}

const stItemInfo* NUiGameBook::GetItemInfoNID(int itemId) const {
    return FindBy(m_vecItems, &stItemInfo::nID, itemId);
}

// The writable twin of GetHeroInfoNID; OnHeroStep changes the grade and the enhance level through
// it.
stCharInfo* NUiGameBook::FindHero(int heroId) {
    return FindBy(m_vecHeroes, &stCharInfo::nID, heroId);
}

stItemInfo* NUiGameBook::FindItem(int itemId) {
    return FindBy(m_vecItems, &stItemInfo::nID, itemId);
}
