// The lobby screens of what the account is offered and given day by day: the shop's packages of each kind, the hell
// gate's floors of each state in both difficulties, the VIP levels page by page and the attendance calendar. Their
// lists are the server's, filled here as its replies would fill them; what they show of each list comes from the
// charts (heroes, items, bonuses, VIP levels and the texts), so that a chart at its edges meets all four.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/NIndicator.h"
#include "data/ChartCatalogue.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/ModeTables.h"
#include "data/RewardTables.h"
#include "data/ShopTables.h"
#include "data/TextTables.h"
#include "data/chart/ChartTable.h"
#include "engine/scene/Director.h"
#include "state/NMyInfo.h"
#include "tests/fuzz/Game.h"
#include "tests/fuzz/Rows.h"
#include "ui/screens/attendance/NUiGameAttendance.h"
#include "ui/screens/hellgate/NUiGameHellGate.h"
#include "ui/screens/shop/NUiGameShop.h"
#include "ui/screens/vip/NUiGameVipLevel.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace fuzz {
namespace {

using enum eREWARD_TYPE;

// The pages of the VIP screen that are turned each way, and the floors of a difficulty.
constexpr int kPagesAtMost = 3;
constexpr int kFloors = 6;
// The floor after the last one cleared: floors below it are cleared, above it locked.
constexpr int kBattleFloor = 3;
constexpr int kAttendanceDays = 9;
constexpr int kDaysCollected = 3;
// The stamp of the newest day starts after two seconds and plays for less than two more: a slow device's frames.
constexpr int kStampFrames = 20;
constexpr float kSlowFrame = 0.25f;
// Package ids of the strip; the VIP levels' own packages take the ids their rows name.
constexpr int kFirstPackageId = 900000;
constexpr int kVipExp = 1500;

// What the charts hold at the moment, as the server's lists would name it.
struct ChartIds {
    int equipment = 1;
    int consumable = 1;
    int bonus = 1;
    std::array<int, 2> heroes{1, 2};
};

ChartIds IdsOfTheCharts() {
    ChartIds ids;
    bool equipment = false, consumable = false, bonus = false;
    for (const TblItem& item : *g_pNTblItem) {
        if (!equipment && item.kind != ItemKind::Consumable) ids.equipment = item.itemId, equipment = true;
        if (!consumable && item.kind == ItemKind::Consumable) ids.consumable = item.itemId, consumable = true;
        if (!bonus && item.Is(ConsumableKind::Bonus)) ids.bonus = item.itemId, bonus = true;
    }
    int hero = 0;
    for (const TblHero& row : *g_pNTblHero) {
        if (hero == std::ssize(ids.heroes)) break;
        ids.heroes[hero++] = row.heroId;
    }
    return ids;
}

TblPackage Package(int id, PackageType kind, PriceType price, int limit, const ChartIds& ids) {
    TblPackage row;
    row.packageId = id;
    row.packageType = kind;
    row.priceType = price;
    row.purchaseLimit = limit;
    row.name = "Package " + std::to_string(id);
    row.aniIndex = id % 3;
    row.price = 300;
    row.storePrice = 499;
    row.storeProductId = "package." + std::to_string(id);
    if (kind == PackageType::Hero) {
        row.contents[0] = {HeroPieces, ids.heroes[0], 30, 0};
        row.contents[1] = {HeroPieces, ids.heroes[1], 20, 0};
    } else {
        row.contents[0] = {Gold, 0, 5000, 0};
        row.contents[1] = {Item, ids.equipment, 1, 0};
        row.contents[2] = {Item, ids.bonus, 1, 0};
        row.contents[3] = {HeroPieces, ids.heroes[0], 10, 0};
        row.contents[4] = {Cash, 0, 50, 0};
    }
    for (std::size_t rest = kind == PackageType::Hero ? 2 : 5; rest < row.contents.size(); ++rest)
        row.contents[rest].type = None;
    return row;
}

// The package list: one package of each kind and price, one with a limit not yet reached, and the package of each
// VIP level that the VIP screen can show.
void FillPackages(const ChartIds& ids) {
    NTblPackage& table = *g_pNTblPackage;
    table.Clear();
    int id = kFirstPackageId;
    table.AddTable(Package(id++, PackageType::Normal, PriceType::Cash, 0, ids));
    table.AddTable(Package(id++, PackageType::Normal, PriceType::Store, 1, ids));
    table.AddTable(Package(id++, PackageType::Hero, PriceType::Cash, 2, ids));
    table.AddTable(Package(id++, PackageType::Hero, PriceType::Store, 0, ids));
    table.AddTable(Package(id++, PackageType::Vip, PriceType::Store, 0, ids));
    for (int page = 0; page < std::min(g_pNTblVip->GetCount(), 2 * kPagesAtMost + 2); ++page) {
        const TblVip* level = g_pNTblVip->GetRecordOrder(page);
        if (level) table.AddTable(Package(level->packageId, PackageType::Normal, PriceType::Cash, 0, ids));
    }
    table.SetLoaded();
}

TblHellGate Floor(int floor, const ChartIds& ids) {
    constexpr eREWARD_TYPE kRewards[] = {Gold, Item, HeroPieces, Hero, Item, Cash};
    TblHellGate row;
    row.floorId = floor;
    row.name = "Floor " + std::to_string(floor);
    row.heartCost = 5 + floor;
    row.heroCount = 1 + floor % 5;
    row.rewardType = kRewards[(floor - 1) % std::size(kRewards)];
    row.rewardId = row.rewardType == Item   ? (floor % 2 ? ids.consumable : ids.equipment)
                   : row.rewardType == Gold ? 0
                   : row.rewardType == Cash ? 0
                                            : ids.heroes[floor % 2];
    row.rewardCount = 10 * floor;
    row.mapId = 1 + floor % 3;
    return row;
}

void FillFloors(const ChartIds& ids) {
    for (NTblChart<TblHellGate>* table : {static_cast<NTblChart<TblHellGate>*>(g_pNTblHellGate),
                                          static_cast<NTblChart<TblHellGate>*>(g_pNTblHellGateHell)}) {
        table->Clear();
        for (int floor = 1; floor <= kFloors; ++floor) table->AddTable(Floor(floor, ids));
        table->SetLoaded();
    }
    NMyInfo& me = *g_pNMyInfo;
    me.SetHellGateBattleFloorID(kBattleFloor, HellGateLevel::Normal);
    me.SetHellGateBattleFloorID(kBattleFloor, HellGateLevel::Hell);
    me.m_nHellGateLevel = HellGateLevel::Normal;
    me.m_fHellGateTime = 3600;
}

void FillAttendance(const ChartIds& ids) {
    constexpr eREWARD_TYPE kRewards[] = {Gold, Item, Item, HeroPieces, Hero, Cash, Stamina};
    NMyInfo& me = *g_pNMyInfo;
    me.ClearAttendanceInfo();
    for (int day = 1; day <= kAttendanceDays; ++day) {
        const eREWARD_TYPE type = kRewards[(day - 1) % std::size(kRewards)];
        const int id = type == Item                         ? (day == 2 ? ids.equipment : ids.consumable)
                       : type == HeroPieces || type == Hero ? ids.heroes[day % 2]
                                                            : 0;
        me.AddAttendanceInfo({day, type, 100 * day, id});
    }
    me.m_nLoginCount = kDaysCollected;
    me.m_bFirstLogin = true;
    me.m_nAttendanceType = 0;
}

}  // namespace

void ShowOfferScreens(unsigned screens, const ScreenLook& look) {
    const auto seen = [&](const char* what) {
        if (look) look(what);
    };
    const ChartIds ids = IdsOfTheCharts();
    FillPackages(ids);
    FillFloors(ids);
    FillAttendance(ids);
    NMyInfo& me = *g_pNMyInfo;

    // Without a VIP pass and then with one running, which moves it to the end of the strip.
    for (const int vipDays : {0, 12}) {
        if (!(screens & kPackages)) break;
        me.m_nVipDay = vipDays;
        ShowScreen<NUiGameShop>([&](NUiGameShop& shop) {
            shop.SetSelectMenu(0);
            RunFrames(1);
            seen(vipDays ? "the packages with a VIP pass running" : "the packages");
        });
    }
    me.m_nVipDay = 0;

    if (screens & kHellGate)
        ShowScreen<NUiGameHellGate>([&](NUiGameHellGate& tower) {
            for (const int difficulty : {0, 1}) {
                tower.SetSelectLeftMenu(difficulty);
                for (int floor = 1; floor <= kFloors; ++floor) {
                    me.SetSelectHellGateID(floor);
                    tower.UpdateHellGateInfo();
                    RunFrames(1);
                    seen(difficulty ? "a floor of the hell gate in hell" : "a floor of the hell gate");
                }
            }
            tower.SetSelectRightMenu(1);
            RunFrames(1);
            seen("the hell gate's rules");
        });
    me.m_nHellGateLevel = HellGateLevel::Normal;

    // From the first level, whose row is shown as the player's own, and from the top, paging both ways.
    const int levels = g_pNTblVip->GetCount();
    for (const int order : {0, levels - 1}) {
        if (!(screens & kVipLevels)) break;
        const TblVip* level = g_pNTblVip->GetRecordOrder(std::max(order, 0));
        // As the log-in reply gives them: the level and the whole experience that the server counts.
        me.InitVipLevel(level ? level->vipLevel : 0, kVipExp);
        ShowScreen<NUiGameVipLevel>([&](NUiGameVipLevel& vip) {
            seen("the VIP screen");
            for (int page = 0; page < kPagesAtMost; ++page) {
                vip.SetSelectLevel(me.m_nVipLevel + page + 1);
                RunFrames(1);
                seen("a higher VIP level");
            }
            for (int page = 0; page < kPagesAtMost; ++page) {
                vip.SetSelectLevel(me.m_nVipLevel - page - 1);
                RunFrames(1);
                seen("a lower VIP level");
            }
        });
    }
    me.m_nVipLevel = 0;
    me.m_nVipExp = 0;

    if (screens & kAttendance)
        ShowScreen<NUiGameAttendance>([&](NUiGameAttendance&) {
            seen("the attendance calendar");
            for (int frame = 0; frame < kStampFrames; ++frame) engine::Director::instance().runFrame(kSlowFrame);
            seen(kStampedCalendar);
        });
    g_pNPopUpMgr->Clear();
}

unsigned OfferScreensOf(const ChartTable& table) {
    constexpr unsigned kAll = kPackages | kHellGate | kVipLevels | kAttendance;
    const std::pair<const ChartTable*, unsigned> read[] = {
        {g_pNTblItem, kAll},      {g_pNTblItemName, kAll},     {g_pNTblHero, kAll},
        {g_pNTblHeroName, kAll},  {g_pNTblString, kAll},       {g_pNTblBonus, kPackages | kVipLevels},
        {g_pNTblVip, kVipLevels}, {g_pNTblVipName, kVipLevels}};
    for (const auto& [chart, screens] : read) {
        if (chart == &table) return screens;
    }
    return 0;
}

// As the charts' seeds, behind the byte that picks the table among all the charts.
std::vector<Bytes> OfferChartSeeds() {
    std::vector<Bytes> seeds;
    const std::vector<ChartFile> charts = AllCharts();
    for (const Bytes& seed : ChartSeeds()) {
        if (!seed.empty() && OfferScreensOf(*charts[seed[0] % charts.size()].table)) seeds.push_back(seed);
    }
    return seeds;
}

void RunOfferScreens(Input input) {
    static const std::vector<ChartFile> charts = AllCharts();
    if (input.empty()) return;
    ChartTable& table = *charts[input[0] % charts.size()].table;
    table.LoadTbl(PutFile("fuzz.tbl", input.subspan(1)));
    ShowOfferScreens(OfferScreensOf(table), {});
}

}  // namespace fuzz
