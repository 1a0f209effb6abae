// A mission of the player. The server owns the progress; these are its last known values.
#pragma once

// `All` is no list: it makes an operation cover the four.
enum class MissionList { Daily, Weekly, Achievement, Event, All };
inline constexpr int kMissionListCount = 4;

enum class MissionState { NotStarted, InProgress, RewardReady, Rewarded };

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

// When the event missions are checked against the account.
enum class MissionTrigger { LevelUp = 11, VipLevelUp = 24, ListLoaded = 34 };

struct stMissionInfo {
    bool IsUnfinished() const { return eState < MissionState::RewardReady; }

    int nID = 0;  // key of NTblMission
    int nCount = 0;
    MissionList eList = MissionList::Daily;
    MissionSubType eSubType = MissionSubType::WorldBattle;
    MissionState eState = MissionState::NotStarted;
};
