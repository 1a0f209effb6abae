// The tour: every lobby screen and every dialog, opened, left and opened again at three screen shapes, with a picture
// of each. The plain tour and the tour at the edges, where the server answers with numbers at their limits, share it.
//
// A dialog is opened as a player opens it, by touch, and the answers of the server that it needs are arranged first.
// Only a dialog that no touch leads to is put up directly, with the words that the game gives it.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest-spi.h>

#include <iostream>
#include <regex>
#include <set>
#include <span>

#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "core/scenes/NTitleScene.h"
#include "data/GameText.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/ModeTables.h"
#include "data/ShopTables.h"
#include "data/SkillTables.h"
#include "net/web/NHttpConnector.h"
#include "platform/social/NFacebook.h"
#include "sandbox/server/model/Account.h"
#include "sandbox/server/model/Goods.h"
#include "sandbox/server/model/Mailbox.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "tests/support/ShownNumbers.h"
#include "ui/lists/NUiScrollInvadeLog.h"
#include "ui/lists/items/NUiScrollItemInfo.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/pvp/NUiGamePopUpColloseumExit.h"
#include "ui/popups/raid/NUiGamePopUpRaidResult.h"
#include "ui/popups/world/NUiGamePopUpInvadeLog.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/screens/single/NUiGameSingleMode.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/PopUpTraits.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

using Screen = eLOBBY_UI_TYPE;
using PopUp = ePOPUP_TYPE;
using test::InRow;

enum HubTag {
    kBackBar = 243,
    kArenaBuilding = 79,
    kFlagButton = 229,
    kAvatarButton = 233,
    kStaminaButton = 249,
    kChatButton = 280,
    kOptionButton = 286,
    kVipPassButton = 305,
    kEventLoginButton = 310,
    kEventsButton = 208,
};
// The generic message and question.
enum QuestionTag { kQuestionNo = 12, kQuestionYes = 15 };
enum OptionTag {
    kInfoTab = 6,
    kOtherTab = 9,
    kFacebookLink = 133,
    kFacebookLoad = 137,
    kSocialLogOut = 159,
    kCreditsButton = 183,
    kCouponButton = 186,
    kSecondServer = 233,
    kFirstLanguage = 250,
};
enum BuyStaminaTag { kBuyStamina = 23 };
enum CouponTag { kCouponDone = 11, kCouponField = 14 };
enum CraftTag { kCraft = 14 };
enum InventoryTag {
    kHeroTab = 4,
    kItemsTab = 14,
    kWeaponSlot = 30,
    kEvolveButton = 80,
    kWhereToFind = 91,
    kHeroEnhanceButton = 94,
    kStatsButton = 181,
    kUnequipButton = 187,
    kHeroSortButton = 278,
    kFirstItemTab = 334,
    kItemSortButton = 352,
    kSelectSell = 478,
    kApply = 489,
    kEnhance = 573,
    kBuySlots = 602,
};
enum HeroEnhanceTag { kHeroEnhanceGold = 53 };
enum ShopTag { kFirstShopTab = 3, kShopTabStride = 3, kFirstGoodsBuy = 29 + 24, kPackageBuy = 165 };
constexpr int kGoldGoodsTab = 2;
enum VipTag { kVipBuy = 31, kVipNextLevel = 63 };
enum EventShopTag { kEventShopRefresh = 22, kFirstOfferBuy = 29 + 26 };
// The event shop's fourth column stands behind locks.
constexpr int kLockedColumn = 3;
// Event, arena, guild, colosseum, soul stone and raid.
constexpr int kRotatingShopKinds = 6;
enum GachaTag { kTenGemDraws = 56 };
enum TreasureTag { kTreasureDraw = 49 };
enum MailTag { kMailRefresh = 3, kMailReceive = 38 };
enum FriendTag {
    kRequestsTab = 8,
    kFriendInfo = 94,
    kFriendDelete = 97,
    kRefuseRequest = 155,
    kAcceptRequest = 159,
    kAskRecommended = 176,
};
enum GuildTag {
    kFirstGuildTab = 3,
    kGuildTabStride = 3,
    kCreateGuild = 15,
    kLeaveGuild = 173,
    kGuildHelp = 187,
    kManagedMemberCard = 215,
    kChangeIcon = 225,
    kDisband = 249,
    kRequestsList = 257,
    kMembersList = 261,
    kRankedGuildInfo = 344,
    kJoinSearch = 35,
    kJoinName = 41,
    kFoundGuildInfo = 75,
    kFoundGuildJoin = 78,
    kAppliedGuildInfo = 98,
    kCancelApplication = 101,
    kAllStamina = 123,
    kMemberStamina = 143,
    kSaveNotice = 245,
    kNotice = 248,
    kAutoJoin = 253,
    kRefreshRequests = 265,
    kGuildSearch = 329,
    kGuildSearchName = 326,
};
enum GuildInfoTag { kGuildInfoJoin = 43 };
constexpr int kOwnGuildTab = 0;
constexpr int kGuildRankingTab = 1;
constexpr int kGuildManagementTab = 3;
// The join page's search, and in a guild the page of searching and of the guilds applied to.
constexpr int kGuildSearchTab = 2;
// The residents' guilds: one that takes in at once, and one whose master decides.
constexpr const char* kOpenGuild = "Lanterns";
constexpr const char* kClosedGuild = "Ironpact";
enum CreateGuildTag { kGuildName = 22, kFoundGuild = 36 };
enum CardTag { kCardFirstButton = 152, kCardSecondButton = 155 };
// Enough for the veteran's next VIP level once the present in the mail has been received.
enum MapTag {
    kMapView = 2,
    kMapDefenders = 27,
    kMapLog = 33,
    kMapSearch = 38,
    kMapShield = 44,
    kCitySweep = 149,
    kSweepOnce = 167,
};
enum ReadyTag {
    kReadySort = 24,
    kReadyPotions = 27,
    kGoBattle = 106,
    kFirstPartySlot = 114,
    kAutoRepeat = 181,
    kResetPlays = 187
};
enum LadderTag {
    kOpponentsTab = 120,
    kDefenceTab = 123,
    kLadderRefresh = 393,
    kDefenceButton = 398,
};
// The day PvP's first opponent is seen on the second card.
constexpr int kOpponentStep = 48;
enum WeekBattleTag { kWeekColumnBattle = 87 };
enum GuildBattleTag { kMercenariesTab = 79, kRegisterMercenary = 124, kGuildFight = 132 };
enum SingleTag { kChapterMission = 191, kStageStep = 15, kStageButton = 32, kChapterRules = 195 };
// The player's chapter is laid out on the second page, and the stage to play next is its third.
constexpr int kShownChapterPage = 10'000;
constexpr int kNextStage = 2;
enum CaveTag { kCaveRow = 30, kCavePrice = 35, kCaveCancel = 55, kCaveExplore = 110 };
enum EquipmentDrawTag { kEquipmentTab = 13, kWeaponDraw = 109, kNormalWing = 165 };
enum CreditsTag { kCreditRoll = 4, kGiftButton = 7 };
enum EventLoginTag { kClaimDay = 27, kEventDayStride = 18 };
constexpr int kEventDays = 7;
enum DayOfferTag { kCloseOffer = 8, kNotToday = 30 };
enum CityTag { kTaxAllButton = 21, kGrowButton = 87 };
enum SkillTag { kSkillsTab = 9, kAttributesTab = 615, kFirstAttributeLevelUp = 703, kAttributeRowStep = 22 };
enum HellGateTag { kHellDifficulty = 7, kHellReady = 47 };
enum ChapterMissionTag { kPreviousChapter = 200, kMissionClaim = 33, kMissionRowStep = 10'000 };
enum WornItemTag { kWornEnhance = 190 };
enum RaidTag { kFindRoom = 64, kMakeRoom = 67 };
enum City { kTaxedCity = 1 };
enum BattleTag { kPause = 155, kResume = 330, kGiveUp = 333 };
enum ResultTag { kToWorldMap = 125, kToLobby = 129 };
enum WingTag { kWingsTab = 18, kRareWing = 181 };
enum ColosseumTag { kBattleLog = 90 };
enum ArenaTag { kFirstFight = 173, kAttackConfirm = 110 };
// Words of the dialogs that the tour puts up directly.
enum Text { kLinkLost = 245, kAskRevive = 355, kCannotRevive = 356, kAskExpelFromRaid = 1917, kKickedFromRoom = 1918 };
enum TitleString { kLeaveTitle = 2, kLeaveQuestion = 3 };
constexpr int kSecondsToRevive = 10;
constexpr int kSecondsToLeaveColosseum = 5;
// Enough for the veteran's next VIP level once the present in the mail has been received.
constexpr int kVipExpOfANextLevel = 2'500;
enum Item { kWornSword = 1010, kRoyalSword = 1014, kDragonSword = 1015 };
constexpr int kItemTabStride = 3;
constexpr int kWeaponItemTab = 0;
constexpr int kPotionItemTab = 5;
constexpr int kAldric = 1;

struct Resolution {
    const char* name;
    engine::Size size;
    // The server answers at the edges (Edges.h).
    bool atTheEdges = false;
};

struct ScreenRow {
    Screen screen;
    const char* name;
};

constexpr ScreenRow kScreens[] = {
    {Screen::WorldMap, "world_map"},
    {Screen::Inven, "inventory"},
    {Screen::Arena, "arena"},
    {Screen::HellGate, "hell_gate"},
    {Screen::EventShop, "event_shop"},
    {Screen::Mission, "missions"},
    {Screen::Cave, "cave"},
    {Screen::Shop, "shop"},
    {Screen::Mail, "mail"},
    {Screen::Colloseum, "colosseum"},
    {Screen::Attendance, "attendance"},
    {Screen::Gotcha, "gacha"},
    {Screen::Friend, "friends"},
    {Screen::Guild, "guild"},
    {Screen::GuildBattle, "guild_battle"},
    {Screen::SingleMode, "single_mode"},
    {Screen::VipLevel, "vip_level"},
    {Screen::Book, "codex"},
    {Screen::Raid, "boss_raid"},
    {Screen::WeekBattle, "week_battle"},
    {Screen::TreasureHunt, "treasure_hunt"},
    {Screen::DayPvP, "day_pvp"},
};

class Tour;

// A test of the tour at the edges that a known fault of the game still ends, with the words of the sanitizer's report
// on it. The test is expected to die of that fault only until its mend lands: then the expectation fails, and the row
// leaves this table.
struct KnownFault {
    // The test's name with its shape, as "TheWorldMapsDialogs/Phone".
    const char* test;
    const char* report;
};

constexpr KnownFault kKnownFaultsAtTheEdges[] = {
    {"", ""},
};

// Steps of the tour at the edges that no try reaches at that shape, and why. A row whose step is reached fails.
struct Unreached {
    // The test's name with its shape, as "TheWorldMapsDialogs/Phone".
    const char* test;
    const char* step;
    const char* why;
};

constexpr Unreached kMayGoUnreachedAtTheEdges[] = {
    {"", "", ""},
};

// Tries of a step at the edges, each from a log-in whose answers start the rotation elsewhere, with fewer fields at
// their limits by this much each time. The first try puts them all there, and each field meets every value in it; the
// step after one that needed another try hears them all there again.
constexpr int kTriesAtTheEdges = 4;
constexpr int kThinnedBy = 3;

// How a dialog is left.
enum class Exit {
    BackKey,
    // Opened again, the question is answered yes as a player confirms it, and the request behind it goes out.
    Yes,
    // The back key only asks whether to quit; the dialog's button goes on.
    Button,
    // Every button quits the game, or acts on a link or a battle that the tour does not have, and the back key only
    // asks whether to quit: the test takes it away itself.
    TakenAway,
    // It goes by itself once the requests behind it are answered, and is caught on its way.
    ByItself,
};

struct PopUpRow {
    PopUp type;
    const char* name;
    // From the hub, by touch; or directly where nothing leads there.
    void (Tour::*open)();
    Exit exit = Exit::BackKey;
    // Back to where the next row starts, the hub by default.
    void (Tour::*settle)() = nullptr;
    // What saying yes asks of the server, and the dialog's button for yes.
    enWEBProtocol yesSends = enWEBProtocol::Error;
    int yes = kQuestionYes;
};

class Tour : public test::Scenario, public testing::WithParamInterface<Resolution> {
public:
    // ---- The hub ----

    // The hub's flag takes no touch; only a link from outside the game opens the choice.
    void OpenFlag() { g_pNPopUpMgr->AddPopUp(PopUp::Flag); }
    void OpenAvatar() { TapOnHub(kAvatarButton); }
    void OpenOption() { TapOnHub(kOptionButton); }
    void OpenEventLogin() { TapOnHub(kEventLoginButton); }
    // The balloon of the running events: each one's period and percentage, the city events' among them.
    void ShowTheEvents() {
        constexpr float kFadedIn = 0.5f;
        GoBackToHub();
        TapOnHub(kEventsButton);
        RunSeconds(kFadedIn);
        Shoot("events");
    }
    void OpenChat() { TapOnHub(kChatButton); }
    void OpenSelectPvP() { TapOnHub(kArenaBuilding); }
    void OpenVip() { TapOnHub(kVipPassButton); }
    // At the edges the purchases left and the gems meet their limits, and the purchase is refused with none left or
    // too few gems: the purchases left and the account's gems are heard as the server holds them.
    void OpenBuyStamina() {
        if (m_AtTheEdges) {
            HearTheAccountsOwnValues();
            Web().AnswerSoundly(Id::BuyStaminaInfo);
        }
        TapOnHub(kStaminaButton);
    }
    void OpenLackChangeCount() {
        Web().ReplaceReply(Id::BuyStaminaInfo, {{"nCount", 0}, {"nMaxCount", 3}});
        TapOnHub(kStaminaButton);
        Tap(kBuyStamina);
    }
    void OpenAskQuit() { Back(); }
    void OpenInfoPage(int button) {
        TapOnHub(kOptionButton);
        Tap(kInfoTab);
        Tap(button);
    }
    void OpenOtherPage(int button) {
        TapOnHub(kOptionButton);
        Tap(kOtherTab);
        Tap(button);
    }
    void OpenCoupon() { OpenOtherPage(kCouponButton); }
    void OpenCredit() { OpenOtherPage(kCreditsButton); }
    void RedeemACoupon() {
        OpenCoupon();
        Tap(kCouponField);
        Type("welcome");
        SayYes(PopUp::Coupon, enWEBProtocol::Coupon, "the coupon", kCouponDone);
        ReturnToHub("the coupon");
    }
    void OpenAskChangeLanguage() { OpenInfoPage(kFirstLanguage); }
    void OpenAskChangeServer() { OpenInfoPage(kSecondServer); }
    void OpenAskFacebookLogin() { OpenInfoPage(kFacebookLink); }
    void OpenAskSocialLogout() { OpenInfoPage(kSocialLogOut); }

    // ---- Heroes and items ----

    static NUiGameInven& Inventory() { return *screens::Switchboard().getUiGameInven(); }
    static NUiScrollItemInfo& ItemList() { return static_cast<NUiScrollItemInfo&>(*Inventory().getUiScrollItem()); }

    void OpenItems(int tab = 0) {
        OpenScreen(Screen::Inven);
        Tap(kItemsTab);
        Tap(kFirstItemTab + kItemTabStride * tab);
    }
    void OpenHeroes() {
        OpenScreen(Screen::Inven);
        Tap(kHeroTab);
        TapHero([](int heroId) { return Inventory().GetHeroUiBtn(heroId); }, kAldric);
    }
    // The cell of a hero in a list of heroes, scrolling down to it: at the edges the heroes' levels and grades sort
    // it anywhere in the list. Null when no cell shows it.
    template <class CellOf>
    NUiPane* ScrollToHero(CellOf cellOf, int heroId) {
        constexpr int kMaxDrags = 6;
        constexpr engine::Vec2 kRowUp{0, 90};
        for (int drag = 0; drag <= kMaxDrags; ++drag) {
            if (NUiPane* cell = cellOf(heroId); cell && IsShown(cell)) return cell;
            const auto shown = std::ranges::find_if(g_pNMyInfo->m_vecCharInfo, [&](const stCharInfo& hero) {
                NUiPane* cell = cellOf(hero.nID);
                return cell && IsShown(cell);
            });
            if (shown == g_pNMyInfo->m_vecCharInfo.end()) break;
            Drag(cellOf(shown->nID), kRowUp);
        }
        return nullptr;
    }
    template <class CellOf>
    void TapHero(CellOf cellOf, int heroId) {
        if (NUiPane* cell = ScrollToHero(cellOf, heroId)) return Tap(cell);
        ADD_FAILURE() << "no cell shows hero " << heroId;
    }
    // The cell of the first item with that id and at least that much enhancement, scrolling down to it.
    void TapItem(int itemId, int plus = 0) {
        constexpr int kMaxDrags = 6;
        constexpr engine::Vec2 kRowUp{0, 90};
        for (int drag = 0; drag <= kMaxDrags; ++drag) {
            for (int position = 0; NUiButton* cell = ItemList().GetItemBtnIdx(position); ++position) {
                const stItemInfo* item = g_pNMyInfo->GetItemInfoSID(ItemList().GetBtnSID(cell));
                if (item && item->nID == itemId && item->nPlus >= plus && IsShown(cell)) return Tap(cell);
            }
            if (NUiButton* first = ItemList().GetItemBtnIdx(0)) Drag(first, kRowUp);
        }
        ADD_FAILURE() << "no cell shows item " << itemId;
    }
    // The sword goes on, in place of the weapon worn, on a hero who can wear it: the game asks first.
    void OpenAskEquipItem() {
        ChooseAHero(CanSwapForTheRoyalSword);
        OpenItems(kWeaponItemTab);
        TapItem(kRoyalSword);
        Tap(kApply);
    }
    void OpenAskUnequipItem() {
        ChooseAHero(WearsAWeapon);
        OpenItems();
        Tap(kWeaponSlot);
        Tap(kUnequipButton);
    }
    static bool WearsAWeapon(const stCharInfo& hero) {
        const int weapon = hero.EquipItem[EquipSlot::Weapon].nID;
        return hero.IsOwned() && weapon > 0 && g_pNTblItem->GetRecord(weapon);
    }
    static bool CanSwapForTheRoyalSword(const stCharInfo& hero) {
        const TblHero* row = g_pNTblHero->GetRecord(hero.nID);
        const TblItem* sword = g_pNTblItem->GetRecord(kRoyalSword);
        return hero.IsOwned() && row && sword && row->weaponKind == sword->subKind && hero.nLevel >= sword->needLevel &&
               hero.EquipItem[EquipSlot::Weapon].nID >= 1;
    }
    // The inventory, on a hero who can do what the step asks. At the edges the game rightly offers neither to put an
    // item on nor to take one off when the heroes that the inventory asks for as it opens come as an empty list, with
    // "Grade" -1 (only pieces held) or with "Level" below the item's: that list is heard as the server holds it. The
    // inventory's other steps and screens still meet it at its limits. The avatar that the user info names ("CID")
    // is the hero shown first, and may be one whom the player does not hold or who cannot: a player then picks one.
    template <class Can>
    void ChooseAHero(Can can) {
        if (m_AtTheEdges && !screens::Switchboard().HasUiGame(Screen::Inven)) Web().AnswerSoundly(Id::GetHeroList);
        OpenScreen(Screen::Inven);
        if (const stCharInfo* selected = g_pNMyInfo->GetCharSelectInfo(); selected && can(*selected)) return;
        const auto hero = std::ranges::find_if(g_pNMyInfo->m_vecCharInfo, can);
        if (hero == g_pNMyInfo->m_vecCharInfo.end()) {
            ADD_FAILURE() << "no hero of the player's own can do it";
            return;
        }
        Tap(kHeroTab);
        TapHero([](int heroId) { return Inventory().GetHeroUiBtn(heroId); }, hero->nID);
    }
    // The first material that the panel offers.
    void ApplyWithMaterial() {
        Tap(ItemList().GetItemBtnIdx(0));
        Tap(kApply);
    }
    void OpenItemEnhance() {
        OpenItems(kWeaponItemTab);
        TapItem(kWornSword);
        Tap(kEnhance);
        ApplyWithMaterial();
    }
    void OpenItemOverEn() {
        OpenItems(kWeaponItemTab);
        TapItem(kRoyalSword, 5);
        Tap(kEnhance);
        ApplyWithMaterial();
    }
    // At the edges the stones, honour, soul stones, brave points and gold of the account ("Stone", "Honor",
    // "SoulStone", "Brave", "Gold") come as 0 or below three times in four, and the workbench rightly refuses a craft
    // that any of them falls short of; and the sword's enhance level ("nPlus" of the item list) comes as 0 as often,
    // below the level that a craft asks. The account and the items are heard as the server holds them.
    void OpenItemCraft() {
        if (m_AtTheEdges) {
            HearTheAccountsOwnValues();
            HearTheItems(Heard::Soundly);
        }
        OpenItems(kWeaponItemTab);
        TapItem(kDragonSword, 7);
        Tap(kEnhance);
        Tap(kApply);
    }
    // The items are heard at their limits again, once, for a log-in's list may have been heard thinned by a step that
    // needed another try; a later try hears them at its own log-in. The stack of the most is sold, so that its count
    // meets the largest value.
    bool m_ItemsHeardForTheSale = false;
    void OpenItemSell() {
        if (m_AtTheEdges && !m_ItemsHeardForTheSale) {
            HearTheItems(Heard::AtTheEdges);
            m_ItemsHeardForTheSale = true;
        }
        OpenItems();
        Tap(kSelectSell);
        NUiButton* most = nullptr;
        int mostCount = 0;
        for (int position = 0; NUiButton* cell = ItemList().GetItemBtnIdx(position); ++position) {
            const stItemInfo* item = g_pNMyInfo->GetItemInfoSID(ItemList().GetBtnSID(cell));
            if (item && IsShown(cell) && (!most || item->nCount > mostCount)) {
                most = cell;
                mostCount = item->nCount;
            }
        }
        if (!most) return ADD_FAILURE() << "no cell shows an item to sell";
        Tap(most);
        Tap(kApply);
    }
    void OpenItemExp() {
        OpenItems(kPotionItemTab);
        TapItem(server::item::kExpPotion);
        Tap(kApply);
    }
    void OpenAskBuyItemSlot() {
        OpenItems();
        Tap(kBuySlots);
    }
    void OpenItemSort() {
        OpenItems();
        Tap(kItemSortButton);
    }
    void OpenHeroSort() {
        OpenHeroes();
        Tap(kHeroSortButton);
    }
    void OpenAskUpgradeHero() {
        OpenHeroes();
        Tap(kEvolveButton);
    }
    void OpenHeroEnhance() {
        OpenHeroes();
        Tap(kHeroEnhanceButton);
    }
    // At the edges the hero's enhance level ("Plus" of the hero list) names a level of the chart only at 0, and the
    // account's gold ("Gold") and the enhance stones ("nCount" of the item list) come as 0 or below three times in
    // four: the popup rightly refuses an enhance that the chart does not price or that they fall short of. The
    // heroes, the items and the account are heard as the server holds them; the enhance's own reply is at the edges.
    void OpenUpgradeResult() {
        if (m_AtTheEdges) {
            HearTheAccountsOwnValues();
            HearTheHeroesSoundly();
            HearTheItems(Heard::Soundly);
        }
        OpenHeroEnhance();
        Tap(kHeroEnhanceGold);
        RunUntil([] { return IsPopUpShown(PopUp::UpgradeResult); });
    }
    void OpenAskGoWorldMap() {
        OpenHeroes();
        Tap(kWhereToFind);
    }
    // Merging has no button: only a lesson's script asks for it.
    void OpenItemSum() {
        OpenItems();
        g_pNPopUpMgr->AddPopUp(PopUp::ItemSum);
    }

    // ---- Shops, draws and presents ----

    // At the edges the goods' kinds and price types name no shelf and no currency, so no goods stand under the gold
    // tab, and a price above the gold is refused as not enough gold: the goods and the account's gold are heard as
    // the server holds them.
    void OpenAskBuyShopItem() {
        if (m_AtTheEdges) {
            if (!screens::Switchboard().HasUiGame(Screen::Shop)) Web().AnswerSoundly(Id::GetShopList);
            HearTheAccountsOwnValues();
        }
        OpenScreen(Screen::Shop);
        Tap(kFirstShopTab + kShopTabStride * kGoldGoodsTab);
        Tap(kFirstGoodsBuy);
    }
    // At the edges the packages, asked for at the log-in, may come as none or of no kind and currency that the shop
    // offers, and a price above the gems is refused: the packages and the account's gems are heard again as the
    // server holds them.
    void OpenAskBuyPackage() {
        if (m_AtTheEdges) {
            HearTheAccountsOwnValues();
            Web().AnswerSoundly(Id::GetPackageList);
            g_Http->SendGetPackageListReq();
            RunUntilIdle();
        }
        OpenScreen(Screen::Shop);
        Tap(kPackageBuy);
    }
    void OpenAskBuyVipPackage() {
        OpenScreen(Screen::VipLevel);
        Tap(kVipBuy);
    }
    // The next level's package waits for that level.
    void OpenAskGoShop() {
        OpenScreen(Screen::VipLevel);
        Tap(kVipNextLevel);
        Tap(kVipBuy);
    }
    void OpenAskRefreshShop() {
        OpenScreen(Screen::EventShop);
        Tap(kEventShopRefresh);
    }
    void OpenAskBuyRotatingShopItem() {
        OpenScreen(Screen::EventShop);
        Tap(kFirstOfferBuy);
    }
    // Each rotating shop's list refreshed for its price, and its first offer bought.
    // At the edges the account's gems ("Cash", set again by every paid refresh) come as 0 or below, and the open
    // shop's refresh price ("RefreshPrice" of its list and of the paid refresh's reply) as 2147483647: the shop then
    // rightly says that gems are missing instead of asking. The account and the open shop's list are heard as the
    // server holds them before the refresh; the lists of the screen's first opening and each paid refresh's own
    // reply, which sets both, stay at the edges.
    void RefreshAndBuyInTheRotatingShop(int kind) {
        struct Asks {
            enWEBProtocol list, refresh, buy;
            void (NHttpConnector::*send)();
        };
        static constexpr Asks kAsks[] = {
            {Id::GetEventShopList, Id::UpdateEventShopList, Id::BuyEventShopItem,
             &NHttpConnector::SendGetEventShopListReq},
            {Id::GetPvPShopList, Id::UpdatePvPShopList, Id::BuyPvPShopItem, &NHttpConnector::SendGetPvPShopListReq},
            {Id::GetGuildShopList, Id::UpdateGuildShopList, Id::BuyGuildShopItem,
             &NHttpConnector::SendGetGuildShopListReq},
            {Id::GetColloseumShopList, Id::UpdateColloseumShopList, Id::BuyColloseumShopItem,
             &NHttpConnector::SendGetColloseumShopListReq},
            {Id::GetSoulStoneShopList, Id::UpdateSoulStoneShopList, Id::BuySoulStoneShopItem,
             &NHttpConnector::SendGetSoulStoneShopListReq},
            {Id::GetRaidShopList, Id::UpdateRaidShopList, Id::BuyRaidShopItem, &NHttpConnector::SendGetRaidShopListReq},
        };
        const Asks& asks = kAsks[kind];
        OpenScreen(Screen::EventShop);
        Tap(kFirstShopTab + kShopTabStride * kind);
        RunUntilIdle();
        if (m_AtTheEdges) {
            HearTheAccountsOwnValues();
            Web().AnswerSoundly(asks.list);
            (g_Http->*asks.send)();
            RunUntilIdle();
        }
        Tap(kEventShopRefresh);
        SayYes(PopUp::AskRefreshShop, asks.refresh, "the refresh");
        Tap(AnOfferThePlayerCanPay());
        SayYes(PopUp::AskBuyRotatingShopItem, asks.buy, "the offer");
        ReturnToHub("a rotating shop");
    }
    // At the edges the refreshed list may put a price past what the player holds, or sell the first offer already,
    // and the shop then says what is missing instead of asking: the first of the offers on the first screen that the
    // player can buy, by what each kind of price is paid with.
    static int AnOfferThePlayerCanPay() {
        constexpr int kSlotsPerColumn = 2;
        constexpr int kSlotTagStep = 31;
        constexpr int kShownOffers = 8;
        struct Payment {
            int buyType;
            int NMyInfo::*balance;
        };
        static constexpr Payment kPayments[] = {
            {0, &NMyInfo::m_nMoney},    {1, &NMyInfo::m_nCash},  {3, &NMyInfo::m_nSoulStoneCount},
            {5, &NMyInfo::m_nPvPPoint}, {6, &NMyInfo::m_nHonor}, {10, &NMyInfo::m_nGolemStone},
            {30, &NMyInfo::m_nCube},
        };
        const RotatingShopTable& offers = GetRotatingShopTable(g_pNMyInfo->m_nEventShopType);
        for (int order = 0; order < kShownOffers; ++order) {
            const TblEventShop* offer = offers.GetRecordOrder(order);
            if (!offer) break;
            const bool locked =
                g_pNMyInfo->m_nEventShopType == ShopKind::Event && g_pNMyInfo->GetEventShopSlotLock(offer->offerId);
            const auto* payment = std::ranges::find(kPayments, offer->buyType, &Payment::buyType);
            const bool canPay = payment == std::end(kPayments) || g_pNMyInfo->*payment->balance >= offer->price;
            if (!offer->bought && !locked && canPay)
                return InRow(order / kSlotsPerColumn, kFirstOfferBuy + order % kSlotsPerColumn * kSlotTagStep);
        }
        return kFirstOfferBuy;
    }
    void OpenAskBuyEventShopSlot() {
        OpenScreen(Screen::EventShop);
        Tap(InRow(kLockedColumn, kFirstOfferBuy));
    }
    // The server finds no room in the bag.
    void OpenInventoryFull() {
        constexpr int kNoRoom = -99;
        OpenScreen(Screen::EventShop);
        Web().ReplaceReply(Id::BuyEventShopItem, {{"Result", kNoRoom}});
        Tap(kFirstOfferBuy);
        Tap(kQuestionYes);
    }
    void OpenGotchaResult() {
        OpenScreen(Screen::Gotcha);
        Tap(kTenGemDraws);
        RunUntil([] { return IsPopUpShown(PopUp::GotchaResult) && g_pNIndicator->GetCount() == 0; });
    }
    void OpenAskTreasureHuntReward() {
        OpenScreen(Screen::TreasureHunt);
        Tap(kTreasureDraw);
    }
    void OpenClassPieceOpen() {
        OpenAskTreasureHuntReward();
        Tap(kQuestionYes);
        RunUntil([] { return IsPopUpShown(PopUp::ClassPieceOpen) && g_pNIndicator->GetCount() == 0; });
    }
    // A board whose sixteen treasures have all been drawn offers a new one.
    void OpenAskRefreshTreasureHunt() {
        OpenScreen(Screen::TreasureHunt);
        JsonBuilder board{{"Result", 1}, {"Cash", g_pNMyInfo->m_nCash}, {"nCount", 0}};
        for (int tile = 1; tile <= 16; ++tile) {
            board.Append("LIST", {{"nID", tile}, {"nItemType", 0}, {"nItemID", 0}, {"nItemCount", 100}, {"bHave", 1}});
        }
        Receive(Id::RefreshTreasureHunt, board);
        Tap(kTreasureDraw);
    }
    // The veteran's VIP experience is a present; more come with what the account's next level takes. At the edges a
    // mailbox or a receipt may bring the present's type or the level at a limit, and then nothing rises on the screen:
    // a few presents are received in turn, each answer starting one value further on.
    void OpenVipLevelUp() {
        constexpr int kMostReceipts = 4;
        OpenScreen(Screen::Mail);
        for (int receipt = 0; receipt < kMostReceipts; ++receipt) {
            ReceiveAVipPresent();
            if (!g_pNPopUpMgr->getChildren().empty()) return;
        }
    }
    void ReceiveAVipPresent() {
        const auto isVipExp = [](const stMailInfo& mail) { return mail.eItemType == eREWARD_TYPE::VipLevelUp; };
        if (std::ranges::none_of(g_pNMyInfo->m_vecPresentMail, isVipExp)) {
            SetBackFromTheTopVipLevel();
            WithAccount([](server::Account& account) {
                const TblVip* level = account.realm.charts.vipLevels.GetRecord(account.vipLevel);
                const int exp = level ? std::max(level->totalExp - account.vipExp, kVipExpOfANextLevel) : 0;
                account.Part<server::Mailbox>().AddPresent({.goods = {eREWARD_TYPE::VipLevelUp, exp}});
            });
            Tap(kMailRefresh);
        }
        const auto& mails = g_pNMyInfo->m_vecPresentMail;
        const auto present = std::ranges::find_if(mails, isVipExp);
        if (present == mails.end()) return;
        Tap(ScrollToRow(static_cast<int>(present - mails.begin()), kMailReceive));
        RunUntilIdle();
    }
    // The tries at the edges have raised the account's VIP level before, and no present raises the top one: an
    // account there is set back to the start of the level below, and the game is told so.
    void SetBackFromTheTopVipLevel() {
        bool setBack = false;
        WithAccount([&setBack](server::Account& account) {
            const auto& levels = account.realm.charts.vipLevels;
            if (account.vipLevel < 1 || levels.GetRecord(account.vipLevel + 1)) return;
            --account.vipLevel;
            const TblVip* below = levels.GetRecord(account.vipLevel - 1);
            account.vipExp = below ? below->totalExp : 0;
            setBack = true;
        });
        if (!setBack) return;
        g_Http->SendGetUserInfoReq();
        RunUntilIdle();
    }
    // Only the member whose "nPos" is 1 is the guild's master, and only the master sees the management tab. At the
    // edges the own guild's member list may name none, or come empty, and the game then rightly takes the player for a
    // member: what only a master does hears the guild as the server holds it. Its lists still meet the edges at every
    // log-in and on the member's and the applicant's steps.
    void HearTheOwnGuild() {
        Web().AnswerSoundly(Id::GetMyGuildInfo);
        g_Http->SendGetMyGuildInfoReq();
        RunUntilIdle();
    }
    void HearTheAccountsOwnValues() {
        Web().AnswerSoundly(Id::GetUserInfo);
        g_Http->SendGetUserInfoReq();
        RunUntilIdle();
    }
    enum class Heard { Soundly, AtTheEdges };
    void HearTheHeroesSoundly() {
        Web().AnswerSoundly(Id::GetHeroList);
        g_Http->SendGetHeroListReq();
        RunUntilIdle();
    }
    // The item list, which the game asks for only at the log-in.
    void HearTheItems(Heard heard) {
        if (heard == Heard::Soundly) Web().AnswerSoundly(Id::GetItemList);
        g_Http->SendGetItemListReq();
        RunUntilIdle();
    }
    // A row's copy of a list's widget, scrolling the list down to it.
    NUiPane* ScrollToRow(int row, int tag) {
        constexpr int kMaxDrags = 6;
        constexpr engine::Vec2 kRowUp{0, 90};
        for (int drag = 0; drag < kMaxDrags; ++drag) {
            NUiPane* cell = test::Target(InRow(row, tag)).Find();
            NUiPane* first = test::Target(tag).Find();
            if (!cell || !first || test::CanBeSeen(*cell)) break;
            const std::vector<NUiPane*> shown = test::ShownCopiesOf(*first);
            if (shown.empty()) break;
            Drag(shown.front(), kRowUp);
        }
        return test::Target(InRow(row, tag)).Find();
    }

    // ---- Friends and guilds ----

    void OpenFriendCard() {
        OpenScreen(Screen::Friend);
        Tap(kFriendInfo);
    }
    void OpenAskDeleteFriend() {
        OpenScreen(Screen::Friend);
        Tap(kFriendDelete);
    }
    void OpenRequests(int button) {
        OpenScreen(Screen::Friend);
        Tap(kRequestsTab);
        Tap(button);
    }
    void OpenAskAcceptFriend() { OpenRequests(kAcceptRequest); }
    void OpenAskRefuseFriend() { OpenRequests(kRefuseRequest); }
    void OpenAskAddFriend() { OpenRequests(kAskRecommended); }

    static int GuildTab(int tab) { return kFirstGuildTab + kGuildTabStride * tab; }
    void OpenGuildTab(int tab) {
        OpenScreen(Screen::Guild);
        Tap(GuildTab(tab));
    }
    void OpenGuildInfo() {
        OpenGuildTab(kGuildRankingTab);
        Tap(kRankedGuildInfo);
    }
    void OpenGuildExplain() {
        OpenGuildTab(kOwnGuildTab);
        Tap(kGuildHelp);
    }
    void OpenAskLeaveGuild() {
        OpenGuildTab(kOwnGuildTab);
        Tap(kLeaveGuild);
    }
    void LeaveGuild() {
        OpenAskLeaveGuild();
        Tap(kQuestionYes);
        DismissMessages();
        ReturnToHub("the guild");
    }
    // A guild of the player's own, with one applicant taken in to be a member that can be sent away.
    // At the edges a try that founded the guild and missed later is followed by one that finds it founded.
    // The game checks the founding price before it asks, and "Gold" of the user info at its limits is below it. The
    // guild's own member list, asked for once it is founded, decides whether the player is its master, and at its
    // limits ("bMaster", or no row of the player's) rightly shows no management; the applicants that a master then
    // asks for may come as none. At the edges the account's gold and those two lists are heard as the server holds
    // them; the guild screen's other steps still meet the lists at their limits.
    void FoundGuild() {
        if (m_AtTheEdges) {
            HearTheAccountsOwnValues();
            HearTheOwnGuild();
        }
        if (!g_pNGuildInfo->m_bGuild) {
            if (m_AtTheEdges) {
                Web().AnswerSoundly(Id::GetMyGuildInfo);
                Web().AnswerSoundly(Id::GetGuildMgrRequestList);
            }
            OpenCreateGuild();
            Tap(kGuildName);
            Type("Tourists");
            Tap(kFoundGuild);
            DismissMessages();
            if (m_AtTheEdges) HearTheOwnGuild();
        }
        OpenGuildTab(kGuildManagementTab);
        Tap(kRequestsList);
        Tap(kManagedMemberCard);
        Tap(kCardFirstButton);
        Tap(kQuestionYes);
        DismissMessages();
        ReturnToHub("a new guild");
    }
    void OpenCreateGuild() {
        OpenScreen(Screen::Guild);
        Tap(kCreateGuild);
    }
    void OpenChangeGuildIcon() {
        OpenGuildTab(kGuildManagementTab);
        Tap(kChangeIcon);
    }
    void OpenAskDisbandGuild() {
        OpenGuildTab(kGuildManagementTab);
        Tap(kDisband);
    }
    void OpenMemberCard(int list, int cardButton) {
        if (m_AtTheEdges && list == kMembersList) HearTheOwnGuild();
        OpenGuildTab(kGuildManagementTab);
        Tap(list);
        // The first member is the master.
        Tap(list == kMembersList ? InRow(1, kManagedMemberCard) : kManagedMemberCard);
        Tap(cardButton);
    }
    void OpenAskAcceptGuildMember() { OpenMemberCard(kRequestsList, kCardFirstButton); }
    void OpenAskRefuseGuildMember() { OpenMemberCard(kRequestsList, kCardSecondButton); }
    void OpenAskChangeGuildMaster() { OpenMemberCard(kMembersList, kCardFirstButton); }
    void OpenAskKickGuildMember() { OpenMemberCard(kMembersList, kCardSecondButton); }

    // A touch that must send that request, whose reply then meets the edges.
    void TapSending(const test::Target& target, enWEBProtocol sends, const std::string& what) {
        TakeRequests();
        Tap(target);
        RunUntilIdle();
        const std::vector<enWEBProtocol> sent = TakeRequests();
        if (std::ranges::find(sent, sends) == sent.end())
            ADD_FAILURE() << what << ": the touch sent no request " << static_cast<int>(sends);
        DismissMessages();
    }
    // In a guild: stamina to a mate who has had none today, to all, and another guild found by name.
    void SendGuildStaminaAndSearch() {
        OpenGuildTab(kOwnGuildTab);
        const std::vector<stGuildMemberInfo>& members = g_pNGuildInfo->m_vecMyGuildMemberInfo;
        const auto mate = std::ranges::find_if(members, [](const stGuildMemberInfo& member) {
            return member.nUID != g_pNMyInfo->m_nUID && !g_pNGuildInfo->GetIsSendStaminaGuild(member.nUID);
        });
        if (mate != members.end()) {
            // A tall screen shows fewer rows than the guild has members.
            TapSending(ScrollToRow(static_cast<int>(mate - members.begin()), kMemberStamina),
                       enWEBProtocol::SendStaminaGuild, "the stamina to a mate");
        }
        TapSending(kAllStamina, enWEBProtocol::AllSendStaminaGuild, "the stamina to all");
        Shoot("guild_stamina");
        Tap(GuildTab(kGuildSearchTab));
        Tap(kGuildSearchName);
        Type(kOpenGuild);
        TapSending(kGuildSearch, enWEBProtocol::SearchGuild, "the guild search");
        Shoot("guild_search");
        ReturnToHub("the guild search");
    }
    // Out of a guild: found by name on the join page.
    void FindGuildToJoin(const char* name) {
        OpenGuildTab(kOwnGuildTab);
        Tap(kJoinName);
        Type(name);
        TapSending(kJoinSearch, enWEBProtocol::SearchGuild, "the search to join");
    }
    // The closed guild is asked, and the application is seen after a log-in, looked into and withdrawn.
    void ApplyToAGuild() {
        FindGuildToJoin(kClosedGuild);
        Shoot("guild_found_to_join");
        TapSending(kFoundGuildJoin, enWEBProtocol::JoinGuild, "the application");
        ReturnToHub("the application");
    }
    void WithdrawTheApplication() {
        LogInAgain();
        OpenGuildTab(kGuildSearchTab);
        Shoot("guild_applications");
        TapSending(kAppliedGuildInfo, enWEBProtocol::GetGuildInfo, "the applied guild's information");
        if (IsPopUpShown(PopUp::GuildInfo)) Shoot("applied_guild_info");
        ReturnToHub("the applied guild's information");
        OpenGuildTab(kGuildSearchTab);
        TapSending(kCancelApplication, enWEBProtocol::CancelRequest, "the withdrawal");
        ReturnToHub("the withdrawal");
    }
    // The open guild takes the player in from its information.
    void JoinAnOpenGuild() {
        FindGuildToJoin(kOpenGuild);
        TapSending(kFoundGuildInfo, enWEBProtocol::GetGuildInfo, "the found guild's information");
        TapSending({g_pNPopUpMgr->GetPopUp(PopUp::GuildInfo), kGuildInfoJoin}, enWEBProtocol::JoinGuild, "the joining");
        ReturnToHub("the joining");
        OpenGuildTab(kOwnGuildTab);
        Shoot("joined_guild");
        ReturnToHub("the joined guild");
    }
    // A master's own settings, and the applicants asked again.
    void RunTheGuild() {
        OpenGuildTab(kGuildManagementTab);
        TapSending(kAutoJoin, enWEBProtocol::EditGuild, "the join rule");
        Tap(kNotice);
        Type("Raids at nine");
        TapSending(kSaveNotice, enWEBProtocol::EditGuild, "the notice");
        Tap(kRequestsList);
        TapSending(kRefreshRequests, enWEBProtocol::GetGuildMgrRequestList, "the applicants");
        Shoot("guild_applicants");
        ReturnToHub("the guild's settings");
    }

    void DismissMessages() {
        constexpr int kMaxMessages = 3;
        for (int message = 0; message < kMaxMessages && IsPopUpShown(PopUp::Message); ++message) Tap(kQuestionYes);
    }
    // The question's yes, as a player taps it: the request behind it must go out, so that its reply meets the edges.
    void SayYes(PopUp type, enWEBProtocol sends, const std::string& what, int yes = kQuestionYes) {
        if (!IsPopUpShown(type)) {
            ADD_FAILURE() << what << " did not ask";
            return;
        }
        TakeRequests();
        Tap({g_pNPopUpMgr->GetPopUp(type), yes});
        RunUntilIdle();
        const std::vector<enWEBProtocol> sent = TakeRequests();
        EXPECT_NE(std::ranges::find(sent, sends), sent.end())
            << what << ": the yes sent no request " << static_cast<int>(sends);
        DismissMessages();
    }

    // ---- The world map and the battles' preparations ----

    // Null until the world map has been built.
    static NUiGameWorldMap* Map() { return screens::Switchboard().getUiGameWorldMap(); }
    static bool CityPanelShown() { return Map() && Map()->GetCityInfoVisible(); }
    // Null while the preparation is not open.
    static NUiPane* ReadyHero(int heroId) {
        NUiGamePopUpReady* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>();
        return ready ? ready->GetHeroUiBtn(heroId) : nullptr;
    }
    // A slot that a tap does not empty is tried no more than that.
    void EmptyPartyDownTo(int size) {
        for (int tap = 0; tap < kPartySize && g_pNMyInfo->GetPartyCount() > size; ++tap) Tap(kFirstPartySlot);
    }

    // The city panel moves without shutting touches out.
    void WaitForThePanel() {
        constexpr float kPanelSeconds = 0.5f;
        RunSeconds(kPanelSeconds);
        RunUntilIdle();
    }
    void OpenMap() {
        OpenScreen(Screen::WorldMap);
        WaitForThePanel();
        if (CityPanelShown()) {
            Back();
            WaitForThePanel();
        }
    }
    // A city's first touch collects its tax, if it has any.
    // At the edges a city's "nState" is 0, a locked city whose button takes no touch, or no state of the five, for
    // which the panel shows none of its faces and so offers no battle and no sweep: the map that the world map asks for
    // as it opens is heard as the server holds it. The world map's own visit still meets the states at their limits.
    void OpenCityPanel() {
        constexpr int kMaxTouches = 3;
        if (m_AtTheEdges && !screens::Switchboard().HasUiGame(Screen::WorldMap)) Web().AnswerSoundly(Id::GetMapInfo);
        OpenScreen(Screen::WorldMap);
        WaitForThePanel();
        for (int touch = 0; touch < kMaxTouches && Map() && !CityPanelShown(); ++touch) {
            Tap(Map()->GetCityUiBtn(kTaxedCity));
            WaitForThePanel();
        }
    }
    void OpenReady() {
        // A map built at an earlier step holds its cities as the edges gave them: the preparation hears them again.
        if (m_AtTheEdges && screens::Switchboard().HasUiGame(Screen::WorldMap)) HearTheMap();
        OpenCityPanel();
        Tap(Map() ? Map()->GetReadyBatteBtn() : nullptr);
    }
    // Four heroes that the list offers, whoever stood in the party.
    void ChooseFourHeroes() {
        EmptyPartyDownTo(0);
        ChooseHeroesUpTo(kPartySize);
    }
    // A cave's search party is kept by the dialog, not in the battle party that the choice below counts: it takes the
    // first four heroes. A cave remembers the party of its last search, and a touch on a hero who stands in it takes
    // him out.
    void ChooseFourCaveHeroes() {
        EmptyPartyDownTo(0);
        for (const int heroId : {1, 2, 3, 4}) {
            if (!InCaveParty(heroId)) Tap(ReadyHero(heroId));
        }
    }
    // Heroes that the list offers, until the party has so many. At the edges the first heroes need not be among them
    // (the list sorts them by numbers at their limits, or the answer left one out), so any hero that it shows will do.
    // A list of thousands at the edges may show few of them near its top, or refuse them: scrolling to each would take
    // the tour hours, so a few heroes that did not join end the choice.
    void ChooseHeroesUpTo(int size) {
        constexpr int kMostFruitless = 8;
        std::vector<int> heroIds;
        for (const stCharInfo& hero : g_pNMyInfo->m_vecCharInfo) heroIds.push_back(hero.nID);
        int fruitless = 0;
        for (const int heroId : heroIds) {
            if (g_pNMyInfo->GetPartyCount() >= size) return;
            if (g_pNMyInfo->GetIsPartyMemberFromID(heroId)) continue;
            const int before = g_pNMyInfo->GetPartyCount();
            if (NUiPane* cell = ScrollToHero(ReadyHero, heroId)) Tap(cell);
            if (g_pNMyInfo->GetPartyCount() == before && ++fruitless == kMostFruitless) break;
        }
        if (g_pNMyInfo->GetPartyCount() < size) ADD_FAILURE() << "the list offers fewer than " << size << " heroes";
    }
    static bool InCaveParty(int heroId) {
        const NUiGamePopUpReady* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>();
        return ready && ready->GetReadyType() == NUiGamePopUpReady::eREADY_TYPE::Cave &&
               ready->GetIsCaveTempMember(heroId);
    }
    void OpenAskAutoStage() {
        OpenReady();
        Tap(kAutoRepeat);
    }
    void OpenUseItem() {
        OpenReady();
        Tap(kReadyPotions);
    }
    void OpenReadySort() {
        OpenReady();
        Tap(kReadySort);
    }
    // Three heroes of four.
    void OpenAskStartSmallParty() {
        constexpr int kSmallParty = 3;
        OpenReady();
        EmptyPartyDownTo(kSmallParty);
        ChooseHeroesUpTo(kSmallParty);
        Tap(kGoBattle);
    }
    // The server finds the player's stamina spent.
    void OpenAskBuyStamina() {
        constexpr int kNoStamina = -1;
        OpenReady();
        Web().ReplaceReply(Id::GameStart, {{"Result", kNoStamina}});
        ChooseFourHeroes();
        Tap(kGoBattle);
    }
    void OpenSweepResult() {
        OpenCityPanel();
        Tap({Map(), kCitySweep});
        WaitForThePanel();
        Tap({Map(), kSweepOnce});
        WaitForThePanel();
    }
    void OpenAskBuyShield() {
        OpenMap();
        Tap({Map(), kMapShield});
    }
    // With a shield up, a search would drop it. The question about buying one leads to the shop's shields.
    // At the edges the shop may list no shield and the account afford none, as at the shop's own steps, and the
    // map's "DefenseSec" may say that no shield is up, so that the search rightly asks nothing: the shop, the account
    // and then the map are heard as the server holds them.
    void OpenAskInvadeSearch() {
        if (m_AtTheEdges) HearTheMap();
        if (g_pNMyInfo->m_fCityShieldSec <= 0) {
            if (m_AtTheEdges) {
                if (!screens::Switchboard().HasUiGame(Screen::Shop)) Web().AnswerSoundly(Id::GetShopList);
                HearTheAccountsOwnValues();
            }
            OpenAskBuyShield();
            Tap(kQuestionYes);
            RunUntil([] { return CurrentScreen() == Screen::Shop; });
            RunUntilIdle();
            Tap(kFirstGoodsBuy);
            Tap(kQuestionYes);
            DismissMessages();
            ReturnToHub("the shields");
            if (m_AtTheEdges) HearTheMap();
        }
        OpenMap();
        Tap({Map(), kMapSearch});
    }
    // The map's list as the server holds it: its cities' "nState" and its shield's "DefenseSec".
    void HearTheMap() {
        Web().AnswerSoundly(Id::GetMapInfo);
        g_Http->SendGetMapInfoReq();
        RunUntilIdle();
        // A map built next asks for it again.
        if (!screens::Switchboard().HasUiGame(Screen::WorldMap)) Web().AnswerSoundly(Id::GetMapInfo);
    }
    void OpenDefender() {
        OpenMap();
        Tap({Map(), kMapDefenders});
    }
    void OpenInvadeLog() {
        OpenMap();
        Tap({Map(), kMapLog});
    }

    // ---- Ladders, stages, caves and raids ----

    // The day's entries are used up.
    void OpenAskResetPvPCount() {
        constexpr int kArenaEntries = 6;
        if (!screens::Switchboard().getUiGameArena()) {
            Web().ReplaceReply(Id::GetPvPTarget, {{"nCount", 0}, {"nMaxCount", kArenaEntries}});
        }
        OpenScreen(Screen::Arena);
        Tap(kLadderRefresh);
    }
    void OpenSingleMisson() {
        OpenScreen(Screen::SingleMode);
        Tap(kShownChapterPage + kChapterMission);
    }
    void OpenSingleModeRules() {
        OpenScreen(Screen::SingleMode);
        Tap(kShownChapterPage + kChapterRules);
    }
    // The stage's plays of the day are used up.
    void OpenAskResetSingleModeCount() {
        OpenScreen(Screen::SingleMode);
        if (stSingleModeInfo* chapter = g_pNMyInfo->GetSingleModeInfoNID(g_pNMyInfo->m_nSingleModeChapter)) {
            chapter->nCount[kNextStage] = 0;
        }
        Tap(kShownChapterPage + kNextStage * kStageStep + kStageButton);
        Tap(kResetPlays);
    }
    void OpenAskBuyCave() {
        OpenScreen(Screen::Cave);
        Tap(InRow(1, kCavePrice));
    }
    // The first cave is searched by four heroes.
    void StartCaveSearch() {
        OpenScreen(Screen::Cave);
        Tap(kCaveRow);
        ChooseFourCaveHeroes();
        TapToAsk(kCaveExplore, enWEBProtocol::StartCave, "the cave's search");
        ReturnToHub("a cave");
    }
    void OpenCaveResult() {
        OpenScreen(Screen::Cave);
        Tap(kCaveRow);
    }
    void OpenAskFinishCaveNow() {
        OpenScreen(Screen::Cave);
        Tap(kCavePrice);
    }
    // The start reply writes the cave's opened and running flags ("bOpen" and "bRun", set only by 1), and at the edges
    // they come as other values: the game then rightly shows the cave being searched as a locked one, whose button
    // offers the opening instead of the search. The cave list is heard again, as the server holds it; the start
    // replies of the earlier searches and the list at the log-in still meet the edges.
    void OpenAskCancelCave() {
        OpenScreen(Screen::Cave);
        if (m_AtTheEdges) {
            Web().AnswerSoundly(Id::GetCaveList);
            g_Http->SendGetCaveListReq();
            RunUntilIdle();
        }
        OpenCaveResult();
        Tap(kCaveCancel);
    }
    void OpenMakeRoom() {
        OpenScreen(Screen::Raid);
        Tap(kMakeRoom);
    }
    void OpenFindRoom() {
        OpenScreen(Screen::Raid);
        Tap(kFindRoom);
    }

    // ---- The ladders', the week battle's and the guild battle's own requests ----

    // The first heroes that the preparation offers, up to a full party.
    void PickAFullParty() {
        for (const stCharInfo& hero : g_pNMyInfo->m_vecCharInfo) {
            if (g_pNMyInfo->GetPartyCount() >= kPartySize) break;
            if (NUiPane* button = ReadyHero(hero.nID); button && !g_pNMyInfo->GetIsPartyMemberFromID(hero.nID))
                Tap(button);
        }
    }
    // The preparation's button that starts the fight, saying yes to a party with places left empty.
    void GoWithTheParty(int button, enWEBProtocol sends, const std::string& what) {
        TakeRequests();
        Tap(button);
        if (IsPopUpShown(PopUp::AskStartSmallParty))
            Tap({g_pNPopUpMgr->GetPopUp(PopUp::AskStartSmallParty), kQuestionYes});
        const std::vector<enWEBProtocol> sent = TakeRequests();
        if (std::ranges::find(sent, sends) == sent.end())
            ADD_FAILURE() << what << ": the touch sent no request " << static_cast<int>(sends);
    }
    // The day PvP's defence team, its first place given to a hero that stood in none. On a server day that admits
    // nobody new the team is saved as it stands: a place left empty would keep every later fight from starting.
    // The day PvP opens from the level that the game gives it: at the edges the user info's "UserLevel" at its
    // limits is below it and the game rightly says so, so the account's level is heard as the server holds it.
    void SaveDayPvPDefence() {
        if (m_AtTheEdges) HearTheAccountsOwnValues();
        OpenScreen(Screen::DayPvP);
        Tap(kDefenceTab);
        Tap(kDefenceButton);
        const DefenceTeam& team = g_pNMyInfo->GetPvPLadder(PvPKind::DayPvP).defenders;
        const auto newcomer = std::ranges::find_if(g_pNMyInfo->m_vecCharInfo, [&](const stCharInfo& hero) {
            return std::ranges::find(team, hero.nID) == team.end() && ReadyHero(hero.nID);
        });
        if (newcomer != g_pNMyInfo->m_vecCharInfo.end()) {
            Tap(kFirstPartySlot);
            Tap(ReadyHero(newcomer->nID));
        }
        TapSending(kAttackConfirm, enWEBProtocol::SetDayPvPTeam, "the defence team");
        Shoot("day_pvp_defence");
        ReturnToHub("the defence team");
    }
    // The day's entries are used up. While the screen still counts some, its refresh asks for the opponents, whose
    // answer counts none.
    void OpenAskResetDayPvPCount() {
        WithAccount([](server::Account& account) { account.dayPvPTickets.left = 0; });
        OpenScreen(Screen::DayPvP);
        Tap(kOpponentsTab);
        Tap(kLadderRefresh);
        if (!IsPopUpShown(PopUp::AskResetPvPCount)) Tap(kLadderRefresh);
    }
    // A fight started from the screen and won at once, until the popup that ends it is up.
    void WinTheFight(PopUp ending) {
        RunUntilScene(eSCENE_TYPE::Battle);
        RunUntil([] { return g_pNStage->GetIsBattleState() && !g_pNStage->IsGameOver(); });
        if (!FellTheEnemies()) return;
        RunUntil([ending] { return IsPopUpShown(ending) && g_pNIndicator->GetCount() == 0; });
    }
    // A day PvP fight starts only with tickets left ("nCount" of the opponents' list), no wait running ("WaitSec" of
    // the ranking), four defenders (the defence team's list) and a server weekday ("nWeek") from 1 to 7, on any other
    // of which no hero may fight: at the edges any of them may forbid it, as the game rightly does. The fight hears
    // the four as the server holds them; they still meet the edges as the screen opens and on the defence team's step.
    void HearTheDayPvP() {
        for (const Id id : {Id::GetServerDay, Id::GetDayPvPTarget, Id::GetDayPvPRank, Id::GetDayPvPTeam})
            Web().AnswerSoundly(id);
        g_Http->SendGetServerDayReq();
        g_Http->SendGetDayPvPTargetReq();
        g_Http->SendGetDayPvPRankReq();
        g_Http->SendGetDayPvPTeamReq();
        RunUntilIdle();
    }
    void OpenDayPvPDamage() {
        OpenScreen(Screen::DayPvP);
        if (m_AtTheEdges) HearTheDayPvP();
        Tap(kOpponentsTab);
        Tap(kFirstFight + kOpponentStep);
        PickAFullParty();
        GoWithTheParty(kAttackConfirm, enWEBProtocol::DayPvPStart, "the day PvP fight");
        WinTheFight(PopUp::Damage);
    }
    void OpenWeekBattleResult() {
        OpenScreen(Screen::WeekBattle);
        Tap(kWeekColumnBattle);
        PickAFullParty();
        GoWithTheParty(kGoBattle, enWEBProtocol::WeekBattleStart, "the week battle");
        WinTheFight(PopUp::Result);
    }
    // A hero lent to the guild, and a guild battle fought with its mercenaries.
    void RegisterAMercenary() {
        OpenScreen(Screen::GuildBattle);
        Tap(kMercenariesTab);
        Tap(kRegisterMercenary);
        Tap(ReadyHero(kAldric));
        TapSending(kAttackConfirm, enWEBProtocol::RegisterMercenary, "the lent hero");
        Shoot("guild_mercenaries");
        ReturnToHub("the lent hero");
    }
    void OpenGuildBattleDamage() {
        OpenScreen(Screen::GuildBattle);
        Tap(kGuildFight);
        GoWithTheParty(kGoBattle, enWEBProtocol::GuildBattleStart, "the guild battle");
        WinTheFight(PopUp::Damage);
    }

    // ---- Battles ----

    bool InBattle() const { return g_pNStage->GetSceneType() == eSCENE_TYPE::Battle; }
    // The enemies fall at once, in a fight that is on. A try whose touch started none leaves the stage alone: a win
    // set outside a battle would send a lost result for the next one as it starts.
    bool FellTheEnemies() {
        if (!InBattle() || !g_pNStage->GetIsBattleState() || g_pNStage->IsGameOver()) {
            ADD_FAILURE() << "no fight is on";
            return false;
        }
        g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
        return true;
    }

    // From the city's panel with four heroes, until the fight is on.
    void StartWorldBattle() {
        if (InBattle()) return;
        OpenReady();
        ChooseFourHeroes();
        Tap(kGoBattle);
        RunUntilScene(eSCENE_TYPE::Battle);
        RunUntil([] { return g_pNStage->GetIsBattleState() && !g_pNStage->IsGameOver(); });
        RunUntilIdle();
    }
    // The fight itself is the battle scenarios' business: the enemies fall at once.
    void WinWorldBattle() {
        StartWorldBattle();
        if (!FellTheEnemies()) return;
        RunUntil([] { return IsPopUpShown(PopUp::Result) && g_pNIndicator->GetCount() == 0; });
    }
    void OpenAskGiveUpBattle() {
        StartWorldBattle();
        Tap(kPause);
        Tap(kGiveUp);
    }
    void ResumeBattle() { Tap(kResume); }
    void OpenResult() { WinWorldBattle(); }
    void BackInTheLobby() {
        RunUntilScene(eSCENE_TYPE::Lobby);
        RunUntilIdle();
        ReturnToHub("a battle");
    }
    // While the requests of the way back run.
    void OpenIndigator() {
        WinWorldBattle();
        Press(kToLobby);
        RunFrames(1);
        Release();
        RunFrames(2);
    }
    // An offer of the day waits for the way back to the world map after a battle.
    void OpenDayPackage() {
        if (!g_pNMyInfo->m_bDayPackagePopUp) {
            WithAccount([](server::Account& account) { account.dayOfferDue[0] = true; });
            LogInAgain();
            // The lobby comes back on the screen that was left.
            ReturnToHub("the log-in");
        }
        WinWorldBattle();
        Tap(kToWorldMap);
        RunUntilScene(eSCENE_TYPE::Lobby);
        RunUntil([] { return CurrentScreen() == Screen::WorldMap; });
        GoBackToHub();
        RunUntil([] { return IsPopUpShown(PopUp::DayPackage); });
    }

    // ---- What the server says, whatever the player touched ----

    void OpenMessage() {
        OpenScreen(Screen::Gotcha);
        Tap(kWingsTab);
        Tap(kRareWing);
    }
    void RefreshMailAnswered(std::function<void()> answer) {
        OpenScreen(Screen::Mail);
        answer();
        Tap(kMailRefresh);
    }
    void OpenResendRequest() {
        RefreshMailAnswered([this] { Web().Drop(Id::MailPresentList); });
    }
    void OpenServerMaintenance() {
        RefreshMailAnswered([this] { Web().ReplyWithError(Id::MailPresentList, Id::ServerCheck); });
    }
    void OpenAccountBlocked() {
        RefreshMailAnswered([this] { Web().ReplyWithError(Id::MailPresentList, Id::ErrorBlock); });
    }
    // The server shuts the account out at its next log-in, and names the two texts that say why.
    void OpenSanction() {
        constexpr server::Account::Sanction kSuspendedForCheating{.title = 10, .message = 1};
        m_Sanctioned = g_pNMyInfo->m_nUID;
        WithAccount([&](server::Account& account) { account.sanction = kSuspendedForCheating; });
        // At the edges the two texts may be any number, and the chart answers one that it lacks with its own words.
        if (m_AtTheEdges) AllowMissing("NTblPunishMsgTable Invalid Index");
        g_pNStage->GoTitleScene();
        RunUntil([] { return IsPopUpShown(PopUp::AccountBlocked); }, kTitlePatience);
    }
    // Lifted again, the account passes the title to the hub; the title has forgotten the account by then.
    void LiftSanction() {
        m_Servers.WithRealm([&](server::Realm& realm) { realm.accounts.at(m_Sanctioned).sanction.reset(); });
        LogInAgain();
    }
    int m_Sanctioned = 0;
    void OpenLoggedInElsewhere() {
        RefreshMailAnswered([this] { Web().ReplyWithError(Id::MailPresentList, Id::Dup); });
    }
    void OpenAskUseBonusItem() {
        constexpr int kGoldCharm = 5201;
        OpenItems(kPotionItemTab);
        TapItem(kGoldCharm);
        Tap(kApply);
    }
    // Signed in to the social network, whose account the server knows from another game account.
    void SignInToFacebook() {
        if (g_pNFacebook->GetHasToken()) return;
        OpenAskFacebookLogin();
        Tap(kQuestionYes);
        ReturnToHub("the sign-in");
    }
    void OpenAskLinkFacebook() {
        SignInToFacebook();
        constexpr int kLinkedElsewhere = -1;
        Web().ReplaceReply(Id::FBLink, {{"Result", kLinkedElsewhere}, {"Nick", "Wren"}, {"TUID", 4242}});
        OpenInfoPage(kFacebookLink);
    }
    void OpenAskLoadFacebookAccount() {
        SignInToFacebook();
        Web().ReplaceReply(Id::FBLoad, {{"Result", 1}, {"Nick", "Wren"}, {"Account", "wren"}, {"Pass", "secret"}});
        OpenInfoPage(kFacebookLoad);
    }

    // ---- The app in the background ----

    void SpendInBackground(std::chrono::minutes time) {
        m_Application.didEnterBackground();
        AdvanceClock(time);
        m_Application.willEnterForeground();
        RunUntilIdle();
    }
    void OpenReturnToTitle() {
        m_Servers.WithRealm([](server::Realm& realm) { ++realm.day; });
        SpendInBackground(std::chrono::minutes(10));
    }
    // Once its question has been seen, the patch is withdrawn: its archive is nothing the title could install, and a
    // later log-in, as a try again at the edges makes, would stop at it.
    void WithdrawPatch() {
        const int installed = g_pNGameConfig->GetResVersion();
        m_Servers.WithRealm([&](server::Realm& realm) {
            realm.resourceVersion = installed;
            std::erase_if(realm.patchArchives, [&](const auto& archive) { return archive.version > installed; });
        });
        ReturnToHub("the new game data");
    }
    // The title runs again and ends on the hub.
    void PassTitleAgain() {
        RunUntilScene(eSCENE_TYPE::Lobby);
        RunUntilIdle();
        TakeRequests();
    }
    // The server closes its doors while the app is away.
    void OpenCheck() {
        const int day = m_Servers.WithRealm([](server::Realm& realm) { return realm.day; });
        Web().ReplaceReply(Id::LoginInfo, {{"bConnect", 0}, {"noti", ""}, {"nDay", day}});
        SpendInBackground(std::chrono::minutes(10));
    }

    // The arena's first opponent, fought with the first heroes that the preparation offers.
    void OpenDamage() {
        OpenScreen(Screen::Arena);
        Tap(kFirstFight);
        for (const stCharInfo& hero : g_pNMyInfo->m_vecCharInfo) {
            if (g_pNMyInfo->GetPartyCount() >= kPartySize) break;
            if (NUiPane* button = ReadyHero(hero.nID); button && !g_pNMyInfo->GetIsPartyMemberFromID(hero.nID))
                Tap(button);
        }
        Tap(kAttackConfirm);
        RunUntilScene(eSCENE_TYPE::Battle);
        RunUntil([] { return g_pNStage->GetIsBattleState() && !g_pNStage->IsGameOver(); });
        if (!FellTheEnemies()) return;
        RunUntil([] { return IsPopUpShown(PopUp::Damage) && g_pNIndicator->GetCount() == 0; });
    }
    void OpenColloseumScore() {
        OpenScreen(Screen::Colloseum);
        Tap(kBattleLog);
    }
    // The prologue plays on the first start; a fresh install is one whose settings say that it is not seen.
    void OpenOpening() {
        g_pNGameConfig->SetSeeOpening(false);
        g_pNStage->GoTitleScene();
        RunUntil([] { return IsPopUpShown(PopUp::Opening); }, kTitlePatience);
    }

    // ---- The title ----

    static constexpr float kTitlePatience = 60;

    void RunTitle() {
        if (!engine::Director::instance().getRunningScene()) {
            Launch(GetParam().size);
        } else {
            g_pNStage->GoTitleScene();
        }
    }
    void StayAtTitle() { EXPECT_TRUE(IsInputEnabled()) << "input is locked at the title"; }
    // A sign-in that fails keeps the title on the screen.
    void OpenAskQuitAtTitle() {
        if (!engine::Director::instance().getRunningScene()) {
            m_Java.google.failing = true;
            RunTitle();
            RunUntil(
                [] {
                    return NTitleScene::GetRunning() &&
                           NTitleScene::GetRunning()->GetTitleState() == NTitleScene::eTitle_State::PlatformSignIn;
                },
                kTitlePatience);
            RunUntilIdle();
        }
        Back();
    }
    void OpenAppUpdateNeeded() {
        constexpr int kNewerVersion = 9;
        m_Servers.WithRealm([](server::Realm& realm) { realm.clientVersion = kNewerVersion; });
        RunTitle();
        RunUntil([] { return IsPopUpShown(PopUp::AppUpdateNeeded); }, kTitlePatience);
    }
    // A new patch whose archive cannot be unpacked.
    void OpenAskDownloadPatch() {
        Web().PublishPatch(1, "broken.zip", "not an archive");
        RunTitle();
        RunUntil([] { return IsPopUpShown(PopUp::AskDownloadPatch); }, kTitlePatience);
        RunUntilIdle();
    }
    void OpenPatchFailed() {
        OpenAskDownloadPatch();
        Tap(kQuestionYes);
        RunUntil([] { return IsPopUpShown(PopUp::PatchFailed); }, kTitlePatience);
    }

    // ---- Put up directly: the real-time links and battles are the colosseum's and the raids' scenarios', and
    // nothing of the game opens the blocking questions of a script. ----

    void OpenFieldDisconnected() { g_pNPopUpMgr->AddPopUp(PopUp::FieldDisconnected, kLinkLost); }
    void OpenRaidDisconnected() { g_pNPopUpMgr->AddPopUp(PopUp::RaidDisconnected, kLinkLost); }
    void OpenRaidRoomClosed() { g_pNPopUpMgr->AddPopUp(PopUp::RaidRoomClosed, kNoticeTitle, kKickedFromRoom); }
    void OpenAskColloseumRevive() {
        g_pNPopUpMgr->AddPopUp(PopUp::AskColloseumRevive, GameText(kAskRevive, std::to_string(kSecondsToRevive)));
    }
    void OpenColloseumReviveOver() {
        g_pNPopUpMgr->AddPopUp(PopUp::ColloseumReviveOver, kNoticeTitle, GameText(kCannotRevive, kSecondsToRevive));
    }
    void OpenColloseumExit() {
        if (auto* countdown = g_pNPopUpMgr->AddPopUp<NUiGamePopUpColloseumExit>()) {
            countdown->SetTime(kSecondsToLeaveColosseum);
        }
    }
    void OpenRaidResult() {
        if (auto* result = g_pNPopUpMgr->AddPopUp<NUiGamePopUpRaidResult>()) result->UpdateResult(true);
    }
    void OpenAskKickRaidMember() {
        AskToConfirm(PopUp::AskKickRaidMember, kNoticeTitle, GameText(kAskExpelFromRaid, "Robin"), 4242);
    }
    void OpenBlocking(PopUp type) { g_pNPopUpMgr->AddPopUp(type, TitleText(kLeaveTitle), TitleText(kLeaveQuestion)); }
    void OpenBlockingQuestion() { OpenBlocking(PopUp::BlockingQuestion); }
    void OpenSecondBlockingQuestion() { OpenBlocking(PopUp::SecondBlockingQuestion); }
    void OpenBlockingMessage() { OpenBlocking(PopUp::BlockingMessage); }
    void OpenBlockingTitleMessage() { OpenBlocking(PopUp::BlockingTitleMessage); }

    // ---- A newcomer ----

    // The first lesson greets a newcomer at every log-in until it is done.
    void OpenLesson() {
        if (!IsPopUpShown(PopUp::Script)) LogInAgain();
        RunUntil([] { return IsPopUpShown(PopUp::Script); });
    }
    // A lesson is left only by doing it, by its skip button, or by quitting, which the back key offers.
    void DeclineToQuitTheLesson() {
        Back();
        ASSERT_TRUE(IsPopUpShown(PopUp::AskQuit)) << "the back key did not ask whether to quit";
        Tap({g_pNPopUpMgr->GetPopUp(PopUp::AskQuit), kQuestionNo});
        EXPECT_TRUE(IsPopUpShown(PopUp::Script));
        EXPECT_TRUE(IsInputEnabled()) << "input is locked in the lesson";
    }
    // New game data appears while the app is away.
    void OpenNewPatchAvailable() {
        static int version = 0;
        Web().PublishPatch(++version, "more.zip", "not read before the title");
        SpendInBackground(std::chrono::minutes(10));
    }

    // ---- Asked by a touch that opens no question ----

    // Among the requests sent since the last look.
    bool WentOut(enWEBProtocol id) {
        const std::vector<enWEBProtocol> sent = TakeRequests();
        return std::ranges::find(sent, id) != sent.end();
    }
    // The touch must send the request, so that its reply meets the edges.
    void TapToAsk(const test::Target& target, enWEBProtocol sends, const std::string& what) {
        TakeRequests();
        Tap(target);
        RunUntilIdle();
        EXPECT_TRUE(WentOut(sends)) << what << ": the touch sent no request " << static_cast<int>(sends);
    }
    // The game checks the price of a draw before it asks: at the edges "Cash" of the user info, and of the first
    // draw's reply, is below it and the draw is rightly refused, so the account's gems are heard as the server holds
    // them before each draw.
    void DrawEquipmentAndWings() {
        if (m_AtTheEdges) HearTheAccountsOwnValues();
        OpenScreen(Screen::Gotcha);
        Tap(kEquipmentTab);
        TapToAsk(kWeaponDraw, enWEBProtocol::ItemGotcha, "the equipment draw");
        Shoot("equipment_drawn");
        DismissMessages();
        if (m_AtTheEdges) HearTheAccountsOwnValues();
        Tap(kWingsTab);
        TapToAsk(kNormalWing, enWEBProtocol::GotchaWing, "the wing draw");
        Shoot("wing_drawn");
        ReturnToHub("the draws");
    }
    // The gift waits at the end of the roll.
    void TakeTheCreditsGift() {
        constexpr int kMaxDrags = 6;
        constexpr engine::Vec2 kRollUp{0, 300};
        OpenCredit();
        for (int drag = 0; drag < kMaxDrags && !IsShown(kGiftButton); ++drag) Drag(kCreditRoll, kRollUp);
        TapToAsk(kGiftButton, enWEBProtocol::CreditReward, "the credits' gift");
        Shoot("credits_gift_taken");
        ReturnToHub("the credits");
    }
    // The first day that may be claimed.
    void ClaimAnEventDay() {
        OpenEventLogin();
        const std::vector<stEventLoginInfo>& days = g_pNMyInfo->m_vecEventLoginInfo;
        const auto claimable = std::ranges::find(days, EventLoginState::Claimable, &stEventLoginInfo::eState);
        const int day = static_cast<int>(claimable - days.begin());
        if (claimable == days.end() || day >= kEventDays) {
            ADD_FAILURE() << "no day of the log-in event may be claimed";
        } else {
            TapToAsk(kClaimDay + day * kEventDayStride, enWEBProtocol::RecvEventLoginReward, "the event's day");
            Shoot("event_day_claimed");
        }
        ReturnToHub("the log-in event");
    }
    // The offer that the shop shows, not to be shown again today.
    void DeclineTheShopsOffer() {
        if (!g_pNMyInfo->m_bDayPackagePopUp2) {
            WithAccount([](server::Account& account) { account.dayOfferDue[1] = true; });
            LogInAgain();
            ReturnToHub("the log-in");
        }
        OpenScreen(Screen::Shop);
        RunUntilIdle();
        DeclineTheOffer(enWEBProtocol::NoDayPopup2);
    }
    // The offer that the way back from a battle shows.
    void DeclineTheLobbysOffer() {
        OpenDayPackage();
        DeclineTheOffer(enWEBProtocol::NoDayPopup);
    }
    void DeclineTheOffer(enWEBProtocol sends) {
        if (!IsPopUpShown(PopUp::DayPackage)) {
            ADD_FAILURE() << "the day's offer did not open";
        } else {
            Tap(kNotToday);
            TapToAsk(kCloseOffer, sends, "the offer's close");
        }
        ReturnToHub("the day's offer");
    }
    void CollectEveryCitysTax() {
        OpenMap();
        TapToAsk({Map(), kTaxAllButton}, enWEBProtocol::RecvTaxAll, "collecting every tax");
        Shoot("every_tax_collected");
        ReturnToHub("the taxes");
    }
    // Only the player's own city with a level that the charts hold, below the top, grows, and only with the hearts
    // that the level needs: at the edges the city list's "nState" and "nLevel" and the user info's "Heart" at their
    // limits rightly offer no growth. The account's hearts and the list that the world map holds are asked for again
    // and heard as the server holds them; the world map's own visit and the hub still meet them at their limits.
    void GiveACityHearts() {
        if (m_AtTheEdges) {
            HearTheAccountsOwnValues();
            OpenScreen(Screen::WorldMap);
            Web().AnswerSoundly(Id::GetMapInfo);
            g_Http->SendGetMapInfoReq();
            RunUntilIdle();
        }
        OpenCityPanel();
        TapToAsk({Map(), kGrowButton}, enWEBProtocol::AddCityExp, "the city's hearts");
        Shoot("city_grown");
        ReturnToHub("the city");
    }
    // At the edges a hero's skill or attribute may name no row of the charts, and the page then leaves that row as
    // it was, so the attribute raised is the first one whose skill and attribute the charts hold, below the top
    // level, on a hero of the player's own (ChooseAHero). The hero's level ("nLevel" of the hero list) comes as 0
    // three times in four, and the page rightly keeps every row locked below the first level; the game checks the
    // price before it asks, and "Gold" of the user info at its limits is below it: the account and the heroes are
    // heard as the server holds them, the heroes here only once the inventory is built, as ChooseAHero hears them
    // while it builds.
    static bool Raisable(const stSkillInfo& skill) {
        const TblSkillAttr* attribute = g_pNTblSkillAttr->GetRecord(skill.nAttrID);
        return g_pNTblSkill->GetRecord(skill.nSkillID) && attribute && attribute->nextAttrId > 0;
    }
    static bool HasAnAttributeToRaise(const stCharInfo& hero) {
        return hero.IsOwned() && std::ranges::any_of(hero.SkillInfo, Raisable);
    }
    void RaiseAnAttribute() {
        if (m_AtTheEdges) {
            HearTheAccountsOwnValues();
            if (screens::Switchboard().HasUiGame(Screen::Inven)) HearTheHeroesSoundly();
        }
        ChooseAHero(HasAnAttributeToRaise);
        Tap(kSkillsTab);
        Tap(kAttributesTab);
        const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
        int row = 0;
        while (hero && row + 1 < kHeroSkillCount && !Raisable(hero->SkillInfo[row])) ++row;
        TapToAsk(kFirstAttributeLevelUp + row * kAttributeRowStep, enWEBProtocol::AttrLevelUp, "the attribute");
        Shoot("attribute_raised");
        ReturnToHub("the attributes");
    }
    // The fight that a start sent, won at once, until its result shows.
    void WinTheFight(enWEBProtocol result, const std::string& what) {
        RunUntilScene(eSCENE_TYPE::Battle);
        RunUntil([] { return g_pNStage->GetIsBattleState() && !g_pNStage->IsGameOver(); });
        TakeRequests();
        if (!FellTheEnemies()) return;
        RunUntil([] { return IsPopUpShown(PopUp::Result) && g_pNIndicator->GetCount() == 0; });
        EXPECT_TRUE(WentOut(result)) << what << ": the fight sent no result";
        Shoot(what);
    }
    // The dragon sword worn by the hero, and crafted where it is. A try at the edges that put it on leaves it worn,
    // and no longer in the list, for the next.
    void CraftAWornItem() {
        OpenItems(kWeaponItemTab);
        const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
        if (!hero || hero->EquipItem[EquipSlot::Weapon].nID != kDragonSword) {
            TapItem(kDragonSword, 7);
            Tap(kApply);
            SayYes(PopUp::AskEquipItem, enWEBProtocol::EquipItem, "wearing the sword");
        }
        Tap(kWeaponSlot);
        Tap(kWornEnhance);
        Tap(kApply);
        TapToAsk(kCraft, enWEBProtocol::ItemCraftEquip, "the worn item's craft");
        Shoot("worn_item_crafted");
        ReturnToHub("the worn item's craft");
    }
    // How many of the player's heroes the selected floor of the tower's hell takes: its "nHeroCount" places, for
    // heroes that meet its condition ("eMainType", "eSubType"), and no more than a party holds.
    static int HeroesTheHellFloorTakes() {
        const NMyInfo& me = *g_pNMyInfo;
        const int floor = me.GetSelectHellGateID(HellGateLevel::Hell);
        const TblHellGate* row = g_pNTblHellGateHell->GetRecord(floor);
        if (!row) return 0;
        const auto met = std::ranges::count_if(me.m_vecCharInfo, [floor](const stCharInfo& hero) {
            return hero.IsOwned() && NHelper::GetAbleHellGateHero(floor, hero.nID);
        });
        return std::min({static_cast<int>(met), row->heroCount, kPartySize});
    }
    // A floor of the tower's hell, fought by four heroes. At the edges the floor may take fewer: a party goes with
    // those, and one that asks more heroes than a party holds is asked whether to go with fewer, and goes. A floor of
    // no places, or whose condition none of the heroes meets, leaves the party's first place empty, and the game
    // rightly refuses the fight: the hell's floors are then heard again as the server holds them. They still meet the
    // edges as the tour shows the screen.
    void WinAHellFloor() {
        OpenScreen(Screen::HellGate);
        Tap(kHellDifficulty);
        RunUntilIdle();
        if (m_AtTheEdges && HeroesTheHellFloorTakes() == 0) {
            Web().AnswerSoundly(Id::GetHellGateHellTable);
            g_Http->SendGetHellGateHellTableReq();
            RunUntilIdle();
        }
        Tap(kHellReady);
        EmptyPartyDownTo(0);
        ChooseHeroesUpTo(m_AtTheEdges ? HeroesTheHellFloorTakes() : kPartySize);
        GoWithTheParty(kGoBattle, enWEBProtocol::HellGateHellStart, "the hell floor's start");
        WinTheFight(enWEBProtocol::HellGateHellResult, "hell_floor_won");
        Tap(kToLobby);
        BackInTheLobby();
    }
    // The chapter before the player's has earned its missions; the first still unpaid is claimed.
    void ClaimAChaptersMission() {
        OpenScreen(Screen::SingleMode);
        // The three pages take turns: the one behind the shown page comes into view, and its tags are the first.
        const bool turned = IsShown(kPreviousChapter);
        if (turned) Tap(kPreviousChapter);
        RunUntilIdle();
        const NUiGameSingleMode* screen = screens::Switchboard().getUiGameSingleMode();
        const int shown = screen ? screen->GetShownChapter() : 1;
        Tap((turned ? 0 : kShownChapterPage) + kChapterMission);
        const stSingleModeInfo* chapter = g_pNMyInfo->GetSingleModeInfoNID(shown);
        int row = -1;
        for (int mission = 0; chapter && row < 0 && mission < kSingleMissionCount; ++mission) {
            if (chapter->Mission[mission].nState == MissionState::RewardReady) row = mission;
        }
        if (row < 0) {
            ADD_FAILURE() << "no mission of the chapter may be claimed";
        } else {
            TapToAsk(kMissionClaim + row * kMissionRowStep, enWEBProtocol::GetSingleModeReward, "the mission");
            Shoot("mission_claimed");
        }
        ReturnToHub("the single mode");
    }

    // ---- Visiting ----

    void Visit(std::span<const PopUpRow> rows) {
        for (const PopUpRow& row : rows) {
            SCOPED_TRACE(row.name);
            Judged(row.name, [&] {
                for (const bool again : {false, true}) {
                    (this->*row.open)();
                    if (row.exit != Exit::ByItself) RunUntilIdle();
                    if (!IsPopUpShown(row.type)) {
                        ADD_FAILURE() << row.name << " did not open" << (again ? " again" : "");
                    } else if (!again) {
                        Shoot(row.name);
                        LookAgainLater(row);
                    }
                    if (again && row.exit == Exit::Yes) {
                        SayYes(row.type, row.yesSends, row.name, row.yes);
                    } else {
                        LeavePopUp(row);
                    }
                    row.settle ? (this->*row.settle)() : ReturnToHub(row.name);
                }
            });
        }
    }

    // At the edges the answers may keep a dialog out of reach (no hero to choose, a list left empty). A step that
    // does not get there is tried again from a fresh log-in with the rotation started elsewhere, so that its fields
    // meet other values; one that no try reaches fails the test, unless the table of steps that may go unreached
    // lists it. What the tour judges fails it at any try, and a sanitizer report ends the program.
    template <class Step>
    void Judged(const std::string& name, Step step) {
        if (!m_AtTheEdges) return step();
        std::vector<std::string> misses;
        for (int attempt = 0; attempt < kTriesAtTheEdges; ++attempt) {
            if (attempt > 0) StartAgainAtTheEdges(attempt);
            std::string miss = JudgedTry(step);
            if (miss.empty()) break;
            misses.push_back(std::move(miss));
        }
        // The thinned answers were for this step only: the next one hears every field at its limits again.
        if (!misses.empty()) {
            Web().AnswerAtTheEdges(NextSeedAtTheEdges());
            HearTheLessonsDone();
        }
        const std::string test = TestAndShape();
        const bool mayGoUnreached = std::ranges::any_of(
            kMayGoUnreachedAtTheEdges, [&](const Unreached& row) { return test == row.test && name == row.step; });
        if (misses.empty()) {
            ++m_ReachedAtFirstTry;
            EXPECT_FALSE(mayGoUnreached) << name
                                         << " was reached at the first try at the edges: its row leaves the table";
            return;
        }
        const std::string reached =
            misses.size() < kTriesAtTheEdges
                ? fmt::format("reached at try {} of {}, 1 field in {} at its limits", misses.size() + 1,
                              kTriesAtTheEdges, OneFieldIn(static_cast<int>(misses.size())))
                : fmt::format("reached at none of {} tries", kTriesAtTheEdges);
        m_Retried.push_back(fmt::format("{} ({}): {}", name, reached, fmt::join(misses, " | ")));
        if (misses.size() < kTriesAtTheEdges) {
            EXPECT_FALSE(mayGoUnreached) << name << " was reached at the edges: its row leaves the table";
        } else if (!mayGoUnreached) {
            ADD_FAILURE() << name << " was reached at no try at the edges: " << misses.front();
        }
    }

    // One try of a step at the edges: the first failure that the tour does not judge, or nothing once it got there.
    template <class Step>
    std::string JudgedTry(Step& step) {
        testing::TestPartResultArray results;
        {
            const testing::ScopedFakeTestPartResultReporter intercept(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            step();
            // What the step left on the screen, as it goes.
            LookAgain();
            StopLooking();
        }
        return KeepJudged(results);
    }

    // Fails the test by every failure that the tour judges, wherever the step was: the first of the others, which
    // only tell that the step was not reached, is returned.
    static std::string KeepJudged(const testing::TestPartResultArray& results) {
        static const std::regex kJudged(
            "shows a negative number|is garbled|are negative|input is locked|with no dialog in front|the back key "
            "closed|the back key did not");
        std::string firstMiss;
        for (int i = 0; i < results.size(); ++i) {
            const testing::TestPartResult& result = results.GetTestPartResult(i);
            if (std::regex_search(result.message(), kJudged)) {
                ADD_FAILURE_AT(result.file_name() ? result.file_name() : "?", result.line_number()) << result.message();
            } else if (firstMiss.empty()) {
                firstMiss = result.message();
            }
        }
        constexpr std::size_t kShownLength = 120;
        firstMiss = firstMiss.substr(0, firstMiss.find("\nGoogle Test trace"));
        std::ranges::replace(firstMiss, '\n', ' ');
        return firstMiss.substr(0, kShownLength);
    }

    // A fresh log-in whose answers start the rotation elsewhere and put fewer fields at their limits: one in three,
    // then one in nine, and so on. The title's own tours have no log-in to repeat.
    static int OneFieldIn(int attempt) {
        int oneIn = 1;
        for (int thinner = 0; thinner < attempt; ++thinner) oneIn *= kThinnedBy;
        return oneIn;
    }
    // A log-in that does not get through leaves the next try to miss, but input that it leaves locked or a number that
    // it shows amiss fails the test.
    void StartAgainAtTheEdges(int attempt) {
        Web().AnswerAtTheEdges(NextSeedAtTheEdges(), OneFieldIn(attempt));
        HearTheLessonsDone();
        if (!m_LoggedIn) return;
        testing::TestPartResultArray results;
        {
            const testing::ScopedFakeTestPartResultReporter intercept(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            Look("the log-in again");
            LogInAgain();
            RunUntilIdle();
            LookAgain();
            StopLooking();
            EXPECT_TRUE(CurrentScreen() != Screen::Hub || TouchesAreFree()) << "input is locked after the log-in again";
        }
        KeepJudged(results);
    }

    // Each rotation of a test starts elsewhere, so that a later try or step does not hear the values of an earlier one.
    std::uint32_t m_RotationsAtTheEdges = 0;
    std::uint32_t NextSeedAtTheEdges() { return SeedOfThisTest() + ++m_RotationsAtTheEdges; }

    static std::string TestAndShape() {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test.name();
        return name.substr(0, name.find('/')) + "/" + GetParam().name;
    }

    // What each try of the steps at the edges came to, told at the end of the test.
    int m_ReachedAtFirstTry = 0;
    std::vector<std::string> m_Retried;

    void TearDown() override {
        if (!m_AtTheEdges) return;
        std::cout << TestAndShape() << ": " << m_ReachedAtFirstTry << " steps of the tour reached at the first try at "
                  << "the edges, " << m_Retried.size() << " not:\n";
        for (const std::string& miss : m_Retried) std::cout << "  " << miss << '\n';
    }

    void ReturnToHub() { ReturnToHub("the last dialog"); }

    // The body of a test, or at the edges the death that a known fault still brings it.
    template <class Body>
    void Play(Body body) {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        const auto* known = std::ranges::find_if(
            kKnownFaultsAtTheEdges, [&](const KnownFault& fault) { return m_AtTheEdges && test == fault.test; });
        if (known == std::end(kKnownFaultsAtTheEdges)) return body();
        // The game runs threads, so the dying run starts the program afresh.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(body(), known->report);
    }

protected:
    void SetUp() override {
        AnswerAtTheEdgesIfAsked();
        LogIn(Preset::Veteran, GetParam().size);
        m_LoggedIn = true;
    }

    // Each test and shape starts the rotation elsewhere, so that over the tour every field meets every value.
    void AnswerAtTheEdgesIfAsked() {
        if (!GetParam().atTheEdges) return;
        m_AtTheEdges = true;
        // A long list of heroes tells its copies apart by their ids, so the player may own rows of the hero chart
        // that have no AI file, as the raid's bosses do; such a hero in the party asks for the AI file of no name,
        // which the game reads as none.
        AllowMissing("missing file: .nai");
        Web().AnswerAtTheEdges(SeedOfThisTest());
        HearTheLessonsDone();
    }
    // At the edges the list of lessons done may come empty at a log-in, and the hub then plays the first lesson over
    // every dialog, as it rightly does for a player who has done none: the log-ins of the tour hear the account's own
    // list. The newcomer's tour meets the lessons.
    void HearTheLessonsDone() { Web().AnswerSoundly(Id::GetTutorial); }
    static std::uint32_t SeedOfThisTest() {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::uint32_t seed = 2166136261u;
        for (const char c : std::string(test.test_suite_name()) + test.name())
            seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
        return seed;
    }

    void Shoot(const std::string& name) {
        Screenshot(fmt::format("{}_{}_{}", m_AtTheEdges ? "edges" : "tour", GetParam().name, name));
        Look(name);
    }

    // ---- Looking at the numbers shown, at the edges ----

    // A text may change after the shot, as a countdown or a number counting up does, or come into view as the list
    // scrolls: what was shot is looked at again every few frames until the step ends, and each fault is told once.
    // Looking at every frame made the hub's and the inventory's dialogs at the edges take about 45 % longer than
    // looking only at the shots; every tenth frame, with the dialogs' moment before leaving, about 20 %.
    static constexpr int kFramesBetweenLooks = 10;
    // A dialog stays this long after its shot before the tour leaves it, so that what it shows later is seen.
    static constexpr float kSecondLookSeconds = 2.5f;

    void Look(const std::string& name) {
        if (!m_AtTheEdges) return;
        if (name != m_Looking) m_SeenAmiss.clear();
        m_Looking = name;
        LookAgain();
    }
    void LookAgain() {
        m_FramesSinceLook = 0;
        if (!m_AtTheEdges || m_Looking.empty()) return;
        const auto minusMeant = [&](const NUiText& text) { return IsSigned(m_Looking, text); };
        for (std::string& fault : test::NumbersShownAmiss(minusMeant)) {
            if (m_SeenAmiss.insert(fault).second) ADD_FAILURE() << m_Looking << ": " << fault;
        }
    }
    void StopLooking() {
        m_Looking.clear();
        m_SeenAmiss.clear();
    }
    void BeforeFrame() override {
        if (!m_Looking.empty() && ++m_FramesSinceLook >= kFramesBetweenLooks) LookAgain();
    }
    // A dialog that stays until the tour leaves it is left once what it shows later has been seen.
    void LookAgainLater(const PopUpRow& row) {
        if (!m_AtTheEdges || row.exit == Exit::ByItself) return;
        RunSeconds(kSecondLookSeconds);
        LookAgain();
    }

    // What was shot last, looked at again as the step goes on; empty between steps.
    std::string m_Looking;
    std::set<std::string> m_SeenAmiss;
    int m_FramesSinceLook = 0;

    // Set before the log-in: the server answers at the edges, and what is shown is checked.
    bool m_AtTheEdges = false;
    // A step that missed at the edges is tried again from a new log-in.
    bool m_LoggedIn = false;

    // No count, price, level or time on the screen is negative, and no text shows a number that its code did not
    // fill in or a float's exponent.
    // Texts whose minus is meant: the gold that a raider took, on a row of the log where the player was invaded, the
    // honour that a guild battle cost, and the stamina that a battle costs, on its preparation.
    static bool IsSigned(const std::string& where, const NUiText& text) {
        if (where == "invasion_log") return IsGoldTakenByARaider(text);
        // The honour that a guild battle cost, when the server holds less than before it.
        constexpr int kHonourLine = 46;
        if (where == "guild_battle_damage_ranking") return text.getTag() == kHonourLine || test::IsStaminaCost(text);
        // The sanction chart answers a text that it lacks with words that show the number asked for, as it came.
        if (where == "sanction") return text.GetText().starts_with("NTblPunishMsgTable Invalid Index : ");
        return test::IsStaminaCost(text);
    }
    // The row's own entry of the log tells whether the player was invaded there: a button of the row may lie past the
    // list's edge while its gold is still on the screen.
    static bool IsGoldTakenByARaider(const NUiText& text) {
        const auto* log = g_pNPopUpMgr->GetPopUp<NUiGamePopUpInvadeLog>();
        const NUiScrollInvadeLog* list = log ? log->getScroll() : nullptr;
        for (int row = 0; list && row < list->GetUiListCount(); ++row) {
            const stUiInvadeLogItem* shown = list->GetRow(row);
            if (!shown || shown->m_UiTextMoney.get() != &text) continue;
            const stInvadeLogInfo* entry = g_pNMyInfo->GetInvadeLogInfo(shown->m_nDataIdx);
            return entry && entry->nType == InvadeLogType::Defense && entry->nLootGold > 0;
        }
        return false;
    }

    void OpenScreen(Screen screen) {
        if (CurrentScreen() != screen) OpenLobbyScreen(screen);
    }
    // A screen from the hub. At the edges the colosseum's open check answers "bBattle" 1: the colosseum opens on no
    // other value of it, and says that it is closed now, so that no value at the limits lets it open.
    // A try that ended on another screen, as the world map, goes back to the hub first: that screen lies over the
    // town, and the building's button under it takes no touch.
    void OpenLobbyScreen(Screen screen) {
        if (m_AtTheEdges && screen == Screen::Colloseum) Web().ReplaceReply(Id::BattleInfo, {{"bBattle", 1}});
        GoBackToHub();
        OpenFromHub(screen);
    }

    static std::string OpenDialogs() {
        std::string types;
        for (const auto& child : g_pNPopUpMgr->getChildren()) {
            if (const auto* dialog = dynamic_cast<const NUiGamePopUpBase*>(child.get())) {
                types += fmt::format("{} ", static_cast<int>(dialog->GetPopUpType()));
            }
        }
        return types;
    }

    // Back on the hub with nothing in front of it, and a touch would be taken.
    void ExpectHubLive(const char* after) {
        EXPECT_EQ(CurrentScreen(), Screen::Hub) << "after " << after;
        EXPECT_EQ(OpenDialogs(), "") << "after " << after;
        EXPECT_TRUE(IsInputEnabled() && g_pNStage->IsInputOpen()) << "input is locked after " << after;
    }

    // A screen's panel takes the first back of its own, as the world map's city panel does, and shrinks away.
    void GoBackToHub() {
        constexpr int kMaxBacks = 3;
        constexpr float kPanelSeconds = 0.5f;
        for (int back = 0; back < kMaxBacks && CurrentScreen() != Screen::Hub; ++back) {
            Tap({screens::LobbyHub(), kBackBar});
            RunSeconds(kPanelSeconds);
        }
    }
    void LeaveScreen(const char* name) {
        GoBackToHub();
        ExpectHubLive(name);
    }

    void LeavePopUp(const PopUpRow& row) {
        switch (row.exit) {
            case Exit::BackKey:
            case Exit::Yes: return LeaveByBackKey(row.type);
            case Exit::Button:
                AskToQuitInstead(row.type);
                if (IsShown(kQuestionYes)) Tap(kQuestionYes);
                return;
            case Exit::TakenAway:
                AskToQuitInstead(row.type);
                g_pNPopUpMgr->ClosePopUp(row.type);
                return RunUntilIdle();
            case Exit::ByItself: RunUntilIdle(); return;
        }
    }

    void LeaveByBackKey(PopUp type) {
        // A dialog that is still unfolding keeps the key.
        constexpr float kUnfoldSeconds = 0.5f;
        Back();
        if (IsPopUpShown(type)) {
            RunSeconds(kUnfoldSeconds);
            Back();
        }
        if (!IsPopUpShown(type)) return;
        for (const int button : {kQuestionNo, kQuestionYes}) {
            if (test::Target(button).Find() && IsShown(button)) return Tap(button);
        }
    }

    // The back key leaves a blocking dialog where it is and asks whether to quit, which the player declines. At the
    // edges a list of lessons done may come empty, and the hub then starts the first lesson over the dialog: the
    // lesson's dialog takes the back key first and asks in its own words, and the try misses.
    void AskToQuitInstead(PopUp type) {
        if (!IsPopUpShown(type) || GetPopUpTraits(type).backKey != eBACK_KEY_RULE::Blocking) return;
        if (IsPopUpShown(PopUp::Script) && type != PopUp::Script) {
            ADD_FAILURE() << "a lesson stands over the dialog";
            return;
        }
        Back();
        EXPECT_TRUE(IsPopUpShown(type)) << "the back key closed a blocking dialog";
        EXPECT_TRUE(IsPopUpShown(PopUp::AskQuitAtTitle)) << "the back key did not ask whether to quit";
        if (IsPopUpShown(PopUp::AskQuitAtTitle)) Tap({g_pNPopUpMgr->GetPopUp(PopUp::AskQuitAtTitle), kQuestionNo});
    }

    void ReturnToHub(const char* name) {
        constexpr int kMaxDialogs = 4;
        for (int dialog = 0; dialog < kMaxDialogs && !g_pNPopUpMgr->getChildren().empty(); ++dialog) Back();
        LeaveScreen(name);
    }
};

constexpr PopUpRow kHubPopUps[] = {
    {PopUp::Avatar, "avatar", &Tour::OpenAvatar},
    {PopUp::Flag, "flag", &Tour::OpenFlag},
    {PopUp::Option, "options", &Tour::OpenOption},
    {PopUp::EventLogin, "event_login", &Tour::OpenEventLogin},
    {PopUp::Chat, "chat", &Tour::OpenChat},
    {PopUp::SelectPvP, "select_pvp", &Tour::OpenSelectPvP},
    {PopUp::Vip, "vip_offer", &Tour::OpenVip},
    {PopUp::BuyStamina, "buy_stamina", &Tour::OpenBuyStamina, Exit::Yes, nullptr, enWEBProtocol::BuyStamina,
     kBuyStamina},
    {PopUp::LackChangeCount, "no_purchases_left", &Tour::OpenLackChangeCount},
    {PopUp::AskQuit, "ask_quit", &Tour::OpenAskQuit},
    {PopUp::Coupon, "coupon", &Tour::OpenCoupon},
    {PopUp::Credit, "credits", &Tour::OpenCredit},
    {PopUp::AskChangeLanguage, "ask_change_language", &Tour::OpenAskChangeLanguage},
    {PopUp::AskChangeServer, "ask_change_server", &Tour::OpenAskChangeServer},
    {PopUp::AskFacebookLogin, "ask_facebook_login", &Tour::OpenAskFacebookLogin},
    {PopUp::AskSocialLogout, "ask_social_logout", &Tour::OpenAskSocialLogout},
};

constexpr PopUpRow kInventoryPopUps[] = {
    {PopUp::AskUnequipItem, "ask_unequip", &Tour::OpenAskUnequipItem},
    {PopUp::AskEquipItem, "ask_equip", &Tour::OpenAskEquipItem},
    {PopUp::ItemEnhance, "item_enhance", &Tour::OpenItemEnhance},
    {PopUp::ItemOverEn, "item_over_enhance", &Tour::OpenItemOverEn},
    {PopUp::ItemCraft, "item_craft", &Tour::OpenItemCraft, Exit::Yes, nullptr, enWEBProtocol::ItemCraftInven, kCraft},
    {PopUp::ItemSell, "item_sell", &Tour::OpenItemSell},
    {PopUp::ItemSum, "item_merge", &Tour::OpenItemSum},
    {PopUp::ItemExp, "exp_potions", &Tour::OpenItemExp},
    {PopUp::AskBuyItemSlot, "ask_buy_slots", &Tour::OpenAskBuyItemSlot, Exit::Yes, nullptr, enWEBProtocol::BuyItemSlot},
    {PopUp::Sort, "item_sort", &Tour::OpenItemSort},
    {PopUp::Sort, "hero_sort", &Tour::OpenHeroSort},
    {PopUp::AskUpgradeHero, "ask_evolve", &Tour::OpenAskUpgradeHero},
    {PopUp::HeroEnhance, "hero_enhance", &Tour::OpenHeroEnhance},
    {PopUp::UpgradeResult, "upgrade_card", &Tour::OpenUpgradeResult},
    {PopUp::AskGoWorldMap, "ask_go_world_map", &Tour::OpenAskGoWorldMap},
};

constexpr PopUpRow kShopPopUps[] = {
    {PopUp::AskBuyShopItem, "ask_buy_goods", &Tour::OpenAskBuyShopItem},
    {PopUp::AskBuyPackage, "ask_buy_package", &Tour::OpenAskBuyPackage},
    {PopUp::AskBuyVipPackage, "ask_buy_vip_package", &Tour::OpenAskBuyVipPackage},
    {PopUp::AskGoShop, "ask_go_shop", &Tour::OpenAskGoShop},
    {PopUp::AskRefreshShop, "ask_refresh_shop", &Tour::OpenAskRefreshShop},
    {PopUp::AskBuyRotatingShopItem, "ask_buy_offer", &Tour::OpenAskBuyRotatingShopItem},
    {PopUp::AskBuyEventShopSlot, "ask_open_slot", &Tour::OpenAskBuyEventShopSlot},
    {PopUp::InventoryFull, "inventory_full", &Tour::OpenInventoryFull},
    {PopUp::GotchaResult, "gacha_result", &Tour::OpenGotchaResult},
    {PopUp::AskTreasureHuntReward, "ask_draw_treasure", &Tour::OpenAskTreasureHuntReward},
    {PopUp::ClassPieceOpen, "treasure_reveal", &Tour::OpenClassPieceOpen},
    {PopUp::AskRefreshTreasureHunt, "ask_new_board", &Tour::OpenAskRefreshTreasureHunt},
    {PopUp::VipLevelUp, "vip_level_up", &Tour::OpenVipLevelUp},
};

// Bought, each of them asked first. The goods come by mail.
constexpr PopUpRow kPurchases[] = {
    {PopUp::AskBuyShopItem, "ask_buy_goods", &Tour::OpenAskBuyShopItem, Exit::Yes, nullptr, enWEBProtocol::BuyShopItem},
    {PopUp::AskBuyPackage, "ask_buy_package", &Tour::OpenAskBuyPackage, Exit::Yes, nullptr, enWEBProtocol::BuyPackage},
    {PopUp::AskBuyVipPackage, "ask_buy_vip_package", &Tour::OpenAskBuyVipPackage, Exit::Yes, nullptr,
     enWEBProtocol::BuyPackage},
    {PopUp::AskBuyEventShopSlot, "ask_open_slot", &Tour::OpenAskBuyEventShopSlot, Exit::Yes, nullptr,
     enWEBProtocol::BuyEventShopSlot},
    {PopUp::AskRefreshTreasureHunt, "ask_new_board", &Tour::OpenAskRefreshTreasureHunt, Exit::Yes, nullptr,
     enWEBProtocol::RefreshTreasureHunt},
};

constexpr PopUpRow kSocialPopUps[] = {
    {PopUp::CharInfo, "friend_card", &Tour::OpenFriendCard},
    {PopUp::AskDeleteFriend, "ask_delete_friend", &Tour::OpenAskDeleteFriend, Exit::Yes, nullptr,
     enWEBProtocol::DeleteFriend},
    {PopUp::AskAcceptFriend, "ask_accept_friend", &Tour::OpenAskAcceptFriend, Exit::Yes, nullptr,
     enWEBProtocol::AgreeFriendOrder},
    {PopUp::AskRefuseFriend, "ask_refuse_friend", &Tour::OpenAskRefuseFriend, Exit::Yes, nullptr,
     enWEBProtocol::AgreeFriendOrder},
    {PopUp::AskAddFriend, "ask_add_friend", &Tour::OpenAskAddFriend, Exit::Yes, nullptr,
     enWEBProtocol::RequestAddFriend},
    {PopUp::GuildInfo, "guild_info", &Tour::OpenGuildInfo},
    {PopUp::GuildExplain, "guild_help", &Tour::OpenGuildExplain},
    {PopUp::AskLeaveGuild, "ask_leave_guild", &Tour::OpenAskLeaveGuild},
};

constexpr PopUpRow kOutsideGuildPopUps[] = {
    {PopUp::CreateGuild, "create_guild", &Tour::OpenCreateGuild},
};

constexpr PopUpRow kGuildMasterPopUps[] = {
    {PopUp::ChangeGuildIcon, "guild_icon", &Tour::OpenChangeGuildIcon},
    {PopUp::AskAcceptGuildMember, "ask_accept_member", &Tour::OpenAskAcceptGuildMember},
    {PopUp::AskRefuseGuildMember, "ask_refuse_member", &Tour::OpenAskRefuseGuildMember, Exit::Yes, nullptr,
     enWEBProtocol::GuildMgrRequestOrder},
    {PopUp::AskChangeGuildMaster, "ask_hand_over_guild", &Tour::OpenAskChangeGuildMaster},
    {PopUp::AskKickGuildMember, "ask_expel_member", &Tour::OpenAskKickGuildMember, Exit::Yes, nullptr,
     enWEBProtocol::KickGuildMember},
    // Disbanded, the guild is no more.
    {PopUp::AskDisbandGuild, "ask_disband_guild", &Tour::OpenAskDisbandGuild, Exit::Yes, nullptr,
     enWEBProtocol::ReleaseGuild},
};

// In a guild founded again, handed over: the player is its master no more.
constexpr PopUpRow kHandOverPopUps[] = {
    {PopUp::AskChangeGuildMaster, "hand_over_guild", &Tour::OpenAskChangeGuildMaster, Exit::Yes, nullptr,
     enWEBProtocol::ChangeGuildMaster},
};

// The preparation for a city's battle and what it asks.
constexpr PopUpRow kFieldPopUps[] = {
    {PopUp::Ready, "ready", &Tour::OpenReady},
    {PopUp::AskAutoStage, "ask_auto_repeat", &Tour::OpenAskAutoStage},
    {PopUp::UseItem, "potions", &Tour::OpenUseItem},
    {PopUp::Sort, "ready_sort", &Tour::OpenReadySort},
    {PopUp::AskStartSmallParty, "ask_small_party", &Tour::OpenAskStartSmallParty},
    {PopUp::AskBuyStamina, "ask_buy_stamina", &Tour::OpenAskBuyStamina, Exit::Yes, nullptr,
     enWEBProtocol::BuyStaminaInfo},
};

// A city's sweep, its shield, its defence and the search for one to invade; a test of their own, since at the edges
// each long list that the world map reads makes every visit slow.
constexpr PopUpRow kSweepAndDefencePopUps[] = {
    {PopUp::SweepResult, "sweep_result", &Tour::OpenSweepResult},
    {PopUp::AskBuyShield, "ask_buy_shield", &Tour::OpenAskBuyShield},
    {PopUp::Defender, "defenders", &Tour::OpenDefender},
    {PopUp::InvadeLog, "invasion_log", &Tour::OpenInvadeLog},
    // The search that saying yes starts is the last.
    {PopUp::AskInvadeSearch, "ask_drop_shield", &Tour::OpenAskInvadeSearch, Exit::Yes, nullptr,
     enWEBProtocol::SearchInvad},
};

constexpr PopUpRow kModePopUps[] = {
    {PopUp::AskResetPvPCount, "ask_reset_entries", &Tour::OpenAskResetPvPCount, Exit::Yes, nullptr,
     enWEBProtocol::ResetPvPCount},
    {PopUp::SingleMisson, "chapter_mission", &Tour::OpenSingleMisson},
    {PopUp::GuildExplain, "single_mode_rules", &Tour::OpenSingleModeRules},
    {PopUp::AskResetSingleModeCount, "ask_reset_plays", &Tour::OpenAskResetSingleModeCount, Exit::Yes, nullptr,
     enWEBProtocol::ResetSingleModeCount},
    {PopUp::AskBuyCave, "ask_open_cave", &Tour::OpenAskBuyCave, Exit::Yes, nullptr, enWEBProtocol::BuyCave},
    {PopUp::RaidRoom, "make_room", &Tour::OpenMakeRoom},
    {PopUp::RaidRoom, "find_room", &Tour::OpenFindRoom},
    {PopUp::ColloseumScore, "colosseum_log", &Tour::OpenColloseumScore},
};

// Once a cave is being searched. Finished at once, its finds are collected.
constexpr PopUpRow kCavePopUps[] = {
    {PopUp::CaveResult, "cave_search", &Tour::OpenCaveResult},
    {PopUp::AskFinishCaveNow, "ask_finish_cave", &Tour::OpenAskFinishCaveNow, Exit::Yes, nullptr,
     enWEBProtocol::NowEndCave},
};

// The same cave searched again by the same party, and called off.
constexpr PopUpRow kCaveCallOffPopUps[] = {
    {PopUp::AskCancelCave, "ask_call_off_cave", &Tour::OpenAskCancelCave, Exit::Yes, nullptr,
     enWEBProtocol::CancelCave},
};

// Each fight is started by touch and won at once.
constexpr PopUpRow kBattlePopUps[] = {
    {PopUp::AskGiveUpBattle, "ask_give_up", &Tour::OpenAskGiveUpBattle, Exit::BackKey, &Tour::ResumeBattle},
    {PopUp::Result, "result", &Tour::OpenResult, Exit::BackKey, &Tour::BackInTheLobby},
    {PopUp::Indigator, "way_back", &Tour::OpenIndigator, Exit::ByItself, &Tour::BackInTheLobby},
    {PopUp::DayPackage, "day_package", &Tour::OpenDayPackage},
    {PopUp::Damage, "damage_ranking", &Tour::OpenDamage, Exit::BackKey, &Tour::BackInTheLobby},
    {PopUp::Opening, "prologue", &Tour::OpenOpening, Exit::BackKey, &Tour::PassTitleAgain},
};

constexpr PopUpRow kServerPopUps[] = {
    {PopUp::Message, "message", &Tour::OpenMessage},
    {PopUp::AskUseBonusItem, "ask_use_charm", &Tour::OpenAskUseBonusItem, Exit::Yes, nullptr,
     enWEBProtocol::UseBonusItem},
    {PopUp::ResendRequest, "ask_resend", &Tour::OpenResendRequest, Exit::Button},
    {PopUp::ServerMaintenance, "maintenance", &Tour::OpenServerMaintenance, Exit::TakenAway},
    {PopUp::AccountBlocked, "account_blocked", &Tour::OpenAccountBlocked, Exit::TakenAway},
    {PopUp::AccountBlocked, "sanction", &Tour::OpenSanction, Exit::TakenAway, &Tour::LiftSanction},
    {PopUp::LoggedInElsewhere, "logged_in_elsewhere", &Tour::OpenLoggedInElsewhere, Exit::TakenAway},
    {PopUp::AskLinkFacebook, "ask_move_link", &Tour::OpenAskLinkFacebook},
    {PopUp::AskLoadFacebookAccount, "ask_load_account", &Tour::OpenAskLoadFacebookAccount},
};

constexpr PopUpRow kBackgroundPopUps[] = {
    {PopUp::Check, "server_closed", &Tour::OpenCheck, Exit::TakenAway},
    {PopUp::ReturnToTitle, "new_day", &Tour::OpenReturnToTitle, Exit::Button, &Tour::PassTitleAgain},
    {PopUp::NewPatchAvailable, "new_game_data", &Tour::OpenNewPatchAvailable, Exit::TakenAway, &Tour::WithdrawPatch},
};

constexpr PopUpRow kNewcomerPopUps[] = {
    {PopUp::Script, "lesson", &Tour::OpenLesson, Exit::ByItself, &Tour::DeclineToQuitTheLesson},
};

constexpr PopUpRow kTitlePopUps[] = {
    {PopUp::AskQuitAtTitle, "ask_quit_at_title", &Tour::OpenAskQuitAtTitle, Exit::BackKey, &Tour::StayAtTitle},
};

constexpr PopUpRow kUpdatePopUps[] = {
    {PopUp::AppUpdateNeeded, "update_needed", &Tour::OpenAppUpdateNeeded, Exit::TakenAway, &Tour::StayAtTitle},
};

constexpr PopUpRow kPatchPopUps[] = {
    {PopUp::AskDownloadPatch, "ask_download_patch", &Tour::OpenAskDownloadPatch, Exit::TakenAway, &Tour::StayAtTitle},
    {PopUp::PatchFailed, "patch_failed", &Tour::OpenPatchFailed, Exit::TakenAway, &Tour::StayAtTitle},
};

constexpr PopUpRow kDirectPopUps[] = {
    {PopUp::FieldDisconnected, "field_link_lost", &Tour::OpenFieldDisconnected, Exit::TakenAway},
    {PopUp::RaidDisconnected, "raid_link_lost", &Tour::OpenRaidDisconnected, Exit::TakenAway},
    {PopUp::RaidRoomClosed, "raid_room_closed", &Tour::OpenRaidRoomClosed},
    {PopUp::AskColloseumRevive, "ask_revive", &Tour::OpenAskColloseumRevive},
    {PopUp::ColloseumReviveOver, "cannot_revive", &Tour::OpenColloseumReviveOver},
    {PopUp::ColloseumExit, "colosseum_exit", &Tour::OpenColloseumExit},
    {PopUp::RaidResult, "raid_result", &Tour::OpenRaidResult, Exit::TakenAway},
    {PopUp::AskKickRaidMember, "ask_expel_from_raid", &Tour::OpenAskKickRaidMember},
    {PopUp::BlockingQuestion, "blocking_question", &Tour::OpenBlockingQuestion, Exit::TakenAway},
    {PopUp::SecondBlockingQuestion, "second_blocking_question", &Tour::OpenSecondBlockingQuestion, Exit::TakenAway},
    {PopUp::BlockingMessage, "blocking_message", &Tour::OpenBlockingMessage, Exit::TakenAway},
    {PopUp::BlockingTitleMessage, "blocking_title_message", &Tour::OpenBlockingTitleMessage, Exit::TakenAway},
};

TEST_P(Tour, EveryLobbyScreenOpensClosesAndOpensAgain) {
    Play([&] {
        Shoot("hub");
        for (const ScreenRow& row : kScreens) {
            SCOPED_TRACE(row.name);
            Judged(row.name, [&] {
                OpenLobbyScreen(row.screen);
                Shoot(row.name);
                LeaveScreen(row.name);
                OpenLobbyScreen(row.screen);
                LeaveScreen(row.name);
            });
        }
    });
}

TEST_P(Tour, TheHubsDialogs) {
    Play([&] {
        Visit(kHubPopUps);
        Judged("redeeming a coupon", [&] { RedeemACoupon(); });
        Judged("the_events", [&] { ShowTheEvents(); });
    });
}

TEST_P(Tour, TheInventorysDialogs) {
    Play([&] { Visit(kInventoryPopUps); });
}

TEST_P(Tour, TheShopsDialogs) {
    Play([&] { Visit(kShopPopUps); });
}

TEST_P(Tour, WhatTheShopsSell) {
    Play([&] {
        Visit(kPurchases);
        for (int kind = 0; kind < kRotatingShopKinds; ++kind) {
            Judged(fmt::format("rotating_shop_{}", kind), [&] { RefreshAndBuyInTheRotatingShop(kind); });
        }
    });
}

TEST_P(Tour, TheFriendsAndGuildsDialogs) {
    Play([&] { Visit(kSocialPopUps); });
}

// Out of the veteran's guild, and into one of the player's own, to meet what only a master sees.
TEST_P(Tour, TheGuildMastersDialogs) {
    Play([&] {
        Judged("leaving the guild", [&] { LeaveGuild(); });
        Visit(kOutsideGuildPopUps);
        Judged("founding a guild", [&] { FoundGuild(); });
        Visit(kGuildMasterPopUps);
        Judged("founding a guild again", [&] { FoundGuild(); });
        Visit(kHandOverPopUps);
    });
}

// What a member, an applicant and a master ask of the guild's server.
TEST_P(Tour, TheGuildsRequests) {
    Play([&] {
        Judged("guild_stamina_and_search", [&] { SendGuildStaminaAndSearch(); });
        Judged("leaving the guild", [&] { LeaveGuild(); });
        Judged("guild_application", [&] { ApplyToAGuild(); });
        Judged("guild_application_withdrawn", [&] { WithdrawTheApplication(); });
        Judged("joining_a_guild", [&] { JoinAnOpenGuild(); });
        Judged("leaving the guild again", [&] { LeaveGuild(); });
        Judged("founding a guild", [&] { FoundGuild(); });
        Judged("guild_settings", [&] { RunTheGuild(); });
    });
}

TEST_P(Tour, TheWorldMapsDialogs) {
    Play([&] { Visit(kFieldPopUps); });
}

TEST_P(Tour, TheWorldMapsSweepAndDefenceDialogs) {
    Play([&] { Visit(kSweepAndDefencePopUps); });
}

TEST_P(Tour, TheDialogsOfTheOtherModes) {
    Play([&] {
        Visit(kModePopUps);
        Judged("searching a cave", [&] { StartCaveSearch(); });
        Visit(kCavePopUps);
        Judged("searching the cave again", [&] { StartCaveSearch(); });
        Visit(kCaveCallOffPopUps);
    });
}

struct AskingStep {
    const char* name;
    void (Tour::*play)();
};

// What a touch asks that opens no question: draws, gifts, offers declined, cities, an attribute and the tower's hell.
constexpr AskingStep kAskingSteps[] = {
    {"drawing_equipment_and_wings", &Tour::DrawEquipmentAndWings},
    {"the_credits_gift", &Tour::TakeTheCreditsGift},
    {"an_event_day_claimed", &Tour::ClaimAnEventDay},
    {"the_shops_offer_declined", &Tour::DeclineTheShopsOffer},
    {"every_tax_collected", &Tour::CollectEveryCitysTax},
    {"a_city_grown", &Tour::GiveACityHearts},
    {"an_attribute_raised", &Tour::RaiseAnAttribute},
    {"a_worn_item_crafted", &Tour::CraftAWornItem},
    {"a_hell_floor_won", &Tour::WinAHellFloor},
    {"the_lobbys_offer_declined", &Tour::DeclineTheLobbysOffer},
    {"a_mission_claimed", &Tour::ClaimAChaptersMission},
};

TEST_P(Tour, WhatTouchesThatAskNoQuestionGetBack) {
    Play([&] {
        for (const AskingStep& step : kAskingSteps) {
            SCOPED_TRACE(step.name);
            // A retry's log-in brings the lobby back on the screen that was left.
            Judged(step.name, [&] {
                GoBackToHub();
                (this->*step.play)();
            });
        }
    });
}

// The ladders' and the guild's fights, and what they keep between fights.
constexpr PopUpRow kLadderPopUps[] = {
    {PopUp::AskResetPvPCount, "ask_reset_day_entries", &Tour::OpenAskResetDayPvPCount, Exit::Yes, nullptr,
     enWEBProtocol::ResetDayPvPCount},
    {PopUp::Damage, "day_pvp_damage_ranking", &Tour::OpenDayPvPDamage, Exit::BackKey, &Tour::BackInTheLobby},
    {PopUp::Result, "week_battle_result", &Tour::OpenWeekBattleResult, Exit::BackKey, &Tour::BackInTheLobby},
    {PopUp::Damage, "guild_battle_damage_ranking", &Tour::OpenGuildBattleDamage, Exit::BackKey, &Tour::BackInTheLobby},
};

TEST_P(Tour, TheLaddersAndTheGuildBattlesRequests) {
    Play([&] {
        Judged("day_pvp_defence", [&] { SaveDayPvPDefence(); });
        Judged("guild_mercenary", [&] { RegisterAMercenary(); });
        Visit(kLadderPopUps);
    });
}

TEST_P(Tour, TheBattlesDialogs) {
    Play([&] { Visit(kBattlePopUps); });
}

TEST_P(Tour, WhatTheServerSays) {
    Play([&] {
        Visit(kServerPopUps);
        Visit(kBackgroundPopUps);
    });
}

TEST_P(Tour, TheDialogsThatNoTouchOpens) {
    Play([&] { Visit(kDirectPopUps); });
}

// From the launch, without logging in.
class TitleTour : public Tour {
protected:
    void SetUp() override { AnswerAtTheEdgesIfAsked(); }
};

TEST_P(TitleTour, TheTitlesQuestion) {
    Play([&] { Visit(kTitlePopUps); });
}

TEST_P(TitleTour, AnOutdatedApp) {
    Play([&] { Visit(kUpdatePopUps); });
}

TEST_P(TitleTour, ABrokenPatch) {
    Play([&] {
        SetPreset(Preset::New);
        Visit(kPatchPopUps);
    });
}

class NewcomerTour : public Tour {
protected:
    void SetUp() override {
        AnswerAtTheEdgesIfAsked();
        LogIn(Preset::New, GetParam().size);
        m_LoggedIn = true;
    }
};

TEST_P(NewcomerTour, TheFirstLesson) {
    Play([&] { Visit(kNewcomerPopUps); });
}

inline std::string ShapeName(const testing::TestParamInfo<Resolution>& info) {
    return info.param.name;
}

}  // namespace
