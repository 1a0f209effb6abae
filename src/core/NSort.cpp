/*
 * Orders heroes, mercenaries, items, mail, missions, friends, guilds and fighters, and holds no
 * state of its own. The hero comparators meet in HeroBefore, the mercenary ones pass their
 * CharInfo on to those, and the item ones meet in ItemBefore. The selected hero and the sort modes
 * are read from g_pNMyInfo and g_pNGuildInfo at each comparison. They must not change during a
 * sort, which needs answers that agree with each other.
 */
#include "core/NSort.h"

#include <cstdlib>
#include <tuple>

#include "battle/objects/NObject_Character.h"
#include "battle/objects/stCharWithDist.h"
#include "core/NHelper.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"

// The comparators build a key for each side and compare the keys; Largest turns one part of a key around.
namespace {

// Widened before the sign turns, because -INT_MIN does not fit an int. Levels 80 and 50 become -80
// and -50, so 80 comes first under `<`.
constexpr std::int64_t Largest(int value) {
    return -std::int64_t{value};
}

// The keys compare these by value, so the order written here is the order in the list.
enum class HeroGroup { Summonable, Owned, PiecesOnly };

// Ownership is tested first: an owned hero stays in Owned however many pieces are held.
HeroGroup GroupOf(const stCharInfo& hero) {
    if (hero.IsOwned()) return HeroGroup::Owned;
    return hero.nPiece >= NHelper::GetCharMaxPieceCount(hero.nGrade) ? HeroGroup::Summonable : HeroGroup::PiecesOnly;
}

// `value` may be a lambda or a pointer to a member, hence std::invoke. An owned hero of power 500
// gives (Owned, -500, id) and comes before (PiecesOnly, -900, id), as the group decides first.
template <class Value>
bool HeroBefore(const stCharInfo& a, const stCharInfo& b, Value value) {
    const auto key = [&](const stCharInfo& hero) {
        return std::tuple(GroupOf(hero), Largest(std::invoke(value, hero)), hero.nID);
    };
    return key(a) < key(b);
}

bool HeroBeforeByStat(const stCharInfo& a, const stCharInfo& b, StatType stat) {
    return HeroBefore(a, b, [stat](const stCharInfo& hero) { return NHelper::GetFullStatus(hero)[stat]; });
}

// Only weapons and armour are tied to a hero; an item of another kind fits any hero.
bool Fits(const TblItem& item, const TblHero& hero) {
    if (item.kind == ItemKind::Weapon) return item.subKind == hero.weaponKind;
    if (item.kind == ItemKind::Armor) return item.subKind == hero.armorKind;
    return true;
}

// `fittingKey` orders the items that fit the selected hero, `otherKey` those after them.
template <class FittingKey, class OtherKey>
bool ItemBefore(const stItemInfo& a, const stItemInfo& b, FittingKey fittingKey, OtherKey otherKey) {
    const TblHero* hero = g_pNTblHero->GetRecord(g_pNMyInfo->m_nSelectHeroNID);
    // With no record for the selected hero nothing can be said to fit, so the serial alone
    // decides.
    if (!hero) return a.nSID < b.nSID;
    const TblItem* rowA = g_pNTblItem->GetRecord(a.nID);
    const TblItem* rowB = g_pNTblItem->GetRecord(b.nID);
    // An item without a row goes after one with a row. Two without rows count as equal: the answer
    // is false both ways round.
    if (!rowA || !rowB) return rowA != nullptr;

    const bool fits = Fits(*rowA, *hero);
    if (fits != Fits(*rowB, *hero)) return fits;
    return fits ? fittingKey(a, *rowA) < fittingKey(b, *rowB) : otherKey(a) < otherKey(b);
}

std::pair<int, int> IdThenSerial(const stItemInfo& item) {
    return {item.nID, item.nSID};
}

int KindRank(ItemKind kind) {
    // Weapons and wings, then armour, accessories, jewels and consumables.
    constexpr std::array kRankOfKind = {0, 2, 3, 4, 1, 0};
    return AtOr(kRankOfKind, kind, SizeOf(kRankOfKind));
}

// A state not named here ranks 1, between a reward that waits and a mission not started.
int StateRank(MissionState state) {
    switch (state) {
        case MissionState::RewardReady: return 0;
        case MissionState::NotStarted: return 2;
        case MissionState::Rewarded: return 3;
        default: return 1;
    }
}

// The sign of the minutes is ignored, so -5 and 5 tie. llabs takes a wider type, which keeps
// INT_MIN in range.
bool SeenMoreRecently(int minutesA, int minutesB) {
    return std::llabs(minutesA) < std::llabs(minutesB);
}

}  // namespace

bool NSort::CompCharSortPower(const stCharInfo& a, const stCharInfo& b) {
    return HeroBefore(a, b, [](const stCharInfo& hero) { return NHelper::GetBattlePower(hero); });
}

bool NSort::CompCharSortATK(const stCharInfo& a, const stCharInfo& b) {
    return HeroBeforeByStat(a, b, StatType::Attack);
}

bool NSort::CompCharSortArmor(const stCharInfo& a, const stCharInfo& b) {
    return HeroBeforeByStat(a, b, StatType::Defence);
}

bool NSort::CompCharSortHp(const stCharInfo& a, const stCharInfo& b) {
    return HeroBeforeByStat(a, b, StatType::MaxHp);
}

bool NSort::CompCharSortLevel(const stCharInfo& a, const stCharInfo& b) {
    return HeroBefore(a, b, &stCharInfo::nLevel);
}

bool NSort::CompCharSortGrade(const stCharInfo& a, const stCharInfo& b) {
    return HeroBefore(a, b, &stCharInfo::nGrade);
}

bool NSort::CompMercenarySortPower(const stGuildMercenaryList& a, const stGuildMercenaryList& b) {
    return CompCharSortPower(a.CharInfo, b.CharInfo);
}

bool NSort::CompMercenarySortATK(const stGuildMercenaryList& a, const stGuildMercenaryList& b) {
    return CompCharSortATK(a.CharInfo, b.CharInfo);
}

bool NSort::CompMercenarySortArmor(const stGuildMercenaryList& a, const stGuildMercenaryList& b) {
    return CompCharSortArmor(a.CharInfo, b.CharInfo);
}

bool NSort::CompMercenarySortHp(const stGuildMercenaryList& a, const stGuildMercenaryList& b) {
    return CompCharSortHp(a.CharInfo, b.CharInfo);
}

bool NSort::CompMercenarySortLevel(const stGuildMercenaryList& a, const stGuildMercenaryList& b) {
    return CompCharSortLevel(a.CharInfo, b.CharInfo);
}

bool NSort::CompItemSortGrade(const stItemInfo& a, const stItemInfo& b) {
    const auto key = [](const stItemInfo& item, const TblItem& row) {
        return std::tuple(Largest(row.grade), Largest(row.gradeStep), IdThenSerial(item));
    };
    // Grade counts only among the fitting items; the rest go by id, then serial.
    return ItemBefore(a, b, key, IdThenSerial);
}

bool NSort::CompItemSortType(const stItemInfo& a, const stItemInfo& b) {
    const auto key = [](const stItemInfo& item, const TblItem& row) {
        return std::tuple(KindRank(row.kind), IdThenSerial(item));
    };
    // Items that do not fit go by serial alone here, not by id first.
    return ItemBefore(a, b, key, std::mem_fn(&stItemInfo::nSID));
}

bool NSort::CompItemSortEnLevel(const stItemInfo& a, const stItemInfo& b) {
    const auto key = [](const stItemInfo& item, const TblItem&) {
        return std::tuple(Largest(item.nPlus), Largest(item.nExp), IdThenSerial(item));
    };
    return ItemBefore(a, b, key, IdThenSerial);
}

bool NSort::CompItemSortNew(const stItemInfo& a, const stItemInfo& b) {
    // The parameter pack lets one lambda serve as both keys: it is called with a row for fitting
    // items and without one for the others.
    const auto key = [](const stItemInfo& item, const auto&...) { return Largest(item.nSID); };
    return ItemBefore(a, b, key, key);
}

// Compared with `>`, so a set bExpiring comes first, then the larger index.
bool NSort::CompMailSort(const stMailInfo& a, const stMailInfo& b) {
    return std::pair(a.bExpiring, a.nIndex) > std::pair(b.bExpiring, b.nIndex);
}

bool NSort::CompMissionSort(const stMissionInfo& a, const stMissionInfo& b) {
    return std::pair(StateRank(a.eState), a.nID) < std::pair(StateRank(b.eState), b.nID);
}

bool NSort::CompFriendSort(const stFriendInfo& a, const stFriendInfo& b) {
    switch (g_pNMyInfo->m_nFriendSortType) {
        case FriendSort::Level: return a.nLevel > b.nLevel;
        case FriendSort::LastLogin: return SeenMoreRecently(a.nLoginMin, b.nLoginMin);
    }
    // A mode without a case makes all entries equal, which is still a valid order.
    return false;
}

bool NSort::CompGuildSort(const stGuildListInfo& a, const stGuildListInfo& b) {
    switch (g_pNGuildInfo->m_nGuildSortType) {
        case GuildSort::Level: return a.nLevel > b.nLevel;
        case GuildSort::Rank: return a.nRank < b.nRank;
    }
    return false;
}

bool NSort::CompGuildMemberSort(const stGuildMemberInfo& a, const stGuildMemberInfo& b) {
    switch (g_pNGuildInfo->m_nMemberSortType) {
        case GuildMemberSort::Level: return a.nUserLevel > b.nUserLevel;
        case GuildMemberSort::LastLogin: return SeenMoreRecently(a.nLoginMin, b.nLoginMin);
        case GuildMemberSort::Score: return a.nScore > b.nScore;
    }
    return false;
}

// Nearest first; the tag settles equal distances.
bool NSort::CompSortCharDist(const stCharWithDist& a, const stCharWithDist& b) {
    return std::tuple(a.distance, a.character->getTag()) < std::tuple(b.distance, b.character->getTag());
}
