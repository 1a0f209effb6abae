// What a reward grants: the "ItemType" of the server's reward entries and of the rewards in the charts.
#pragma once

enum class eREWARD_TYPE {
    None = -1,
    Gold = 0,
    Cash = 1,
    HeroPieces = 2,
    Stamina = 3,
    Item = 4,
    PvPPoints = 5,
    Honor = 6,
    Popularity = 7,
    Hero = 8,
    CityShield = 9,
    GolemStones = 10,
    ClassTicket1 = 11,  // a ticket draws pieces of a random hero of one group
    ClassTicket2 = 12,
    ClassTicket3 = 13,
    ClassTicket4 = 14,
    ClassTicket5 = 15,
    ClassTicket6 = 16,
    ClassTicket7 = 17,
    SoulStones = 18,
    AnyHeroTicket = 19,
    Grade5ItemTicket1 = 20,  // a ticket draws a random item of one group
    Grade5ItemTicket2 = 21,
    Grade5ItemTicket3 = 22,
    Grade5ItemTicket4 = 23,
    Grade5ItemTicket5 = 24,
    Grade6ItemTicket1 = 25,
    Grade6ItemTicket2 = 26,
    Grade6ItemTicket3 = 27,
    Grade6ItemTicket4 = 28,
    Grade6ItemTicket5 = 29,
    Cubes = 30,
    VipLevelUp = 31,
    SpecialItemTicket = 32,
    ExtraItemTicket1 = 33,
    ExtraItemTicket2 = 34,
    ExtraItemTicket3 = 35,
};

// 11 to 17.
constexpr bool IsClassTicket(eREWARD_TYPE type) {
    return type >= eREWARD_TYPE::ClassTicket1 && type <= eREWARD_TYPE::ClassTicket7;
}

// 11 to 17 and 19.
constexpr bool IsHeroTicket(eREWARD_TYPE type) {
    return IsClassTicket(type) || type == eREWARD_TYPE::AnyHeroTicket;
}

// 20 to 29.
constexpr bool IsGradeItemTicket(eREWARD_TYPE type) {
    return type >= eREWARD_TYPE::Grade5ItemTicket1 && type <= eREWARD_TYPE::Grade6ItemTicket5;
}

// 33 to 35.
constexpr bool IsExtraItemTicket(eREWARD_TYPE type) {
    return type >= eREWARD_TYPE::ExtraItemTicket1 && type <= eREWARD_TYPE::ExtraItemTicket3;
}

// 20 to 29 and 32 to 35.
constexpr bool IsItemTicket(eREWARD_TYPE type) {
    return IsGradeItemTicket(type) || type == eREWARD_TYPE::SpecialItemTicket || IsExtraItemTicket(type);
}
