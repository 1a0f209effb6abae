// The gacha, the shop, the VIP levels and the six rotating shops, played by touch against the stand-in server.
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "core/Format.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "core/NLobby.h"
#include "core/ToInt.h"
#include "data/GameText.h"
#include "data/RewardTables.h"
#include "data/ShopTables.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "ui/lists/NUiScrollEvShopInfo.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/gacha/NUiGameGotcha.h"
#include "ui/screens/shop/NUiGameEventShop.h"
#include "ui/screens/shop/NUiGameShop.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

using test::InRow;
using testing::Contains;
using testing::Not;
using PopUp = ePOPUP_TYPE;

enum MessageTag { kMessageTitle = 10, kMessageText = 11, kCancel = 12, kConfirm = 15 };
enum Text { kNotEnoughPvPPoints = 721, kSoulStonesGained = 763 };

// By ShopKind; the event shop shows none.
constexpr int NMyInfo::*kShopCurrencies[] = {
    nullptr,          &NMyInfo::m_nPvPPoint, &NMyInfo::m_nHonor, &NMyInfo::m_nGolemStone, &NMyInfo::m_nSoulStoneCount,
    &NMyInfo::m_nCube};

enum GachaTag {
    kCashTab = 3,
    kGoldTab = 8,
    kItemTab = 13,
    kWingTab = 18,
    kWingMark = 21,
    kWingMarkText = 22,
    kNormalWing = 165,
    kRareWing = 181,
    kCashSingle = 37,
    kCashTime = 36,
    kCashFreeText = 43,
    kCashTen = 56,
    kGoldSingle = 74,
    kGoldTime = 73,
    kGoldTenTime = 92,
    kGoldTen = 93,
    kWeaponDraw = 109,
    kArmorDraw = 122,
    kSingleReward = 187,
    kSingleTip = 189,
};

enum ShopTag {
    kShopTab = 3,
    kShopTabStride = 3,
    kGoodsPane = 25,
    kPackagePane = 89,
    kPackageBuy = 165,
    kPackagePrice = 168,
    kHeroPackageBuy = 151,
    kHeroPackagePrice = 154,
    kPackageStrip = 90,
    kVipPackage = 92,
    kVipPackageDays = 108,
    kVipPackageBuyText = 101,
    kHeroPackage = 111,
    kNormalPackage = 155,
    kFirstPackageHero = 122,
    kFirstSlot = 29,
    kSecondSlot = 59,
    kSlotName = 11,
    kSlotBuy = 24,
    kSlotStorePrice = 29,
    kSlotTipButton = 23,
    kSlotBonusStar = 17,
    kSlotBonusText = 18,
    kSlotItemTip = 1,
    kSlotShieldTip = 19,
};
enum ShopTabIndex { kPackages = 0, kGems = 1, kGoldGoods = 2, kItems = 3, kShields = 4, kVip = 5 };

enum EventShopTag {
    kEventTab = 3,
    kRefresh = 22,
    kCurrency = 94,
    kCountdown = 97,
    kOffer = 29,
    kSecondOffer = 60,
    kOfferName = 10,
    kOfferSoldCover = 21,
    kOfferBuy = 26,
    kOfferLock = 30,
};

enum HubTag { kHubBackBar = 243, kHubVipOfferSparkle = 303, kHubVipButton = 305, kHubVipDays = 309 };

enum VipTag {
    kVipGoalCaption = 21,
    kVipGoal = 14,
    kVipProgress = 20,
    kVipPageTitle = 53,
    kVipRight = 63,
    kVipBuy = 31,
    kVipCharge = 5,
    kVipWorth = 41,
    kVipWorthWord = 42,
};

constexpr int ShopTab(int tab) {
    return kShopTab + tab * kShopTabStride;
}

constexpr int InSlot(int slot, int offset) {
    return slot + offset;
}

class Shops : public test::Scenario {
protected:
    Shops() { LogIn(); }

    static bool IsBusy() { return g_pNIndicator->GetCount() > 0; }
    static NUiGameGotcha* Gacha() { return screens::Switchboard().getUiGameGotcha(); }
    static NUiGameShop* Shop() { return screens::Switchboard().getUiGameShop(); }

    void Confirm() {
        ASSERT_TRUE(RunUntil([] {
            return IsPopUpShown(PopUp::AskGoShop) || IsPopUpShown(PopUp::AskBuyShopItem) ||
                   IsPopUpShown(PopUp::AskRefreshShop) || IsPopUpShown(PopUp::AskBuyRotatingShopItem) ||
                   IsPopUpShown(PopUp::AskBuyEventShopSlot) || IsPopUpShown(PopUp::AskBuyPackage);
        }));
        Tap(kConfirm);
    }

    void CloseMessages() {
        while (IsPopUpShown(PopUp::Message)) Tap(kConfirm);
    }
};

TEST_F(Shops, AFreeDrawCostsNothingAndATenDrawOpensTheBoard) {
    OpenFromHub(LobbyScreen::Gotcha);
    Screenshot("gacha");
    EXPECT_TRUE(IsShown(kCashFreeText));
    const int cash = g_pNMyInfo->m_nCash;

    Tap(kCashSingle);
    RunUntil([] { return !IsBusy(); });
    EXPECT_TRUE(LastRequest(Id::GotChaCash).Flag("bFree"));
    EXPECT_EQ(g_pNMyInfo->m_nCash, cash);
    EXPECT_TRUE(IsShown(kSingleReward));
    EXPECT_TRUE(IsShown(kSingleTip));
    EXPECT_FALSE(IsShown(kCashFreeText)) << "the next free draw is a day away";
    Screenshot("gacha_single");

    Tap(kCashTen);
    EXPECT_FALSE(IsShown(kSingleReward)) << "a new draw clears the last result";
    RunUntil([] { return IsPopUpShown(PopUp::GotchaResult) && !IsBusy(); });
    EXPECT_EQ(g_pNMyInfo->m_nCash, cash - 270);
    EXPECT_EQ(g_pNLobby->GetGotchaResultCount(), 10);
    Screenshot("gacha_ten");
}

// The board is a ten-draw's. A server that sends more results still pays each of them, but the board opens ten
// cells and lets the input go after the tenth instead of copying a cell for each.
TEST_F(Shops, ATenDrawOfMoreResultsPaysThemAllAndOpensTenCells) {
    enum BoardTag { kCell = 20 };
    constexpr int kDragonAxe = 1005;
    constexpr int kFirstSerial = 900001;
    constexpr int kResults = 13;
    JsonBuilder reply{{"Result", 1}, {"Cash", 100}, {"nTimeCash", 0}};
    for (int serial = kFirstSerial; serial < kFirstSerial + kResults; ++serial) {
        reply.Append("LIST",
                     {{"SID", serial}, {"nID", kDragonAxe}, {"nItemType", 4}, {"nItemCount", 1}, {"nCount", 1}});
    }
    Web().ReplaceReply(Id::GotChaCash, reply);
    OpenFromHub(LobbyScreen::Gotcha);

    Tap(kCashTen);
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(PopUp::GotchaResult) && !IsBusy(); }));
    EXPECT_EQ(g_pNLobby->GetGotchaResultCount(), kResults);
    for (int serial = kFirstSerial; serial < kFirstSerial + kResults; ++serial) {
        EXPECT_NE(g_pNMyInfo->GetItemInfoSID(serial), nullptr) << serial;
    }
    EXPECT_TRUE(IsShown(InRow(9, kCell)));
    EXPECT_EQ(test::Target(InRow(10, kCell)).Find(), nullptr);
}

// The gold cards promise a random hero's pieces in each draw, as the gem cards do, and give nothing else; ten draws
// give the pieces of several heroes, so the ten's card, which shares the one's words, speaks of each draw.
TEST_F(Shops, TenGoldDrawsGiveOnlyHeroPieces) {
    enum CardTag { kGoldOneWords = 72, kGoldOnePrice = 78, kGoldOneFree = 80, kGoldTenWords = 91, kGoldTenFree = 99 };
    OpenFromHub(LobbyScreen::Gotcha);
    Tap(kGoldTab);
    Screenshot("gacha_gold");
    EXPECT_EQ(TextOf(kGoldOneWords), "A random hero's pieces in each draw");
    EXPECT_EQ(TextOf(kGoldTenWords), TextOf(kGoldOneWords));
    // FREE is written as every other word on a button is, not in a green on the green button.
    for (const int free : {kGoldOneFree, kGoldTenFree}) {
        EXPECT_EQ(WidgetOf<NUiText>(free)->GetFontColor(), WidgetOf<NUiText>(kGoldOnePrice)->GetFontColor()) << free;
    }
    Tap(kGoldTen);
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(PopUp::GotchaResult) && !IsBusy(); }));
    ASSERT_EQ(g_pNLobby->GetGotchaResultCount(), 10);
    std::set<int> heroes;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_pNLobby->GetGotchaResult(i)->eType, eREWARD_TYPE::HeroPieces);
        heroes.insert(g_pNLobby->GetGotchaResult(i)->nID);
    }
    EXPECT_GT(heroes.size(), 1u);
}

TEST_F(Shops, ADrawWhoseChestCannotBeLoadedStillShowsItsResultAndLetsGo) {
    std::filesystem::create_directories(NHelper::GetResFilePath());
    std::ofstream(std::filesystem::path(NHelper::GetResFilePath()) / "ui_shop_get_crystal01.nani") << "no animation";
    OpenFromHub(LobbyScreen::Gotcha);

    Tap(kCashSingle);
    RunUntil([] { return !IsBusy(); });
    EXPECT_TRUE(IsShown(kSingleReward));
}

TEST_F(Shops, EachEquipmentButtonDrawsItsOwnSlotTypeAndABadOneRevealsNothing) {
    OpenFromHub(LobbyScreen::Gotcha);
    Tap(kItemTab);
    Screenshot("gacha_equipment");
    Tap(kArmorDraw);
    RunUntil([] { return !IsBusy(); });
    EXPECT_EQ(LastRequest(Id::ItemGotcha).Int("SlotType"), 4);
    EXPECT_TRUE(IsShown(kSingleReward));

    // The rare wing waits for VIP level 3.
    ASSERT_LT(g_pNMyInfo->m_nVipLevel, 3);
    Tap(kWingTab);
    Screenshot("gacha_wings");
    // The wings' mark is always up and nothing writes into its text, so it carries words of its own.
    EXPECT_TRUE(IsShown(kWingMark));
    EXPECT_TRUE(std::ranges::any_of(WidgetOf(kWingMark)->getChildren(), [](const auto& child) {
        const auto* words = dynamic_cast<const NUiPane*>(child.get());
        return words && words->getTag() != kWingMarkText && words->isVisible() && words->getContentSize().width > 0;
    }));
    TakeRequests();
    Tap(kRareWing);
    EXPECT_TRUE(IsPopUpShown(PopUp::Message));
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::GotchaWing)));
    CloseMessages();

    Tap(kItemTab);
    // A slot type from the server that no button has locks nothing and shows nothing, also one whose low byte names a
    // button.
    for (const int slotType : {-1, 3, 7, 256}) {
        Web().ReplaceReply(Id::ItemGotcha, {{"Result", 1}, {"SlotType", slotType}, {"Cash", 100}});
        Tap(kWeaponDraw);
        EXPECT_FALSE(IsBusy()) << slotType;
        EXPECT_FALSE(IsShown(kSingleReward)) << slotType;
    }
}

TEST_F(Shops, AWingDrawOfSeveralWingsShowsTheFirstOnTheScreenAndNotTheBoardOfHeroDraws) {
    constexpr int kEmberWings = 6002;
    OpenFromHub(LobbyScreen::Gotcha);
    Tap(kWingTab);
    JsonBuilder reply{{"Result", 1}, {"bVIP", false}, {"Cash", 500}};
    for (const int serial : {900001, 900002}) {
        reply.Append("LIST", {{"SID", serial}, {"nID", kEmberWings}, {"nItemType", 4}, {"nItemCount", 1}});
    }
    Web().ReplaceReply(Id::GotchaWing, reply);

    Tap(kNormalWing);
    RunUntil([] { return !IsBusy(); });
    EXPECT_FALSE(IsPopUpShown(PopUp::GotchaResult));
    EXPECT_TRUE(IsShown(kSingleReward));
}

TEST_F(Shops, TooPoorForTenDrawsLeadsToTheShopAndBackToTheGacha) {
    WithAccount([](server::Account& account) { account.cash = 100; });
    LogInAgain();
    OpenFromHub(LobbyScreen::Gotcha);

    Tap(kCashTen);
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::GotChaCash)));
    ASSERT_TRUE(IsPopUpShown(PopUp::AskGoShop));
    Tap(kConfirm);
    RunUntil([] { return CurrentScreen() == LobbyScreen::Shop; });
    EXPECT_EQ(Shop()->GetSelectMenu(), kGems);

    Back();
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Gotcha);

    // Gold is checked the same way, but a free draw is sent whatever the balance.
    Tap(kGoldTab);
    WithAccount([](server::Account& account) { account.gold = 0; });
    g_pNMyInfo->m_nMoney = 0;
    Tap(kGoldSingle);
    EXPECT_TRUE(LastRequest(Id::GotChaGold).Flag("bFree"));
    RunUntil([] { return !IsBusy(); });
    CloseMessages();
    Tap(kGoldSingle);
    EXPECT_TRUE(IsPopUpShown(PopUp::AskGoShop));
}

// The list fills its columns from top to bottom; the goods of a tab still read in rising amounts along its rows, as a
// player reads them.
TEST_F(Shops, TheGemsAndTheGoldReadInRisingAmountsAlongTheRows) {
    OpenFromHub(LobbyScreen::Shop);
    for (const int tab : {kGems, kGoldGoods}) {
        Tap(ShopTab(tab));
        std::vector<NUiPane*> names;
        for (const int slot : {kFirstSlot, kSecondSlot}) {
            for (NUiPane* name : test::ShownCopiesOf(*WidgetOf(InSlot(slot, kSlotName)))) names.push_back(name);
        }
        std::ranges::sort(names, {}, [](const NUiPane* name) {
            const engine::Vec2 middle = test::MiddleOf(*name);
            return std::pair(-std::round(middle.y), middle.x);
        });
        std::vector<std::string> read;
        std::vector<int> amounts;
        for (NUiPane* name : names) {
            read.push_back(TextOf(name));
            std::string digits;
            std::ranges::copy_if(read.back(), std::back_inserter(digits), [](char c) { return std::isdigit(c); });
            amounts.push_back(std::stoi(digits));
        }
        Screenshot(fmt::format("shop_reading_tab_{}", tab));
        EXPECT_EQ(amounts.size(), 3u) << "tab " << tab;
        EXPECT_TRUE(std::ranges::is_sorted(amounts)) << "tab " << tab << " reads " << testing::PrintToString(read);
    }
}

TEST_F(Shops, AProductIsBoughtForGemsAndAStoreProductHasNoPurchase) {
    OpenFromHub(LobbyScreen::Shop);
    RunSeconds(0.5f);
    Screenshot("shop_packages");
    EXPECT_TRUE(IsShown(kPackagePane));

    Tap(ShopTab(kGoldGoods));
    EXPECT_TRUE(IsShown(kGoodsPane));
    Screenshot("shop_gold");
    EXPECT_EQ(TextOf(InSlot(kFirstSlot, kSlotName)), "10,000 Gold");
    const int gold = g_pNMyInfo->m_nMoney;
    const int cash = g_pNMyInfo->m_nCash;
    Tap(InSlot(kFirstSlot, kSlotBuy));
    EXPECT_EQ(TextOf(kMessageText), "Buy 10,000 Gold for Gems50?") << "the currency's word, then its price";
    Confirm();
    CloseMessages();
    EXPECT_EQ(g_pNMyInfo->m_nMoney, gold + 10'000);
    EXPECT_EQ(g_pNMyInfo->m_nCash, cash - 50);

    // Gems are sold only for real money, which this game does not take.
    Tap(ShopTab(kGems));
    Screenshot("shop_gems");
    // The first purchase's ribbon pulses its star clear of its words.
    const engine::Rect words = WidgetOf<NUiText>(InSlot(kFirstSlot, kSlotBonusText))->GetTextBoundingBoxWorld();
    const engine::Rect star = WidgetOf(InSlot(kFirstSlot, kSlotBonusStar))->getWorldBoundingBox();
    EXPECT_FALSE(words.contains(star.center()));
    TakeRequests();
    TryTap(InSlot(kFirstSlot, kSlotBuy));
    EXPECT_FALSE(IsPopUpShown(PopUp::AskBuyShopItem));
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::BuyShopItem)));
    // Three products: the lower slot of the second column has none, and shows none.
    EXPECT_TRUE(IsShown(InRow(1, InSlot(kFirstSlot, kSlotBuy))));
    EXPECT_FALSE(IsShown(InRow(1, kSecondSlot)));
}

// Goods and packages priced in real money are the app store's, which this game does not reach: their buttons are
// greyed and ask nothing, the heroes' as the others', and they show no price rather than a 0 that reads as free.
TEST_F(Shops, GoodsForRealMoneyShowNoPriceAndAskNothing) {
    // Each of the seven reward groups that a package does not use is of no type, as the server writes it.
    const auto storePackage = [](int id, PackageType kind, const char* name, int storePrice) {
        JsonBuilder package{
            {"nID", id}, {"ePackType", ToInt(kind)}, {"ePriceType", 2}, {"szName", name}, {"nPriceAND", storePrice}};
        for (int group = 0; group < 7; ++group) package.Set(FormatText("eType_%d", group), ToInt(eREWARD_TYPE::None));
        return package;
    };
    JsonBuilder packages;
    packages.Append("LIST", storePackage(1, PackageType::Normal, "Gem Chest", 5500)
                                .Set({{"eType_0", ToInt(eREWARD_TYPE::Cash)}, {"nCount_0", 600}}));
    packages.Append("LIST", storePackage(2, PackageType::Hero, "Heroes", 11'000)
                                .Set({{"eType_0", ToInt(eREWARD_TYPE::HeroPieces)},
                                      {"nID_0", 11},
                                      {"nCount_0", 30},
                                      {"eType_1", ToInt(eREWARD_TYPE::HeroPieces)},
                                      {"nID_1", 12},
                                      {"nCount_1", 30}}));
    Receive(Id::GetPackageList, packages);
    OpenFromHub(LobbyScreen::Shop);
    RunSeconds(0.5f);
    Screenshot("shop_store_packages");
    TakeRequests();

    const std::pair<int, int> kStorePackages[] = {{kPackageBuy, kPackagePrice}, {kHeroPackageBuy, kHeroPackagePrice}};
    for (const auto& [button, price] : kStorePackages) {
        EXPECT_EQ(TextOf(price), "");
        TryTap(button);
        EXPECT_FALSE(IsPopUpShown(PopUp::AskBuyPackage));
        EXPECT_FALSE(IsPopUpShown(PopUp::AskGoShop));
    }
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::BuyPackage)));

    Tap(ShopTab(kGems));
    Screenshot("shop_gems_no_price");
    EXPECT_EQ(TextOf(InSlot(kFirstSlot, kSlotStorePrice)), "");
}

TEST_F(Shops, AProductPricedInACurrencyThatTheGameDoesNotKnowHasNoPurchase) {
    OpenFromHub(LobbyScreen::Shop);
    constexpr int kUnknownPriceType = 3;
    Receive(
        Id::GetShopList,
        JsonBuilder().Append(
            "LIST",
            {{"nID", 901}, {"szName", "Odd Gold"}, {"eType", 0}, {"ePriceType", kUnknownPriceType}, {"nPrice", 10}}));
    Tap(ShopTab(kGoldGoods));
    ASSERT_EQ(TextOf(InSlot(kFirstSlot, kSlotName)), "Odd Gold");
    EXPECT_FALSE(WidgetOf<NUiButton>(InSlot(kFirstSlot, kSlotBuy))->isEnabled()) << "it looks out of reach";
    TakeRequests();

    TryTap(InSlot(kFirstSlot, kSlotBuy));
    EXPECT_FALSE(IsPopUpShown(PopUp::AskBuyShopItem)) << "it is not sold for gold";
    EXPECT_FALSE(IsPopUpShown(PopUp::AskGoShop));
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::BuyShopItem)));
}

TEST_F(Shops, AnItemsTipOpensAndClosesAgain) {
    OpenFromHub(LobbyScreen::Shop);
    Tap(ShopTab(kItems));
    Tap(InSlot(kFirstSlot, kSlotTipButton));
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown(InSlot(kFirstSlot, kSlotItemTip)));
    Screenshot("shop_items");
    Tap(InSlot(kFirstSlot, kSlotTipButton));
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown(InSlot(kFirstSlot, kSlotItemTip)));

    // A shield's tip tells how long it lasts.
    Tap(ShopTab(kShields));
    Tap(InSlot(kFirstSlot, kSlotTipButton));
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown(InSlot(kFirstSlot, kSlotShieldTip)));
    Screenshot("shop_shields");
}

TEST_F(Shops, APackageForGemsIsBoughtUntilItsLimitAndAHeroPackageShowsItsHeroes) {
    OpenFromHub(LobbyScreen::Shop);
    const int cash = g_pNMyInfo->m_nCash;
    // The first normal package, the Adventurer's Pack, costs 200 gems, twice at most.
    for (int time = 0; time < 2; ++time) {
        Tap(kPackageBuy);
        Confirm();
        CloseMessages();
    }
    EXPECT_EQ(LastRequest(Id::BuyPackage).Int("nID"), 1001);
    EXPECT_EQ(g_pNMyInfo->m_nCash, cash - 400);
    EXPECT_FALSE(IsShown(kPackageBuy)) << "bought as often as it may be";
    EXPECT_TRUE(IsShown(InRow(1, kPackageBuy)));

    Drag(kPackageStrip, {-500, 0});
    Screenshot("shop_hero_package");
    Tap(kFirstPackageHero);
    EXPECT_TRUE(IsPopUpShown(PopUp::CharInfo));
}

// The card of a package's hero is named after the hero, whatever card was open before it.
TEST_F(Shops, AHeroOfAPackageIsShownUnderItsOwnNameAfterARaidPartnersCard) {
    constexpr int kCardTitle = 10;
    OpenFromHub(LobbyScreen::Shop);
    Drag(kPackageStrip, {-500, 0});
    std::vector<std::string> titles;
    for (const HeroCardKind before : {HeroCardKind::OtherPlayer, HeroCardKind::RaidRoomMember}) {
        g_pNMyInfo->m_nCharInfoPopUpType = before;
        Tap(kFirstPackageHero);
        ASSERT_TRUE(IsPopUpShown(PopUp::CharInfo));
        titles.push_back(TextOf({g_pNPopUpMgr->GetPopUp(PopUp::CharInfo), kCardTitle}));
        Back();
        RunUntilIdle();
    }
    EXPECT_EQ(titles[1], titles[0]);
}

// Each package is a copy of its template, so the server's count of packages is not taken as it comes.
TEST_F(Shops, TheStripHoldsAtMostAThousandPackages) {
    JsonBuilder packages;
    for (int id = 1; id <= 1001; ++id) {
        packages.Append("LIST", {{"nID", id}, {"ePackType", 0}, {"ePriceType", 1}, {"szName", "Pack"}, {"nPrice", 1}});
    }
    Receive(Id::GetPackageList, packages);
    OpenFromHub(LobbyScreen::Shop);
    const NUiPane* strip = WidgetOf(kPackageStrip);
    const float width = WidgetOf(kNormalPackage)->getContentSize().width;
    // The strip starts 5 in, each package overlaps the one before by 5, and 5 are left after the last.
    EXPECT_FLOAT_EQ(dynamic_cast<const NUiScrollView*>(strip)->getContainerSize().width, 10 + 1000 * (width - 5));
}

// Days that the account gains in the lobby, as from a bonus item, reach the hub's balloon.
TEST_F(Shops, VipDaysGainedInTheLobbyShowInTheHubsBalloon) {
    LogIn();
    WithAccount([](server::Account& account) { account.vipDays = 12; });
    g_Http->SendGetUserInfoReq();
    RunUntil([] { return !IsBusy(); });
    EXPECT_FALSE(IsShown(kHubVipOfferSparkle));
    Tap(kHubVipButton);
    EXPECT_EQ(TextOf(kHubVipDays), "VIP pass: 12 days left");
    Screenshot("hub_vip_days");
}

TEST_F(Shops, ARunningVipPassStandsLastAndTellsItsDays) {
    WithAccount([](server::Account& account) { account.vipDays = 12; });
    LogInAgain();
    OpenFromHub(LobbyScreen::Shop);

    const float pass = GetPosition(WidgetOf(kVipPackage)).x;
    for (const int other : {int{kNormalPackage}, InRow(1, kNormalPackage), int{kHeroPackage}}) {
        EXPECT_GT(pass, GetPosition(WidgetOf(other)).x) << other;
    }
    Drag(kPackageStrip, {-600, 0});
    EXPECT_EQ(TextOf(kVipPackageDays), "Day 12");
    EXPECT_EQ(TextOf(kVipPackageBuyText), "Active");
}

// A server's VIP level past the chart's last opens the last page, where the arrow to a next one is gone.
TEST_F(Shops, AVipLevelPastTheLastPageOpensTheLastPage) {
    g_pNMyInfo->SetVipLevel(std::numeric_limits<int>::max());
    OpenFromHub(LobbyScreen::VipLevel);
    const int last = g_pNTblVip->GetCount() - 1;
    EXPECT_EQ(TextOf(kVipPageTitle), FormatText("%d · Perks", last));
    EXPECT_FALSE(IsShown(kVipRight));
}

TEST_F(Shops, TheVipTabLeadsToTheVipLevelsAndBackToTheTabThatWasOpen) {
    OpenFromHub(LobbyScreen::Shop);
    Tap(ShopTab(kItems));
    Tap(ShopTab(kVip));
    RunUntil([] { return CurrentScreen() == LobbyScreen::VipLevel; });
    RunSeconds(0.5f);
    Screenshot("vip");
    const int level = std::max(g_pNMyInfo->m_nVipLevel, 1);
    EXPECT_EQ(TextOf(kVipPageTitle), FormatText("%d · Perks", level));
    // The goal beside the bar is the experience that the level asks in all, not what is still missing.
    const TblVip& row = *g_pNTblVip->GetRecord(g_pNMyInfo->m_nVipLevel);
    EXPECT_EQ(TextOf(kVipGoalCaption), "Next level at");
    EXPECT_EQ(TextOf(kVipGoal), NHelper::GetCommaString(row.needExp, false));
    EXPECT_EQ(TextOf(kVipProgress), FormatText("%d/%d", g_pNMyInfo->m_nVipExp, row.needExp));
    // The package's worth reads as one phrase, its figure just after the word.
    const engine::Rect word = WidgetOf(kVipWorthWord)->getWorldBoundingBox();
    const engine::Rect worth = WidgetOf<NUiText>(kVipWorth)->GetTextBoundingBoxWorld();
    EXPECT_EQ(TextOf(kVipWorth), "600");
    EXPECT_LT(worth.minX() - word.maxX(), 50);
    EXPECT_NEAR(worth.midY(), word.midY(), 3);

    // The next level's package waits for that level.
    Tap(kVipRight);
    EXPECT_EQ(TextOf(kVipPageTitle), FormatText("%d · Perks", level + 1));
    Tap(kVipBuy);
    EXPECT_TRUE(IsPopUpShown(PopUp::AskGoShop));
    Tap(kCancel);

    Back();
    RunUntil([] { return CurrentScreen() == LobbyScreen::Shop; });
    EXPECT_EQ(Shop()->GetSelectMenu(), kItems);
    EXPECT_TRUE(IsShown(kGoodsPane));

    // The charge button opens the gems, and the shop's back button leads to the VIP levels again.
    Tap(ShopTab(kVip));
    RunUntil([] { return CurrentScreen() == LobbyScreen::VipLevel; });
    Tap(kVipCharge);
    RunUntil([] { return CurrentScreen() == LobbyScreen::Shop; });
    EXPECT_EQ(Shop()->GetSelectMenu(), kGems);
    Back();
    EXPECT_EQ(CurrentScreen(), LobbyScreen::VipLevel);

    // Another screen asked for from there is not replaced by the shop.
    screens::Switchboard().m_bVipFromShop = true;
    screens::Switchboard().SetLobbyUiVisible(LobbyScreen::Gotcha);
    RunUntilIdle();
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Gotcha);
    EXPECT_FALSE(Shop()->isVisible());
}

// One finger rests on the back bar while a second leaves for the other screen; the back bar then asks for the screen
// that is still closing, and it comes back whole.
TEST_F(Shops, AScreenAskedForAgainWhileItClosesIsShown) {
    struct Case {
        LobbyScreen from;
        int away;
        LobbyScreen back;
        int shown;
        const char* screenshot;
    };
    const Case kCases[] = {
        {LobbyScreen::Shop, ShopTab(kVip), LobbyScreen::Shop, ShopTab(kPackages), "shop_back_as_it_closed"},
        {LobbyScreen::VipLevel, kVipCharge, LobbyScreen::VipLevel, kVipPageTitle, "vip_back_as_it_closed"},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(static_cast<int>(row.from));
        OpenFromHub(LobbyScreen::Shop);
        if (row.from == LobbyScreen::VipLevel) {
            Tap(ShopTab(kVip));
            RunUntil([] { return CurrentScreen() == LobbyScreen::VipLevel; });
        }

        TapAsASecondFingerTaps(kHubBackBar, row.away);
        RunSeconds(1);
        Screenshot(row.screenshot);
        EXPECT_EQ(CurrentScreen(), row.back);
        const NUiGame* screen = screens::Switchboard().GetUiGame(row.back);
        ASSERT_TRUE(screen->getParent() && screen->isVisible());
        EXPECT_TRUE(IsShown(row.shown));
        EXPECT_FALSE(screens::Switchboard().m_bVipFromShop);

        Back();
        EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
        EXPECT_FALSE(IsPopUpShown(PopUp::AskQuit));
    }
}

TEST_F(Shops, EveryRotatingShopSellsMarksSoldOutAndRefreshesForGems) {
    constexpr int kBackTitle = 246;
    OpenFromHub(LobbyScreen::EventShop);
    const test::Target backTitle(screens::Switchboard().getUiGameLobby(), kBackTitle);
    for (int kind = 0; kind < kShopKindCount; ++kind) {
        SCOPED_TRACE(kind);
        if (kind > 0) Tap(kEventTab + kind * 3);
        RunUntil([] { return !IsBusy(); });
        EXPECT_EQ(g_pNMyInfo->m_nEventShopType, static_cast<ShopKind>(kind));
        EXPECT_EQ(TextOf(backTitle), TextOf(kEventTab + kind * 3 + 2)) << "the title names the tab's shop";
        Screenshot(FormatText("event_shop_%d", kind));

        const RotatingShopTable& offers = GetRotatingShopTable(static_cast<ShopKind>(kind));
        ASSERT_GT(offers.GetCount(), 0);
        EXPECT_EQ(TextOf(InSlot(kOffer, kOfferName)), offers.GetRecordOrder(0)->name);
        if (const auto currency = kShopCurrencies[kind]) {
            EXPECT_EQ(TextOf(kCurrency), std::to_string(g_pNMyInfo->*currency));
        }

        Tap(InSlot(kOffer, kOfferBuy));
        Confirm();
        CloseMessages();
        EXPECT_TRUE(offers.GetRecordOrder(0)->bought);
        EXPECT_TRUE(IsShown(InSlot(kOffer, kOfferSoldCover)));
        EXPECT_FALSE(IsShown(InSlot(kOffer, kOfferBuy)));

        const int cash = g_pNMyInfo->m_nCash;
        Tap(kRefresh);
        Confirm();
        RunUntil([] { return !IsBusy(); });
        EXPECT_EQ(g_pNMyInfo->m_nCash, cash - 20);
        EXPECT_FALSE(offers.GetRecordOrder(0)->bought);
        EXPECT_TRUE(IsShown(InSlot(kOffer, kOfferBuy)));
        EXPECT_EQ(TextOf(InSlot(kOffer, kOfferName)), offers.GetRecordOrder(0)->name);
    }
}

// One finger on a tab or a draw, a second on the way back: the screen goes while the list fades over to the other
// shop, or while the draw's chest opens.
TEST_F(Shops, WhatATouchStartsAsTheScreenGoesLetsTheTouchesGo) {
    struct Case {
        LobbyScreen screen;
        int button;
        // Shown in full after the same touch, once the screen is back.
        int shown;
    };
    constexpr Case kCases[] = {
        {LobbyScreen::EventShop, kEventTab + static_cast<int>(ShopKind::SoulStone) * 3, InSlot(kOffer, kOfferName)},
        {LobbyScreen::Gotcha, kCashSingle, kSingleReward},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(static_cast<int>(row.screen));
        OpenFromHub(row.screen);
        TapAsASecondFingerTaps(row.button, kHubBackBar);
        RunSeconds(1);
        EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
        EXPECT_FALSE(IsBusy());
        EXPECT_TRUE(IsInputEnabled());

        OpenFromHub(row.screen);
        Tap(row.button);
        RunUntil([] { return !IsBusy(); });
        RunSeconds(1);
        ASSERT_TRUE(IsShown(row.shown));
        for (const engine::Node* node = WidgetOf(row.shown); node != screens::Switchboard().GetUiGame(row.screen);
             node = node->getParent()) {
            EXPECT_EQ(node->getOpacity(), engine::kOpaque) << "tag " << node->getTag();
        }
        Back();
    }
}

// A draw sent as a second finger leaves the gacha, whose transfer is lost: the question to send it again stays over the
// hub, and the chest of its answer opens off the stage, where it stands still until the screen is back.
TEST_F(Shops, ADrawAnsweredAfterTheGachaWentLetsTheTouchesGoAndOpensOnReturn) {
    OpenFromHub(LobbyScreen::Gotcha);
    Web().Drop(Id::GotChaCash);
    ASSERT_TRUE(AnswerOverTheHubAsTheScreenGoes(kCashSingle, kHubBackBar, PopUp::ResendRequest, kConfirm, 2));
    EXPECT_TRUE(TouchesAreFree());

    OpenFromHub(LobbyScreen::Gotcha);
    RunUntil([] { return !IsBusy(); });
    RunSeconds(1);
    EXPECT_TRUE(IsShown(kSingleReward));
}

TEST_F(Shops, AnOfferBeyondTheShopsOwnCurrencySaysSoAndSendsNothing) {
    OpenFromHub(LobbyScreen::EventShop);
    Tap(kEventTab + static_cast<int>(ShopKind::PvP) * 3);
    RunUntil([] { return !IsBusy(); });
    const TblEventShop* offer = GetRotatingShopTable(ShopKind::PvP).GetRecordOrder(0);
    ASSERT_NE(offer, nullptr);
    g_pNMyInfo->m_nPvPPoint = offer->price - 1;
    TakeRequests();

    Tap(InSlot(kOffer, kOfferBuy));
    ASSERT_TRUE(IsPopUpShown(PopUp::Message));
    EXPECT_EQ(TextOf(kMessageText), GameText(kNotEnoughPvPPoints));
    EXPECT_FALSE(IsShown(kMessageTitle)) << "a plain message has no heading";
    Tap(kConfirm);
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::BuyPvPShopItem)));
}

TEST_F(Shops, ALockedSlotOfTheEventShopOpensForGems) {
    OpenFromHub(LobbyScreen::EventShop);
    // The event shop's seventh and eighth offers stand in the fourth column, behind locks.
    const int lock = InRow(3, InSlot(kOffer, kOfferLock));
    Drag(InRow(1, InSlot(kOffer, kOfferName)), {-600, 0});
    ASSERT_TRUE(IsShown(lock));
    EXPECT_EQ(TextOf(InRow(3, InSlot(kOffer, kOfferName))), "Locked");
    const int cash = g_pNMyInfo->m_nCash;

    Tap(InRow(3, InSlot(kOffer, kOfferBuy)));
    Confirm();
    RunUntil([] { return !IsBusy(); });
    EXPECT_EQ(g_pNMyInfo->m_nCash, cash - 50);
    EXPECT_FALSE(IsShown(lock));
    EXPECT_NE(TextOf(InRow(3, InSlot(kOffer, kOfferName))), "Locked");

    // Should the slot be locked again, its lock shows closed and not as it was left, faded out by its opening.
    constexpr int kSeventhOffer = 7;
    g_pNMyInfo->GetEventShopSlotInfo(kSeventhOffer)->bOpen = false;
    screens::Switchboard().getUiGameEventShop()->RefreshInfo();
    RunSeconds(0.2f);
    ASSERT_TRUE(IsShown(lock));
    const engine::Node::Children& lockParts = WidgetOf(lock)->getChildren();
    ASSERT_FALSE(lockParts.empty());
    EXPECT_TRUE(std::ranges::all_of(lockParts, [](const auto& part) { return part->getOpacity() == 255; }));
}

// A slot asked for as a second finger leaves the shop: the question stays over the hub, and so, when its transfer is
// lost, does the offer to send it again. The slot opens off the stage, without the lock's animation, and the shop
// shows it open when it is back.
TEST_F(Shops, ASlotBoughtAfterTheEventShopWentLetsTheTouchesGoAndShowsOpenOnReturn) {
    struct Case {
        int offer;
        bool lost;
    };
    // The seventh and eighth offers, both behind locks.
    constexpr Case kCases[] = {{kOffer, false}, {kSecondOffer, true}};
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.lost ? "lost and sent again" : "delivered");
        OpenFromHub(LobbyScreen::EventShop);
        const int lock = InRow(3, InSlot(row.offer, kOfferLock));
        Drag(InRow(1, InSlot(kOffer, kOfferName)), {-600, 0});
        ASSERT_TRUE(IsShown(lock));
        const int cash = g_pNMyInfo->m_nCash;
        if (row.lost) Web().Drop(Id::BuyEventShopSlot);
        ASSERT_TRUE(AnswerOverTheHubAsTheScreenGoes(InRow(3, InSlot(row.offer, kOfferBuy)), kHubBackBar,
                                                    PopUp::AskBuyEventShopSlot, kConfirm, 2));
        if (row.lost) {
            ASSERT_TRUE(IsPopUpShown(PopUp::ResendRequest));
            Tap(kConfirm);
            RunSeconds(2);
        }
        EXPECT_TRUE(TouchesAreFree());
        EXPECT_EQ(g_pNMyInfo->m_nCash, cash - 50);

        OpenFromHub(LobbyScreen::EventShop);
        Drag(InRow(1, InSlot(kOffer, kOfferName)), {-600, 0});
        EXPECT_FALSE(IsShown(lock));
        EXPECT_NE(TextOf(InRow(3, InSlot(row.offer, kOfferName))), "Locked");
        Back();
    }
}

TEST_F(Shops, AnOddNumberOfOffersLeavesTheLastLowerSlotEmpty) {
    OpenFromHub(LobbyScreen::EventShop);
    const std::vector<int> offerIds{1, 2, 3};
    Web().ReplaceReply(Id::UpdateEventShopList,
                       JsonBuilder{{"Result", 1}, {"ShopEndSec", 3600}, {"RefreshPrice", 20}, {"Cash", 5000}}.SetList(
                           "LIST", offerIds, [](int id) {
                               return JsonBuilder{
                                   {"i", id},     {"szName", "Odd Potion"}, {"nItemType", 4}, {"nItemID", 5001},
                                   {"nCount", 1}, {"nBuyType", 0},          {"nPrice", 10},   {"bBuy", 0}};
                           }));
    Tap(kRefresh);
    Confirm();
    RunUntil([] { return !IsBusy(); });

    EXPECT_TRUE(IsShown(InRow(1, kOffer)));
    EXPECT_FALSE(IsShown(InRow(1, kSecondOffer))) << "it would still sell what it showed before";
    EXPECT_FALSE(IsShown(InRow(2, kOffer)));
}

TEST_F(Shops, TheCountdownAsksForNewGoodsOnlyWhileTheirShopShows) {
    OpenFromHub(LobbyScreen::EventShop);
    EXPECT_THAT(TextOf(kCountdown), testing::HasSubstr("Resets in"));
    TakeRequests();

    g_pNMyInfo->m_fEventShopRemainSec[ShopKind::PvP] = 0.5f;
    g_pNMyInfo->m_fEventShopRemainSec[ShopKind::Event] = 0.5f;
    RunSeconds(1);
    const std::vector<Id> requests = TakeRequests();
    EXPECT_THAT(requests, Contains(Id::GetEventShopList));
    EXPECT_THAT(requests, Not(Contains(Id::GetPvPShopList))) << "that shop does not show";

    Back();
    ASSERT_EQ(CurrentScreen(), LobbyScreen::Hub);
    g_pNMyInfo->m_fEventShopRemainSec[ShopKind::Event] = 0.5f;
    RunSeconds(1);
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::GetEventShopList)));
}

// A server's "never" is the most seconds that an int holds; it shows as some 68 years.
TEST_F(Shops, DrawsAndGoodsThatTheServerNeverFreesShowALongWait) {
    const auto longWait = testing::AllOf(testing::HasSubstr("24855d"), Not(testing::HasSubstr("-")));
    Web().ReplaceReply(Id::GetGotChaInfo, {{"nTimeGold", INT_MAX}, {"nTimeCash", INT_MAX}, {"nTimeGold10", INT_MAX}});
    OpenFromHub(LobbyScreen::Gotcha);
    Screenshot("gacha_never_free");
    EXPECT_THAT(TextOf(kCashTime), longWait);
    Tap(kGoldTab);
    EXPECT_THAT(TextOf(kGoldTime), longWait);
    EXPECT_THAT(TextOf(kGoldTenTime), longWait);

    // Soul stones from a draw, against a count that the server had left below 0.
    g_pNMyInfo->m_nSoulStoneCount = -1;
    Web().ReplaceReply(Id::GotChaCash, JsonBuilder{{"Result", 1}, {"Cash", 5000}, {"nTimeCash", INT_MAX}}.Append(
                                           "LIST", {{"nItemType", eREWARD_TYPE::HeroPieces},
                                                    {"nID", 12},
                                                    {"nPiece", 3},
                                                    {"nItemCount", 3},
                                                    {"SoulStone", INT_MAX}}));
    Tap(kCashTab);
    Tap(kCashSingle);
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(PopUp::Message); }));
    EXPECT_EQ(TextOf(kMessageText), GameText(kSoulStonesGained, INT_MAX));
    CloseMessages();
    Back();

    OpenFromHub(LobbyScreen::EventShop);
    Web().ReplaceReply(Id::UpdateEventShopList,
                       JsonBuilder{{"Result", 1}, {"ShopEndSec", INT_MAX}, {"RefreshPrice", 20}, {"Cash", 5000}}.Append(
                           "LIST", {{"i", 1},
                                    {"szName", "Potion"},
                                    {"nItemType", 4},
                                    {"nItemID", 5001},
                                    {"nCount", 1},
                                    {"nBuyType", 0},
                                    {"nPrice", 10},
                                    {"bBuy", 0}}));
    Tap(kRefresh);
    Confirm();
    RunUntil([] { return !IsBusy(); });
    Screenshot("event_shop_never_refreshed");
    EXPECT_THAT(TextOf(kCountdown), longWait);
}

}  // namespace
