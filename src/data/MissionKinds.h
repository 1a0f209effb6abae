// The kinds of mission, as the mission chart gives them.
#pragma once

// `All` is no list: it makes an operation cover the four.
enum class MissionList { Daily, Weekly, Achievement, Event, All };
inline constexpr int kMissionListCount = 4;

// What advances a mission.
enum class MissionSubType {
    WorldBattle = 0,
    SkillUp = 1,
    SendStamina = 2,
    EventShopBuy = 3,
    CaveSearch = 4,
    Gacha = 5,
    ItemEnhance = 6,
    ArenaBattle = 7,
    HellGateBattle = 8,
    ColloseumBattle = 9,
    DailyMissionDone = 10,

    // The beginners' event missions.
    FirstLevelStep = 11,  // player level 5, and so on in fives
    LastLevelStep = 22,
    VipPackage = 23,
    FirstVipStep = 24,  // VIP level 1, and so on
    LastVipStep = 28,
    NickName = 29,
    ConquerCity15 = 30,
    ClearFirstChapter = 31,
    PassHellGateFloor20 = 32,
    ReachLevel10 = 33,
};
inline constexpr int kMissionSubTypeCount = 34;
