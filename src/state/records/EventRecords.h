// The attendance calendar, the log-in event and the running events.
#pragma once

#include <string>

#include "core/enums/eREWARD_TYPE.h"

struct stAttendanceInfo {
    int nID = 0;  // the day, from 1
    eREWARD_TYPE eRewardType{};
    int nRewardCount = 0;
    int nRewardID = 0;
};

enum class EventLoginState { NotReached = 0, Claimable = 2, Claimed = 3 };

struct stEventLoginInfo {
    int nID = 0;  // the day, from 1
    eREWARD_TYPE eItemType{};
    int nItemCount = 0;
    int nItemID = 0;
    EventLoginState eState = EventLoginState::NotReached;
};

enum class GameEvent {
    None,
    GoldBonus,
    ExpBonus,
    CityPieces,  // more hero pieces in the event cities
    DoubleEnhanceExp,
    GuildBattleBonus,
    TreasureHunt,
    AllBonuses,  // gold, experience and event cities at once
};

struct stEventInfo {
    GameEvent nID = GameEvent::None;
    int nHour = 0;
    int nWaitMin = 0;
    int nPer = 0;  // size of the bonus in percent
    std::string strPeriod;
};
