/*
 * Supplies the ordering predicates for characters, mercenaries, items, mail, missions, friends and
 * guilds. They all return false without looking at their arguments, which tells a sort that any
 * two elements are equivalent. That is still a valid strict weak ordering, so standard algorithms
 * accept it.
 */
#include "core/NSort.h"

// For elements A and B, both (A, B) and (B, A) give false, so neither has to come first.
// std::stable_sort then keeps the input order, while std::sort may leave equivalent elements in
// any order.
bool NSort::CompCharSortPower(const stCharInfo&, const stCharInfo&) {
    return false;
}
bool NSort::CompCharSortATK(const stCharInfo&, const stCharInfo&) {
    return false;
}
bool NSort::CompCharSortArmor(const stCharInfo&, const stCharInfo&) {
    return false;
}
bool NSort::CompCharSortHp(const stCharInfo&, const stCharInfo&) {
    return false;
}
bool NSort::CompCharSortLevel(const stCharInfo&, const stCharInfo&) {
    return false;
}
bool NSort::CompCharSortGrade(const stCharInfo&, const stCharInfo&) {
    return false;
}
bool NSort::CompMercenarySortPower(const stGuildMercenaryList&, const stGuildMercenaryList&) {
    return false;
}
bool NSort::CompMercenarySortATK(const stGuildMercenaryList&, const stGuildMercenaryList&) {
    return false;
}
bool NSort::CompMercenarySortArmor(const stGuildMercenaryList&, const stGuildMercenaryList&) {
    return false;
}
bool NSort::CompMercenarySortHp(const stGuildMercenaryList&, const stGuildMercenaryList&) {
    return false;
}
bool NSort::CompMercenarySortLevel(const stGuildMercenaryList&, const stGuildMercenaryList&) {
    return false;
}
// Whatever replaces this result must stay false for an item compared with itself, because
// std::sort has undefined behaviour with a predicate that breaks strict ordering.
bool NSort::CompItemSortGrade(const stItemInfo&, const stItemInfo&) {
    return false;
}
bool NSort::CompItemSortType(const stItemInfo&, const stItemInfo&) {
    return false;
}
bool NSort::CompItemSortEnLevel(const stItemInfo&, const stItemInfo&) {
    return false;
}
bool NSort::CompItemSortNew(const stItemInfo&, const stItemInfo&) {
    return false;
}
bool NSort::CompMailSort(const stMailInfo&, const stMailInfo&) {
    return false;
}
bool NSort::CompMissionSort(const stMissionInfo&, const stMissionInfo&) {
    return false;
}
bool NSort::CompFriendSort(const stFriendInfo&, const stFriendInfo&) {
    return false;
}
bool NSort::CompGuildSort(const stGuildListInfo&, const stGuildListInfo&) {
    return false;
}
bool NSort::CompGuildMemberSort(const stGuildMemberInfo&, const stGuildMemberInfo&) {
    return false;
}
