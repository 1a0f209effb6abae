// The rotating shops, the free gacha draws and the packages.
#pragma once

#include <array>
#include <string>

#include "core/Countdown.h"
#include "core/enums/eREWARD_TYPE.h"

// The shops of the event-shop screen, whose goods change when their countdown ends.
enum class ShopKind { Event, PvP, Guild, Colloseum, SoulStone, Raid };
inline constexpr int kShopKindCount = 6;

// The gacha draws that are free once in a while.
enum class FreeGacha { GoldSingle, CashSingle, GoldTen };
inline constexpr int kFreeGachaCount = 3;

struct stEventShopSlotInfo {
    int nID = 0;
    int nPrice = 0;  // cash, to open the slot
    bool bOpen = false;
};

enum class PackageBonus { Gold, Exp };

// A bought bonus on battle rewards, while it lasts.
struct stPackgeInfo {
    int nID = 0;
    PackageBonus eType = PackageBonus::Gold;
    int nValue = 0;  // percent
    CountdownSeconds fEndSec = 0;
};

struct stDayPackageReward {
    eREWARD_TYPE eType{};
    int nID = 0;
    int nCount = 0;
    int nGrade = 0;
};

// The package on offer today.
struct stDayPackageInfo {
    int nIndex = 0;
    int nID = 0;
    std::array<stDayPackageReward, 2> Reward{};
    int nWeek = 0;  // the weekday
    int nPriceType = 0;
    int nStorePrice = 0;  // shown by the payment builds; never below 0
    std::string strName;
    std::string strProductID;
    std::string strPriceText;  // as the store formats it; empty until known
    int nPrice = 0;
};
