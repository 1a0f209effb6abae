// The orders of the game's lists. Each comparator tells whether `a` comes before `b`.
#pragma once

struct stCharInfo;
struct stCharWithDist;
struct stFriendInfo;
struct stGuildListInfo;
struct stGuildMemberInfo;
struct stGuildMercenaryList;
struct stItemInfo;
struct stMailInfo;
struct stMissionInfo;

class NSort {
public:
    NSort() = delete;

    // Heroes that can be summoned, then owned ones, then the rest; within each the larger value, then the smaller id.
    static bool CompCharSortPower(const stCharInfo& a, const stCharInfo& b);
    static bool CompCharSortATK(const stCharInfo& a, const stCharInfo& b);
    static bool CompCharSortArmor(const stCharInfo& a, const stCharInfo& b);
    static bool CompCharSortHp(const stCharInfo& a, const stCharInfo& b);
    static bool CompCharSortLevel(const stCharInfo& a, const stCharInfo& b);
    static bool CompCharSortGrade(const stCharInfo& a, const stCharInfo& b);

    static bool CompMercenarySortPower(const stGuildMercenaryList& a, const stGuildMercenaryList& b);
    static bool CompMercenarySortATK(const stGuildMercenaryList& a, const stGuildMercenaryList& b);
    static bool CompMercenarySortArmor(const stGuildMercenaryList& a, const stGuildMercenaryList& b);
    static bool CompMercenarySortHp(const stGuildMercenaryList& a, const stGuildMercenaryList& b);
    static bool CompMercenarySortLevel(const stGuildMercenaryList& a, const stGuildMercenaryList& b);

    // What fits the hero selected in the inventory comes first.
    static bool CompItemSortGrade(const stItemInfo& a, const stItemInfo& b);
    static bool CompItemSortType(const stItemInfo& a, const stItemInfo& b);
    static bool CompItemSortEnLevel(const stItemInfo& a, const stItemInfo& b);
    static bool CompItemSortNew(const stItemInfo& a, const stItemInfo& b);
    static bool CompItemEquipAble(const stItemInfo& a, const stItemInfo& b) { return CompItemSortGrade(a, b); }

    static bool CompMailSort(const stMailInfo& a, const stMailInfo& b);
    static bool CompMissionSort(const stMissionInfo& a, const stMissionInfo& b);
    // These three follow the sort mode that the player chose.
    static bool CompFriendSort(const stFriendInfo& a, const stFriendInfo& b);
    static bool CompGuildSort(const stGuildListInfo& a, const stGuildListInfo& b);
    static bool CompGuildMemberSort(const stGuildMemberInfo& a, const stGuildMemberInfo& b);

    static bool CompSortCharDist(const stCharWithDist& a, const stCharWithDist& b);
};
