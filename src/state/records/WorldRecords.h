// The player's progress outside PvP: cities and invasions, caves, the hell gate, single mode, sweeps and the treasure
// hunt.
#pragma once

#include <array>
#include <string>

#include "core/Countdown.h"
#include "core/enums/eREWARD_TYPE.h"
#include "state/records/HeroRecords.h"
#include "state/records/MissionRecords.h"

enum class CityState {
    Undiscovered,
    Owned,
    Open,     // its stage can be played
    Special,  // an event city, for a limited time
    Taken,    // conquered once, now held by another player
};

struct stCityInfo {
    int nID = 0;  // key of NTblMap
    int nLevel = 1;
    int nExp = 0;
    CityState nState = CityState::Undiscovered;
    int nBattleCount = 0;
    int nTax = 0;                        // waiting to be collected
    int nTUID = 0;                       // the holder
    int nTCID = 0;                       // the holder's avatar
    CountdownSeconds fTaxRecvSec = 0;    // until the next tax
    CountdownSeconds fEventTimeSec = 0;  // left of a special city's event
    std::string strTNick;
    int nTNation = 0;
    bool bTaxRequest = false;  // the due tax has been asked for
    int nCount = 0;            // battles fought here today
};

enum class InvadeLogType { Attack, Defense };

struct stInvadeLogInfo {
    int nAUID = 0;  // the attacker
    int nDUID = 0;  // the defender
    int nLootGold = 0;
    InvadeLogType nType = InvadeLogType::Attack;
    int nTimeMin = 0;    // minutes ago
    int nUserLevel = 0;  // of the other player, as is the nickname
    std::string strNick;
    bool bWin = false;
};

struct stCaveInfo {
    // Ends the expedition; the cave stays as open as it was.
    void Init() {
        bRun = false;
        nHID = {};
        fCaveEndSec = 0;
        strGameKey.clear();
    }

    int nID = 0;
    bool bOpen = false;
    bool bRun = false;
    std::array<int, kPartySize> nHID{};
    CountdownSeconds fCaveEndSec = 0;
    std::string strGameKey;
};

enum class HellGateLevel { Normal, Hell };
inline constexpr int kHellGateLevelCount = 2;
inline constexpr int kHellPartySize = 5;

enum class HellFloorType { Current, Cleared, Locked };

// What a hero has left when it goes on to the next floor of the hell difficulty.
struct stHeroStatusInfo {
    int nHID = 0;
    int nHP = 0;
    int nSP = 0;
};

inline constexpr int kSingleChapterCount = 8;
inline constexpr int kSingleStageCount = 10;
inline constexpr int kSingleMissionCount = 6;
inline constexpr int kSinglePlaysPerDay = 3;

// The key of NTblSingleMode.
constexpr int SingleStageKey(int chapter, int stage) {
    return chapter * 100 + stage;
}

struct stSingleMissionInfo {
    int nID = 0;         // counted over all chapters
    int nMapID = 0;      // the chapter
    int nMissionID = 0;  // from 1 within the chapter
    int nCount = 0;
    MissionState nState = MissionState::NotStarted;
};

// One chapter of single mode. The arrays begin with stage 1.
struct stSingleModeInfo {
    int nID = 0;
    std::array<int, kSingleStageCount> nStar{};   // 0 until the stage is cleared
    std::array<int, kSingleStageCount> nCount{};  // plays left today
    std::array<stSingleMissionInfo, kSingleMissionCount> Mission{};
};

inline constexpr int kMaxSweepRewards = 7;

// One round of a sweep.
struct stSweepInfoList {
    int nRound = 0;  // from 1; 0 in the closing summary
    int nAddGold = 0;
    int nAddExp = 0;
    bool bLevelUp = false;
    int nRewardNum = 0;  // entries used of the three arrays
    std::array<eREWARD_TYPE, kMaxSweepRewards> nRewardType{};
    std::array<int, kMaxSweepRewards> nRewardValue{};
    std::array<int, kMaxSweepRewards> nRewardID{};
};

inline constexpr int kTreasureCellCount = 16;

// One cell of the treasure-hunt board.
struct stTreasureHuntInfo {
    int nID = 0;   // from 1
    int nIdx = 0;  // from 0
    eREWARD_TYPE nItemType{};
    int nItemID = 0;
    int nItemCount = 0;
    bool bHave = false;  // already taken
};
