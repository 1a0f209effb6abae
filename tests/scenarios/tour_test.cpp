// Every lobby screen and every dialog, opened, left and opened again at three screen shapes, with a picture of each.
//
// A dialog is opened as a player opens it, by touch, and the answers of the server that it needs are arranged first.
// Only a dialog that no touch leads to is put up directly, with the words that the game gives it.
#include <fmt/format.h>

#include <span>

#include "battle/stage/NStage.h"
#include "core/NIndicator.h"
#include "sandbox/server/model/Account.h"
#include "sandbox/server/model/Goods.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "ui/lists/items/NUiScrollItemInfo.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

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
};
// The generic message and question.
enum QuestionTag { kQuestionNo = 12, kQuestionYes = 15 };
enum OptionTag {
    kInfoTab = 6,
    kOtherTab = 9,
    kFacebookLink = 133,
    kSocialLogOut = 159,
    kCreditsButton = 183,
    kCouponButton = 186,
    kSecondServer = 233,
    kFirstLanguage = 250,
};
enum BuyStaminaTag { kBuyStamina = 23 };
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
enum Item { kWornSword = 1010, kRoyalSword = 1014, kDragonSword = 1015 };
constexpr int kItemTabStride = 3;
constexpr int kWeaponItemTab = 0;
constexpr int kPotionItemTab = 5;
constexpr int kAldric = 1;

struct Resolution {
    const char* name;
    engine::Size size;
};

constexpr Resolution kResolutions[] = {
    {"Phone", {1136, 640}},
    {"Tablet", {1024, 768}},
    {"Tall", {1560, 720}},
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

struct PopUpRow {
    PopUp type;
    const char* name;
    // From the hub, by touch; or directly where nothing leads there.
    void (Tour::*open)();
};

class Tour : public test::Scenario, public testing::WithParamInterface<Resolution> {
public:
    // ---- The hub ----

    // The hub's flag takes no touch; only a link from outside the game opens the choice.
    void OpenFlag() { g_pNPopUpMgr->AddPopUp(PopUp::Flag); }
    void OpenAvatar() { TapOnHub(kAvatarButton); }
    void OpenOption() { TapOnHub(kOptionButton); }
    void OpenEventLogin() { TapOnHub(kEventLoginButton); }
    void OpenChat() { TapOnHub(kChatButton); }
    void OpenSelectPvP() { TapOnHub(kArenaBuilding); }
    void OpenVip() { TapOnHub(kVipPassButton); }
    void OpenBuyStamina() { TapOnHub(kStaminaButton); }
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
        Tap(Inventory().GetHeroUiBtn(kAldric));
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
    void OpenAskEquipItem() {
        OpenItems(kWeaponItemTab);
        TapItem(kRoyalSword);
        Tap(kApply);
    }
    void OpenAskUnequipItem() {
        OpenItems();
        Tap(kWeaponSlot);
        Tap(kUnequipButton);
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
    void OpenItemCraft() {
        OpenItems(kWeaponItemTab);
        TapItem(kDragonSword, 7);
        Tap(kEnhance);
        Tap(kApply);
    }
    void OpenItemSell() {
        OpenItems();
        Tap(kSelectSell);
        ApplyWithMaterial();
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
    void OpenUpgradeResult() {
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

    // ---- Visiting ----

    void Visit(std::span<const PopUpRow> rows) {
        for (const PopUpRow& row : rows) {
            SCOPED_TRACE(row.name);
            for (const bool again : {false, true}) {
                (this->*row.open)();
                RunUntilIdle();
                if (!IsPopUpShown(row.type)) {
                    for (const auto& c : g_pNPopUpMgr->getChildren())
                        if (auto* p = dynamic_cast<NUiGamePopUpBase*>(c.get()))
                            fprintf(stderr, "DBG open %d\n", (int)p->GetPopUpType());
                    Screenshot(std::string("dbg_") + row.name);
                    ADD_FAILURE() << row.name << " did not open" << (again ? " again" : "");
                } else if (!again) {
                    Shoot(row.name);
                }
                LeavePopUp(row.type);
                ReturnToHub(row.name);
            }
        }
    }

protected:
    void SetUp() override { LogIn(Preset::Veteran, GetParam().size); }

    void Shoot(const std::string& name) { Screenshot(fmt::format("tour_{}_{}", GetParam().name, name)); }

    void OpenScreen(Screen screen) {
        if (CurrentScreen() != screen) OpenFromHub(screen);
    }

    // Back on the hub with nothing in front of it, and a touch would be taken.
    void ExpectHubLive(const char* after) {
        EXPECT_EQ(CurrentScreen(), Screen::Hub) << "after " << after;
        EXPECT_TRUE(g_pNPopUpMgr->getChildren().empty()) << "a dialog is left after " << after;
        EXPECT_TRUE(IsInputEnabled() && g_pNStage->IsInputOpen()) << "input is locked after " << after;
    }

    // A screen's panel takes the first back of its own, as the world map's city panel does, and shrinks away.
    void LeaveScreen(const char* name) {
        constexpr int kMaxBacks = 3;
        constexpr float kPanelSeconds = 0.5f;
        for (int back = 0; back < kMaxBacks && CurrentScreen() != Screen::Hub; ++back) {
            Tap({screens::LobbyHub(), kBackBar});
            RunSeconds(kPanelSeconds);
        }
        ExpectHubLive(name);
    }

    // By the back key, or by the button of a dialog that the key does not close.
    void LeavePopUp(PopUp type) {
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
    {PopUp::BuyStamina, "buy_stamina", &Tour::OpenBuyStamina},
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
    {PopUp::ItemCraft, "item_craft", &Tour::OpenItemCraft},
    {PopUp::ItemSell, "item_sell", &Tour::OpenItemSell},
    {PopUp::ItemSum, "item_merge", &Tour::OpenItemSum},
    {PopUp::ItemExp, "exp_potions", &Tour::OpenItemExp},
    {PopUp::AskBuyItemSlot, "ask_buy_slots", &Tour::OpenAskBuyItemSlot},
    {PopUp::Sort, "item_sort", &Tour::OpenItemSort},
    {PopUp::Sort, "hero_sort", &Tour::OpenHeroSort},
    {PopUp::AskUpgradeHero, "ask_evolve", &Tour::OpenAskUpgradeHero},
    {PopUp::HeroEnhance, "hero_enhance", &Tour::OpenHeroEnhance},
    {PopUp::UpgradeResult, "upgrade_card", &Tour::OpenUpgradeResult},
    {PopUp::AskGoWorldMap, "ask_go_world_map", &Tour::OpenAskGoWorldMap},
};

TEST_P(Tour, EveryLobbyScreenOpensClosesAndOpensAgain) {
    Shoot("hub");
    for (const ScreenRow& row : kScreens) {
        SCOPED_TRACE(row.name);
        OpenFromHub(row.screen);
        Shoot(row.name);
        LeaveScreen(row.name);
        OpenFromHub(row.screen);
        LeaveScreen(row.name);
    }
}

TEST_P(Tour, TheHubsDialogs) {
    Visit(kHubPopUps);
}

TEST_P(Tour, TheInventorysDialogs) {
    Visit(kInventoryPopUps);
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(kResolutions),
                         [](const testing::TestParamInfo<Resolution>& info) { return info.param.name; });

}  // namespace
