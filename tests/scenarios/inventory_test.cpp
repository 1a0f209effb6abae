// The heroes and inventory screen, played by touch: equipment, the workbench, skills, and what it refuses.
#include <climits>
#include <functional>
#include <vector>

#include "battle/stage/NStage.h"
#include "core/Containers.h"
#include "core/Format.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "core/SafeRate.h"
#include "data/ItemTables.h"
#include "data/SkillTables.h"
#include "sandbox/server/model/Account.h"
#include "sandbox/server/model/Goods.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "ui/lists/items/NUiScrollItemInfo.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/hero/NUiGamePopUpHeroEnhance.h"
#include "ui/screens/inventory/EnhancePreview.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiProgressBar.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using SubState = NUiGameInven::eSUB_STATE;
using Id = enWEBProtocol;

// Widget tags of the inventory's layout, which must match the numbers that the layout gives its
// widgets. The enum is unscoped, so a tag converts to int by itself. A number does not name one
// widget for the whole game: 14 is kItemsTab here and kPopUpConfirm below, and 27 is kTitle here
// and the first hero row of the potion popup.
enum Tag {
    kHeroTab = 4,
    kTitle = 27,
    kSkillsTab = 9,
    kItemsTab = 14,
    kWeaponSlot = 30,
    kWeaponSlotIcon = 33,
    kStatsButton = 181,
    kAttackLine = 126,
    kLeftItemPanel = 184,
    kUnequipButton = 187,
    kLeftItemClose = 202,
    kUpgradeSuccess = 233,
    kSellOrCancel = 475,
    kSelectSell = 478,
    kSelectCount = 488,
    kApply = 489,
    kSellTotal = 566,
    kEnhance = 573,
    kFirstSkillLevelUp = 636,
    kFirstSkillName = 632,
    kFirstSkillPrice = 639,
    kFirstSkillMax = 644,
    kFirstSkillDisabled = 646,
    kAttributesTab = 615,
    kFirstAttributeLevelUp = 703,
    kFirstAttributeName = 699,
    kEvolveButton = 80,
    kHeroEnhanceButton = 94,
    kHeroEnhanceGlow = 95,
    kLevelUpParticles = 183,
};
// These tags are looked up under the hub's own widget, through test::Target, since a bare number
// could also match a widget of the inventory.
enum HubTag { kHubBackBar = 243, kHubGoldButton = 259 };
// In every item popup, and in the generic question.
enum PopUpTag { kPopUpCancel = 11, kPopUpConfirm = 14, kQuestionYes = 15, kPopUpInfo = 17, kPopUpCost = 20 };
// The upgrade card's tags overlap those of the item popups: 11 is the card's title and also
// kPopUpCancel. CloseCard therefore makes sure that the card is up before it uses them.
enum CardTag { kCardClose = 8, kCardTitle = 11 };
// Item ids from the game's tables. Crafting turns kDragonSword into kCelestialSword, while the
// item keeps its serial.
enum Item { kWornSword = 1010, kRoyalSword = 1014, kDragonSword = 1015, kCelestialSword = 1016, kRoyalRing = 2004 };

constexpr int kAldric = 1;

// Googletest builds a new fixture for each test, so a test body starts logged in, on the inventory
// screen, with nothing pending. The helpers change one side at a time: WithAccount reaches the
// server's account, while writes through g_pNMyInfo touch just the client's copy until the next
// log-in.
class Inventory : public test::Scenario {
protected:
    // The order counts: the screen opens from the hub, which needs the log-in, and the last wait
    // lets the screen settle before a test taps or reads a widget.
    Inventory() {
        LogIn();
        OpenFromHub(LobbyScreen::Inven);
        RunUntilIdle();
    }

    static NUiGameInven& Screen() { return *g_pNLobby->GetLobbyMgr()->getUiGameInven(); }
    // The cast is unchecked, so it relies on the inventory's item list being a NUiScrollItemInfo.
    static NUiScrollItemInfo& List() { return static_cast<NUiScrollItemInfo&>(*Screen().getUiScrollItem()); }
    static SubState State() { return Screen().GetSubState(); }

    // The cell that shows the item with that serial.
    static NUiButton* CellOf(int serial) {
        // The first null button ends the walk. A miss records a failure without stopping the test
        // and hands null back, so the item has to be in the tab that is open at the time of the
        // call.
        for (int position = 0; NUiButton* button = List().GetItemBtnIdx(position); ++position) {
            if (List().GetBtnSID(button) == serial) return button;
        }
        ADD_FAILURE() << "no cell shows item " << serial;
        return nullptr;
    }
    // The first item of the bag with that id and level, and not `except`.
    static const stItemInfo& Owned(int itemId, int plus = -1, int except = 0) {
        // A negative plus accepts each level, and an except of 0 rules nothing out, as real items
        // have positive serials. With two rings in the bag, SerialOf(kRoyalRing) gives the first,
        // and passing that serial as except gives the second. The reference points into the bag's
        // vector, so it must not be kept over a log-in, a sort or a sale; SerialOf copies the
        // number out for that reason.
        for (const stItemInfo& item : g_pNMyInfo->m_vecItemInfo) {
            if (item.nID == itemId && (plus < 0 || item.nPlus == plus) && item.nSID != except) return item;
        }
        // A function that returns a reference cannot use the ASSERT macros, which return void.
        // Googletest catches the exception and fails the test with this text.
        throw std::runtime_error("the bag lacks the item");
    }
    static int SerialOf(int itemId, int plus = -1, int except = 0) { return Owned(itemId, plus, except).nSID; }

    // Puts items into the server's bag, and fetches the account again.
    void GiveItems(std::initializer_list<stItemInfo> items) {
        // The items go straight into the server's account, which the client's bag does not notice.
        // Logging in again brings them over, and since that leaves the inventory, the screen is
        // opened anew. Serials should be looked up after this call.
        WithAccount([&](server::Account& account) {
            for (const stItemInfo& item : items) account.AddItem(item);
        });
        LogInAgain();
        OpenFromHub(LobbyScreen::Inven);
        RunUntilIdle();
    }

    // Another hero of the list, and then Aldric.
    void ChooseHeroAgain() {
        // The detour over another hero makes the page go through a real change of selection, which
        // setting the selected id in code does not do by touch. The other hero has to be owned and
        // have a button in the list as it is filtered now, since GetHeroUiBtn gives null for a
        // hero that the list leaves out.
        Tap(kHeroTab);
        RunUntilIdle();
        const auto other = std::ranges::find_if(g_pNMyInfo->m_vecCharInfo, [](const stCharInfo& hero) {
            return hero.IsOwned() && hero.nID != kAldric && Screen().GetHeroUiBtn(hero.nID);
        });
        // A failed ASSERT leaves this helper alone, not the test that called it, so the test goes
        // on with whichever hero was selected.
        ASSERT_NE(other, g_pNMyInfo->m_vecCharInfo.end());
        // The iterator points into m_vecCharInfo, which the list sorts in place. Its id is read
        // before the tap is made, and the iterator is not used afterwards.
        Tap(Screen().GetHeroUiBtn(other->nID));
        Tap(Screen().GetHeroUiBtn(kAldric));
        RunUntilIdle();
        ASSERT_EQ(g_pNMyInfo->m_nSelectHeroNID, kAldric);
    }

    void OpenItems(int tab = 0) {
        Tap(kItemsTab);
        // The tabs lie three tags apart from 334: tab 0 is 334, tab 2 with the rings is 340, and
        // tab 5 with the potions is 349. The workbench answers to the same tags, so tests that are
        // already in the enhance panel tap them directly and skip kItemsTab.
        Tap(334 + 3 * tab);
        RunUntilIdle();
    }
    void TapItem(int serial) {
        Tap(CellOf(serial));
        RunUntilIdle();
    }
    // Through the item popup and the success that follows the reply.
    void ConfirmAndWait(ePOPUP_TYPE popUp) {
        // The popup is checked first because its confirm tag also belongs to the inventory's items
        // tab. The first wait covers the request and its reply, the two seconds cover the success
        // effect, and the last wait settles what the effect sets off. An upgrade then has its card
        // up, ready for CloseCard.
        ASSERT_TRUE(IsPopUpShown(popUp));
        Tap(kPopUpConfirm);
        RunUntilIdle();
        RunSeconds(2);
        RunUntilIdle();
    }
    // The upgrade's card, which the player closes to go on.
    void CloseCard(const char* title, const char* screenshot = nullptr) {
        // The second of waiting gives the card time to come in before its title is read and the
        // picture taken. Without a screenshot name no picture is taken. The last check proves that
        // the tap closed the card, so what follows reaches the page beneath.
        ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::UpgradeResult));
        RunSeconds(1);
        EXPECT_EQ(TextOf(kCardTitle), title);
        if (screenshot) Screenshot(screenshot);
        Tap(kCardClose);
        RunUntilIdle();
        EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::UpgradeResult));
    }
};

// This test makes no expectations of its own; its result is the four pictures. The attributes tab
// is tapped from the skills page, as the other tests here do too.
TEST_F(Inventory, ShowsEachPage) {
    Screenshot("inventory_heroes");
    Tap(kSkillsTab);
    RunUntilIdle();
    Screenshot("inventory_skills");
    Tap(kAttributesTab);
    RunUntilIdle();
    Screenshot("inventory_attributes");
    OpenItems();
    Screenshot("inventory_items");
}

// Follows one sword from the bag to the hero and off again. The attack line is read before, while
// the sword is chosen, once it is worn and after it is taken off, so a sheet that fails to refresh
// at one of these steps shows up.
TEST_F(Inventory, EquipsAndUnequipsWithTheStatsFollowing) {
    g_pNMyInfo->SetSelectHeroNID(kAldric);
    OpenItems();
    Tap(kStatsButton);
    const std::string before = TextOf(kAttackLine);
    const int royal = SerialOf(kRoyalSword);
    TapItem(royal);
    EXPECT_THAT(TextOf(kAttackLine), HasSubstr("(+")) << "the sheet compares the chosen sword";
    Screenshot("inventory_item_chosen");

    Tap(kApply);
    ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::AskEquipItem)) << "the hero wears a sword already";
    Screenshot("inventory_equip_over_worn");
    Tap(kQuestionYes);
    RunUntilIdle();
    // The list sorts the heroes in place.
    const auto weapon = [] { return g_pNMyInfo->GetCharInfoNID(kAldric)->EquipItem[EquipSlot::Weapon].nID; };
    EXPECT_EQ(weapon(), kRoyalSword);
    // Wearing an item takes it out of the bag, so its serial no longer finds anything there.
    EXPECT_EQ(g_pNMyInfo->GetItemInfoSID(royal), nullptr);
    const std::string equipped = TextOf(kAttackLine);
    EXPECT_NE(equipped, before);
    // A bracket in the line is the comparison with a chosen item. With the sword worn and no
    // longer chosen, the bare figure has to come back.
    EXPECT_THAT(equipped, Not(HasSubstr("(")));

    // While the sheet is open, choosing a hero on the hero page gives the sheet's button back.
    ChooseHeroAgain();
    Tap(kStatsButton);
    const int cash = g_pNMyInfo->m_nCash;
    Tap(kWeaponSlot);
    EXPECT_TRUE(IsShown(kLeftItemPanel));
    Tap(kUnequipButton);
    ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::AskUnequipItem));
    Tap(kQuestionYes);
    RunUntilIdle();
    // An id of 0 marks an empty equipment slot.
    EXPECT_EQ(weapon(), 0);
    EXPECT_EQ(g_pNMyInfo->m_nCash, cash - (4 * 30 + 30)) << "a grade-4 item costs 150 gems";
    EXPECT_FALSE(IsShown(kWeaponSlotIcon));
    Tap(kLeftItemClose);
    Tap(kStatsButton);
    EXPECT_NE(TextOf(kAttackLine), equipped);
}

// One ring is given but two are needed as materials, so the account that the scenario starts with
// must hold another; otherwise the second SerialOf throws. The sword is given at +4 so that a
// single rise brings it to +5, where the panel closes.
TEST_F(Inventory, EnhancesAnItemToFiveAndReturnsToTheList) {
    GiveItems({{.nID = kWornSword, .nPlus = 4, .nCount = 1}, {.nID = kRoyalRing, .nCount = 1}});
    OpenItems();
    const int target = SerialOf(kWornSword, 4);
    TapItem(target);
    Tap(kEnhance);
    RunUntilIdle();
    ASSERT_EQ(State(), SubState::Enhance);

    const int first = SerialOf(kRoyalRing);
    const int second = SerialOf(kRoyalRing, -1, first);
    Tap(334 + 3 * 2);
    RunUntilIdle();
    TapItem(first);
    TapItem(second);
    EXPECT_EQ(TextOf(kSelectCount), "2/5 chosen");
    Screenshot("inventory_enhance");
    const int gold = g_pNMyInfo->m_nMoney;
    Tap(kApply);
    ConfirmAndWait(ePOPUP_TYPE::ItemEnhance);
    CloseCard("Upgrade", "inventory_enhance_card");

    EXPECT_EQ(g_pNMyInfo->GetItemInfoSID(target)->nPlus, 5);
    EXPECT_EQ(g_pNMyInfo->GetItemInfoSID(first), nullptr) << "the materials are used up";
    // The price counts per material, not per enhancement: two rings cost twice the ring's
    // materialGold, whatever the level of the sword.
    EXPECT_EQ(g_pNMyInfo->m_nMoney, gold - 2 * g_pNTblItem->GetRecord(kRoyalRing)->materialGold);
    EXPECT_EQ(State(), SubState::Items) << "an item at +5 leaves the enhance panel";
}

// The same Enhance button leads to three panels, by the item's level: the sword at +4 in the test
// above gets Enhance, the one at +5 here gets OverEn, and the dragon sword at +7 gets Craft. This
// test depends on the starting account owning a royal sword at +5, materials for it and a dragon
// sword at +7.
TEST_F(Inventory, OverEnhancesToSevenAndCrafts) {
    OpenItems();
    const int target = SerialOf(kRoyalSword, 5);
    TapItem(target);
    Tap(kEnhance);
    RunUntilIdle();
    ASSERT_EQ(State(), SubState::OverEn);
    Screenshot("inventory_over_enhance");

    for (const int plus : {6, 7}) {
        // The cell is fetched again on the second pass, because the first material is spent and
        // the list has changed. At +6 the panel stays open, so the loop goes on to +7 without
        // choosing the item again.
        NUiButton* material = List().GetItemBtnIdx(0);
        ASSERT_NE(material, nullptr) << "the list offers items of the same grade";
        Tap(material);
        Tap(kApply);
        ConfirmAndWait(ePOPUP_TYPE::ItemOverEn);
        CloseCard("Over-enhanced!", plus == 7 ? "inventory_over_enhance_card" : nullptr);
        EXPECT_EQ(g_pNMyInfo->GetItemInfoSID(target)->nPlus, plus);
    }
    EXPECT_EQ(State(), SubState::Items) << "an item at +7 leaves the over-enhance panel";

    const int dragon = SerialOf(kDragonSword, 7);
    TapItem(dragon);
    Tap(kEnhance);
    RunUntilIdle();
    ASSERT_EQ(State(), SubState::Craft);
    Screenshot("inventory_craft");
    const int stones = g_pNMyInfo->m_nGolemStone;
    Tap(kApply);
    ConfirmAndWait(ePOPUP_TYPE::ItemCraft);
    CloseCard("Evolve", "inventory_craft_card");
    // Crafting changes the item's id in place, so the old serial finds the new sword.
    EXPECT_EQ(g_pNMyInfo->GetItemInfoSID(dragon)->nID, kCelestialSword);
    EXPECT_EQ(g_pNMyInfo->m_nGolemStone, stones - 50);
    EXPECT_EQ(State(), SubState::Items);
}

// Crafting names the first currency that falls short, stones first and gold last, and asks the server nothing.
TEST_F(Inventory, CraftingNamesTheFirstCurrencyThatFallsShort) {
    constexpr int kMessageText = 11;
    OpenItems();
    TapItem(SerialOf(kDragonSword, 7));
    Tap(kEnhance);
    RunUntilIdle();
    ASSERT_EQ(State(), SubState::Craft);

    NMyInfo& me = *g_pNMyInfo;
    // These point into the client's own record, so emptying a purse leaves the server's balance
    // alone. Pointers allow the amounts to be saved and put back by index in the same order.
    int* const purses[] = {&me.m_nGolemStone, &me.m_nHonor, &me.m_nSoulStoneCount, &me.m_nPvPPoint, &me.m_nMoney};
    std::vector<int> owned;
    for (const int* purse : purses) owned.push_back(*purse);
    const auto restore = [&] {
        for (int index = 0; index < SizeOf(owned); ++index) *purses[index] = owned[index];
    };
    // The cases cut purses to just below the need, such as 49 honour of 50 or 99'999 gold of
    // 100'000. Where several are short at once, the message must name the earliest: brave points
    // at 49 with gold at 0 reports brave points. The lambdas capture by reference and write to the
    // live record, so restore has to run after each case.
    const struct {
        const char* what;
        std::function<void()> lack;
        const char* message;
    } cases[] = {
        {"everything short",
         [&] { me.m_nGolemStone = me.m_nHonor = me.m_nSoulStoneCount = me.m_nPvPPoint = me.m_nMoney = 0; },
         "You do not have enough golem stones."},
        {"honour", [&] { me.m_nHonor = 49; }, "You do not have enough honour."},
        {"soul stones", [&] { me.m_nSoulStoneCount = 0; }, "You do not have enough soul stones."},
        {"brave points and gold", [&] { me.m_nPvPPoint = 49, me.m_nMoney = 0; },
         "You do not have enough brave points."},
        {"gold alone", [&] { me.m_nMoney = 99'999; }, "You do not have enough gold."},
    };
    // Throws away the requests made so far, among them those from opening the screen, so that the
    // check after the loop sees just what the five refused taps sent.
    TakeRequests();
    for (const auto& [what, lack, message] : cases) {
        SCOPED_TRACE(what);
        lack();
        Tap(kApply);
        EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::ItemCraft));
        EXPECT_EQ(TextOf(kMessageText), message);
        // Closes the message, which would otherwise still cover the Apply button for the next
        // case.
        Back();
        restore();
    }
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
    // Exactly the need of each passes.
    me.m_nGolemStone = me.m_nHonor = me.m_nSoulStoneCount = me.m_nPvPPoint = 50;
    me.m_nMoney = 100'000;
    // The popup alone proves that the client let the craft through. It is not confirmed, because
    // the amounts above were written on the client and the server does not know them.
    Tap(kApply);
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::ItemCraft));
}

TEST_F(Inventory, EvolvesAndEnhancesAHeroThroughToTheCard) {
    constexpr int kHeroEnhanceGold = 53;
    g_pNMyInfo->SetSelectHeroNID(kAldric);
    Tap(kHeroTab);
    ChooseHeroAgain();
    // The list sorts the heroes in place.
    const auto hero = [] { return *g_pNMyInfo->GetCharInfoNID(kAldric); };
    // The grade and the gold are read before the evolution, since the price depends on the grade
    // that the hero leaves, not on the one reached. The lambda above returns a copy of the hero,
    // so a later sort of the list cannot change what was read.
    const int grade = hero().nGrade;
    const int gold = g_pNMyInfo->m_nMoney;

    Tap(kEvolveButton);
    ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::AskUpgradeHero));
    Screenshot("inventory_evolve_question");
    // Pressed by hand, to see the flourish on its way.
    Press(kQuestionYes);
    // One frame between press and release lets the button see the touch go down before it goes up.
    RunFrames(1);
    Release();
    const NUiPane* sparks = WidgetOf(kLevelUpParticles);
    // The flourish is short-lived, so the test stops at the first frame where a particle exists.
    // Running until idle here could pass it by.
    ASSERT_TRUE(RunUntil([&] { return sparks->getChildrenCount() > 0; }));
    EXPECT_EQ(sparks->getChildren().front()->getPosition(), GetSize(sparks).center()) << "they rise from its middle";
    Screenshot("inventory_evolve_flourish");
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::UpgradeResult); }))
        << "the card follows the grade-up's animation";
    EXPECT_EQ(hero().nGrade, grade + 1);
    EXPECT_EQ(g_pNMyInfo->m_nMoney, gold - NHelper::GetCharUpgradePrice(grade));
    CloseCard("Evolve", "inventory_evolve_card");

    const int plus = hero().nPlus;
    Tap(kHeroEnhanceButton);
    ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::HeroEnhance));
    Screenshot("inventory_hero_enhance");
    Tap(kHeroEnhanceGold);
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::UpgradeResult); }));
    CloseCard("Upgrade", "inventory_hero_enhance_card");
    EXPECT_EQ(hero().nPlus, plus + 1);
    Back();
    EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::HeroEnhance));
    // The title is read after the popup is closed, and must carry the level that the record now
    // has.
    EXPECT_THAT(TextOf(kTitle), HasSubstr(FormatText("+%d", plus + 1))) << "the page shows the new level";
}

// A hero evolved from the question that stays over the hub as a second finger leaves, with its transfer delivered, or
// lost and sent again: the grade-up's flourish is not played to a page off the stage, and the touches are free.
TEST_F(Inventory, AHeroEvolvedAfterTheInventoryWentLetsTheTouchesGo) {
    constexpr int kPlentyOfPieces = 999;
    // The inventory's own layout reuses the tag.
    const test::Target hubBackBar(screens::Switchboard().getUiGameLobby(), kHubBackBar);
    const auto hero = [] { return g_pNMyInfo->GetCharInfoNID(kAldric); };
    // The loop evolves Aldric twice, once with the request delivered and once with it dropped.
    // Each pass reads the grade afresh, so the second one starts from the grade that the first
    // reached.
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "lost and sent again" : "delivered");
        g_pNMyInfo->SetSelectHeroNID(kAldric);
        Tap(kHeroTab);
        ChooseHeroAgain();
        // The pieces are set on both sides: the client needs them to offer the evolution, and the
        // server to grant it. They are set again on each pass, as an evolution may use some up.
        hero()->nPiece = kPlentyOfPieces;
        WithAccount([](server::Account& account) { account.FindHero(kAldric)->nPiece = kPlentyOfPieces; });
        const int grade = hero()->nGrade;
        // The drop must be arranged before the question is answered, because the answer sends the
        // request.
        if (lost) Web().Drop(Id::UpgradeHero);
        ASSERT_TRUE(
            AnswerOverTheHubAsTheScreenGoes(kEvolveButton, hubBackBar, ePOPUP_TYPE::AskUpgradeHero, kQuestionYes, 2));
        if (lost) {
            // The question about sending again shares its Yes tag with the evolve question, so the
            // test first makes sure which popup is up.
            ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::ResendRequest));
            Tap(kQuestionYes);
            RunSeconds(2);
        }
        EXPECT_TRUE(TouchesAreFree());
        EXPECT_EQ(hero()->nGrade, grade + 1);

        // The screen went away during the pass, so it is opened again for the next one, which
        // starts by tapping the hero tab.
        OpenFromHub(LobbyScreen::Inven);
    }
}

// An item enhanced from the question that stays over the shop as a second finger goes there, its transfer lost and
// sent again: whether the level rises or not, the effect is not played to a workbench off the stage, the touches are
// free, and a level gained still shows its card.
TEST_F(Inventory, AnItemEnhancedAfterTheInventoryWentLetsTheTouchesGo) {
    struct Case {
        const char* name;
        int material;
        bool rises;
    };
    // A fresh Worn Sword needs 50 to rise: a grade-0 material gives 5, a grade-4 one 100.
    constexpr Case kCases[] = {{"the level stays", kWornSword, false}, {"the level rises", kRoyalRing, true}};
    // Two worn swords are given so that one can be the target and the other its material. The
    // target is found at level 0 and then held by its serial, which keeps it out of the search for
    // a material below.
    GiveItems({{.nID = kWornSword, .nCount = 1}, {.nID = kWornSword, .nCount = 1}, {.nID = kRoyalRing, .nCount = 1}});
    const int target = SerialOf(kWornSword, 0);
    // The inventory's own layout reuses the tag.
    const test::Target hubBackBar(screens::Switchboard().getUiGameLobby(), kHubBackBar);
    const test::Target goldButton(screens::Switchboard().getUiGameLobby(), kHubGoldButton);
    // Built once, the shop then shows at once, without a request that would hold the touches.
    Tap(hubBackBar);
    OpenFromHub(LobbyScreen::Shop);
    Tap(hubBackBar);
    OpenFromHub(LobbyScreen::Inven);
    // The order of the cases matters, because the target keeps its experience. The first pass adds
    // 5 and leaves it at 5 of 50; the second adds 100, which makes 105 and passes the threshold.
    for (const Case& sample : kCases) {
        SCOPED_TRACE(sample.name);
        OpenItems();
        TapItem(target);
        Tap(kEnhance);
        RunUntilIdle();
        ASSERT_EQ(State(), SubState::Enhance);
        // Rings are under tab 2, tag 340, and swords under tab 0, tag 334.
        Tap(334 + 3 * (sample.material == kRoyalRing ? 2 : 0));
        RunUntilIdle();
        TapItem(SerialOf(sample.material, 0, target));
        ASSERT_EQ(TextOf(kSelectCount), "1/5 chosen");
        const int plus = g_pNMyInfo->GetItemInfoSID(target)->nPlus;

        // Dropped before the confirmation further down, which is the tap that sends the request.
        // The resend question can then come up over the shop.
        Web().Drop(Id::EnhanceItemInven);
        // The second finger presses the hub's gold button while the first is on Apply, so the
        // enhance popup opens although the screen has already changed to the shop. The two asserts
        // after this make sure that this overlap really came about.
        TapAsASecondFingerTaps(kApply, goldButton);
        ASSERT_EQ(CurrentScreen(), LobbyScreen::Shop);
        ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::ItemEnhance));
        Tap(kPopUpConfirm);
        RunUntilIdle();
        ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::ResendRequest));
        Tap(kQuestionYes);
        RunSeconds(2);
        RunUntilIdle();
        EXPECT_TRUE(TouchesAreFree());
        // Compares whether the level went up at all, which lets one line serve both cases.
        EXPECT_EQ(g_pNMyInfo->GetItemInfoSID(target)->nPlus > plus, sample.rises);
        // The card tells what the item gained over the screen where the player is.
        if (sample.rises) CloseCard("Upgrade", "inventory_enhance_card_over_shop");

        Tap(hubBackBar);
        OpenFromHub(LobbyScreen::Inven);
        EXPECT_TRUE(TouchesAreFree());
    }
}

// The page offers no enhancing at the top level; the popup itself then keeps its layout, without a figure.
// The step's cost is counted in crests of the hero's class, and the popup says so beside the icons.
TEST_F(Inventory, TheHeroEnhancePopupShowsAStepOnlyWhereTheChartHasOne) {
    enum EnhanceTag { kEnhanceTitle = 5, kFigure = 10, kCostHeading = 12, kCurrentPlus = 17 };
    // Step 9 leads to 10, the last level, so the chart has a row for it; at 10 there is nothing
    // further. Only the client's hero is changed, which is enough as the popup is just looked at.
    for (const int plus : {9, 10}) {
        SCOPED_TRACE(plus);
        g_pNMyInfo->GetCharInfoNID(kAldric)->nPlus = plus;
        g_pNMyInfo->SetSelectHeroNID(kAldric);
        // The popup is added by hand, since the page does not offer it at 10 and a tap could not
        // open it there.
        g_pNPopUpMgr->AddPopUp<NUiGamePopUpHeroEnhance>()->SetInfo();
        RunUntilIdle();
        const bool step = plus < 10;
        step ? Screenshot("inventory_hero_enhance") : Screenshot("inventory_hero_enhance_top");
        if (step) {
            EXPECT_THAT(TextOf(kCostHeading), HasSubstr("crests"));
        }
        EXPECT_EQ(WidgetOf(kFigure)->getChildrenCount(), step ? 1 : 0);
        EXPECT_EQ(TextOf(kEnhanceTitle).empty(), !step);
        EXPECT_EQ(TextOf(kCurrentPlus).empty(), !step);
        Back();
        ASSERT_FALSE(IsPopUpShown(ePOPUP_TYPE::HeroEnhance));
    }
}

// The list shows a hero of whom only pieces are held at the power that the summoned hero then has.
TEST_F(Inventory, AHeroSummonedFromPiecesKeepsThePowerThatTheListShowed) {
    constexpr int kDorian = 9;
    Tap(kHeroTab);
    Tap(Screen().GetHeroUiBtn(kDorian));
    ASSERT_FALSE(g_pNMyInfo->GetCharInfoNID(kDorian)->IsOwned());
    // The power is worked out before the summoning, from the hero's id and the level in a record
    // that is not owned yet. The check at the end uses the overload that takes the hero itself, so
    // the two ways of reckoning have to agree.
    const int shown = NHelper::GetBattlePower(kDorian, g_pNMyInfo->GetCharInfoNID(kDorian)->nLevel);
    Screenshot("inventory_pieces_only");
    EXPECT_FALSE(IsShown(kHeroEnhanceButton));
    EXPECT_FALSE(IsShown(kHeroEnhanceGlow)) << "no glow stays where Upgrade would stand";

    // For a hero not yet owned, the evolve button and its question do the summoning.
    Tap(kEvolveButton);
    Screenshot("inventory_summon_question");
    Tap(kQuestionYes);
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::UpgradeResult); }));
    CloseCard("Evolve", "inventory_summon_card");
    const stCharInfo& summoned = *g_pNMyInfo->GetCharInfoNID(kDorian);
    ASSERT_TRUE(summoned.IsOwned());
    EXPECT_EQ(NHelper::GetBattlePower(summoned), shown);
}

TEST_F(Inventory, AHeroEvolvedWhileAnotherClassIsListedStillGetsItsCard) {
    // The class tabs lie three tags apart from 260, which makes this one 275.
    constexpr int kMageTab = 260 + 3 * 5;
    g_pNMyInfo->SetSelectHeroNID(kAldric);
    Tap(kHeroTab);
    Tap(kMageTab);
    RunUntilIdle();
    // Filtering the list removes Aldric's button but leaves him selected. The evolve button works
    // on the selected hero, so the card must come without a cell in the list to play an effect on.
    ASSERT_EQ(Screen().GetHeroUiBtn(kAldric), nullptr) << "the mages' list leaves the knight out";
    ASSERT_EQ(g_pNMyInfo->m_nSelectHeroNID, kAldric);
    const int grade = g_pNMyInfo->GetCharInfoNID(kAldric)->nGrade;

    Tap(kEvolveButton);
    Tap(kQuestionYes);
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::UpgradeResult); }));
    EXPECT_EQ(g_pNMyInfo->GetCharInfoNID(kAldric)->nGrade, grade + 1);
    CloseCard("Evolve");
}

TEST_F(Inventory, SellsChosenItemsAndCancelsAnEmptySale) {
    OpenItems();
    Tap(kSelectSell);
    ASSERT_EQ(State(), SubState::Sell);
    // The sell panel's cancel button is the same widget that leaves the workbench in other tests.
    Tap(kSellOrCancel);
    EXPECT_EQ(State(), SubState::Items) << "cancel works with nothing chosen";
    Tap(kSelectSell);
    Back();
    EXPECT_EQ(State(), SubState::Items) << "and so does the back key";

    Tap(kSelectSell);
    const int first = SerialOf(kWornSword);
    const int second = SerialOf(kWornSword, -1, first);
    TapItem(first);
    TapItem(second);
    const int price = g_pNTblItem->GetRecord(kWornSword)->sellPrice;
    // The label groups its digits by thousands, as the huge stack further down shows, while
    // to_string does not. The two agree as long as the total stays below 1,000.
    EXPECT_EQ(TextOf(kSellTotal), std::to_string(2 * price));
    Screenshot("inventory_sell");
    const int gold = g_pNMyInfo->m_nMoney;
    Tap(kApply);
    ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::ItemSell));
    Screenshot("inventory_sell_popup");
    Tap(kPopUpConfirm);
    RunUntilIdle();
    EXPECT_EQ(g_pNMyInfo->m_nMoney, gold + 2 * price);
    EXPECT_EQ(g_pNMyInfo->GetItemInfoSID(first), nullptr);
    EXPECT_EQ(g_pNMyInfo->GetItemInfoSID(second), nullptr);
    EXPECT_EQ(State(), SubState::Items);
}

TEST_F(Inventory, RaisesASkillAndAnAttribute) {
    g_pNMyInfo->SetSelectHeroNID(kAldric);
    Tap(kSkillsTab);
    RunUntilIdle();
    // The record is held by reference, so the checks below see the new ids without another
    // look-up. This holds as long as nothing reorders m_vecCharInfo in between.
    const stCharInfo& hero = *g_pNMyInfo->GetCharInfoNID(kAldric);
    const int skill = hero.SkillInfo[0].nSkillID;
    const int gold = g_pNMyInfo->m_nMoney;
    Tap(kFirstSkillLevelUp);
    RunUntilIdle();
    // A skill has a separate id for each level, linked by nextSkillId, and 0 ends the chain.
    // Raising it replaces the id on the hero, and the price comes from the row of the level left
    // behind.
    EXPECT_EQ(hero.SkillInfo[0].nSkillID, g_pNTblSkill->GetRecord(skill)->nextSkillId);
    EXPECT_EQ(g_pNMyInfo->m_nMoney, gold - g_pNTblSkill->GetRecord(skill)->levelUpGold);
    EXPECT_THAT(TextOf(kFirstSkillName), HasSubstr("Lv.2"));
    EXPECT_TRUE(IsShown(kFirstSkillPrice));
    // At the top level the row shows its mark and why it cannot rise, and no price.
    Tap(kFirstSkillLevelUp);
    RunUntilIdle();
    // Makes sure that the second rise reached the end of the chain, so the checks after it really
    // look at a row at its top level.
    ASSERT_EQ(g_pNTblSkill->GetRecord(hero.SkillInfo[0].nSkillID)->nextSkillId, 0);
    EXPECT_TRUE(IsShown(kFirstSkillMax));
    EXPECT_FALSE(WidgetOf(kFirstSkillLevelUp)->isVisible());
    EXPECT_FALSE(IsShown(kFirstSkillPrice));
    EXPECT_EQ(TextOf(kFirstSkillDisabled), "MAX");
    EXPECT_EQ(WidgetOf<NUiText>(kFirstSkillDisabled)->GetFontSize(), 30);

    Tap(kAttributesTab);
    RunUntilIdle();
    const int attribute = hero.SkillInfo[0].nAttrID;
    Tap(kFirstAttributeLevelUp);
    RunUntilIdle();
    EXPECT_EQ(hero.SkillInfo[0].nAttrID, g_pNTblSkillAttr->GetRecord(attribute)->nextAttrId);
    EXPECT_THAT(TextOf(kFirstAttributeName), HasSubstr("Lv.2"));
}

TEST_F(Inventory, ShowsWhichSetsTheHeroesCompleteAndPicksAHeroFromOne) {
    enum SetTag { kSetsTab = 620, kFirstSetTitle = 769, kFirstSetRequirement = 770, kFirstSetApplied = 771 };
    // The places within a row lie nine tags apart from 775, so the second place is 784. The grade
    // and the lock sit seven and eight tags into a place, so the locks of the four places are 783,
    // 792, 801 and 810.
    constexpr int kSecondPlace = 775 + 9;
    constexpr int kLyra = 2;
    g_pNMyInfo->SetSelectHeroNID(kAldric);
    Tap(kSkillsTab);
    Tap(kSetsTab);
    RunUntilIdle();
    Screenshot("inventory_sets");
    // Aldric and Lyra, and the classes of the veteran's heroes, complete all but the set that asks for four stars.
    EXPECT_EQ(TextsInRows(kFirstSetTitle),
              (std::vector<std::string>{"Old Friends: HP +100", "Sworn Friends: HP +100, Attack +15",
                                        "Shield Wall: Defence +5", "Balanced Company: HP +100, Attack +15"}));
    const auto applied = [this](int row) { return WidgetOf(test::InRow(row, kFirstSetApplied))->isVisible(); };
    EXPECT_EQ(std::vector<bool>({applied(0), applied(1), applied(2), applied(3)}),
              std::vector<bool>({true, false, true, true}));
    // TextsInRows gives one text for four rows, so the requirement is shown in the row of the set
    // that asks for four stars and in no other.
    EXPECT_EQ(TextsInRows(kFirstSetRequirement), std::vector<std::string>{"These heroes, each at 4+ stars"});
    // Old Friends asks for two heroes: its last two places are locked, with no grade to meet. Shield Wall asks for
    // the warriors and the knights, class 0 and class 1: neither place is locked.
    constexpr int kPlaceGrade = 775 + 7;
    constexpr int kPlaceLock = 775 + 8;
    const auto places = [this](int row, int tag) {
        std::vector<bool> shown;
        for (int place = 0; place < 4; ++place) shown.push_back(IsShown(test::InRow(row, tag + 9 * place)));
        return shown;
    };
    EXPECT_EQ(places(0, kPlaceGrade), std::vector<bool>({true, true, false, false}));
    EXPECT_EQ(places(0, kPlaceLock), std::vector<bool>({false, false, true, true}));
    EXPECT_EQ(places(2, kPlaceLock), std::vector<bool>({false, false, true, true}));

    // A place of a set of classes names no hero; one of a set of heroes picks that hero.
    Tap(test::InRow(2, kSecondPlace));
    // A tap on a place of a class set must leave the selection as it was.
    EXPECT_EQ(g_pNMyInfo->m_nSelectHeroNID, kAldric);
    // Without InRow the tag means the first row, Old Friends, whose second place is Lyra.
    Tap(kSecondPlace);
    EXPECT_EQ(g_pNMyInfo->m_nSelectHeroNID, kLyra);
    EXPECT_THAT(TextOf(kTitle), HasSubstr("Lyra"));
    EXPECT_EQ(TextsInRows(kFirstSetTitle).size(), 3u) << "the list follows the hero";
}

TEST_F(Inventory, SortsTheHeroAndItemListsFromTheirSortButtons) {
    // The keys of the sort popup lie kSortKeyStep apart: a key with the enum value 2 would have
    // the tag 2005.
    enum SortTag { kHeroSort = 278, kItemSort = 352, kSortKey = 5, kSortKeyStep = 1000 };
    // The heroes that the list shows, in reading order: row by row from the top, left to right.
    const auto shownHeroes = [] {
        std::vector<std::pair<engine::Vec2, int>> shown;
        for (const stCharInfo& hero : g_pNMyInfo->m_vecCharInfo) {
            if (Screen().GetHeroUiBtn(hero.nID))
                shown.emplace_back(Screen().GetHeroUiBtn(hero.nID)->getWorldPosition(), hero.nID);
        }
        // World y grows upwards, so the larger y comes first. The comparison is exact, which
        // relies on the cells of one row having the same y.
        std::ranges::sort(shown, [](const auto& a, const auto& b) {
            return a.first.y != b.first.y ? a.first.y > b.first.y : a.first.x < b.first.x;
        });
        std::vector<int> ids;
        for (const auto& [place, id] : shown) ids.push_back(id);
        return ids;
    };
    // The same heroes in the order of the player's records, which the sort rearranges.
    const auto recordOrder = [](const std::vector<int>& ids) {
        std::vector<int> ordered;
        for (const stCharInfo& hero : g_pNMyInfo->m_vecCharInfo) {
            // Heroes that the class filter hides are left out, so the two lists can be compared
            // element by element.
            if (std::ranges::find(ids, hero.nID) != ids.end()) ordered.push_back(hero.nID);
        }
        return ordered;
    };

    Tap(kHeroTab);
    RunUntilIdle();
    const std::vector<int> before = shownHeroes();
    ASSERT_GE(before.size(), 2u);
    Tap(kHeroSort);
    RunSeconds(1);
    ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::Sort));
    Screenshot("inventory_sort_heroes");
    Tap(kSortKey + static_cast<int>(HeroSort::Level) * kSortKeyStep);
    RunSeconds(1);
    EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::Sort));
    EXPECT_EQ(g_pNMyInfo->m_nCharSortType, HeroSort::Level);
    const std::vector<int> after = shownHeroes();
    EXPECT_EQ(after, recordOrder(after)) << "the list follows the order chosen";
    // Without this check a sort that did nothing could pass, if the records were already in the
    // order shown. It needs a starting account whose first order differs from the order by level.
    EXPECT_NE(after, before);

    // The items: each cell in the order of the bag as the chosen key leaves it.
    OpenItems();
    Tap(kItemSort);
    RunSeconds(1);
    ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::Sort));
    Screenshot("inventory_sort_items");
    Tap(kSortKey + static_cast<int>(ItemSort::EnhanceLevel) * kSortKeyStep);
    RunSeconds(1);
    EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::Sort));
    EXPECT_EQ(g_pNMyInfo->m_nItemSortType, ItemSort::EnhanceLevel);
    std::vector<int> places, plusses;
    for (int position = 0; NUiButton* cell = List().GetItemBtnIdx(position); ++position) {
        const int serial = List().GetBtnSID(cell);
        // A cell without an item has no positive serial, and it is skipped because the bag has no
        // entry for it.
        if (serial <= 0) continue;
        const auto& bag = g_pNMyInfo->m_vecItemInfo;
        places.push_back(static_cast<int>(std::ranges::find(bag, serial, &stItemInfo::nSID) - bag.begin()));
        plusses.push_back(g_pNMyInfo->GetItemInfoSID(serial)->nPlus);
    }
    ASSERT_GE(places.size(), 2u);
    EXPECT_TRUE(std::ranges::is_sorted(places)) << "the cells follow the bag's new order";
    // Greater as the comparison means that levels may stay equal or fall from one cell to the
    // next: 7, 5, 5, 0 passes and 5, 7 does not.
    EXPECT_TRUE(std::ranges::is_sorted(plusses, std::greater<>())) << "the most enhanced come first";
}

// The list folds before the popup goes, so a second back key during the close asks for a close once it is over.
TEST_F(Inventory, TheBackKeyTwiceOnTheSortListLeavesInputOpenWhateverTheMoment) {
    enum SortTag { kHeroSort = 278 };
    constexpr int kLongestClose = 30;
    Tap(kHeroTab);
    // Each pass sends the second key one frame later than the pass before, so the whole close is
    // covered frame by frame. The limit of 30 ends the loop if the close should last longer.
    for (int frames = 0; frames < kLongestClose; ++frames) {
        Tap(kHeroSort);
        ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::Sort));
        // Retaining the popup keeps the object alive after the manager lets go of it, so IsClosing
        // can still be asked once the close is over.
        const engine::Retained<NUiGamePopUpBase> sort = g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::Sort);
        engine::Director::instance().getInput().releaseKey(engine::KeyCode::Escape);
        // The list folds first, so the frames are counted from the moment when the close itself
        // starts.
        RunUntil([&] { return NUiGame::IsClosing(sort.get()); });
        RunFrames(frames);
        // Once it has gone the key would close the screen.
        if (!NUiGame::IsClosing(sort.get())) break;
        Back();
        EXPECT_TRUE(g_pNStage->IsInputOpen()) << "a second back key " << frames << " frames into the close";
    }
}

TEST_F(Inventory, FeedsExperiencePotionsToAHeroHeldDown) {
    enum PotionTag { kFirstHero = 27, kClose = 74 };
    constexpr int kPotionTab = 5;
    OpenItems(kPotionTab);
    const int serial = SerialOf(server::item::kExpPotion);
    // The count is taken before feeding, and copied out, because the reference that Owned returns
    // follows the bag as the potions go down.
    const int potions = Owned(server::item::kExpPotion).nCount;
    // The potion lies in the third row, below the fold.
    Drag(List().GetItemBtnIdx(0), {0, 90});
    TapItem(serial);
    Tap(kApply);
    ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::ItemExp));
    Screenshot("inventory_potions");
    TakeRequests();
    LongPress(kFirstHero, 2);
    // The item is looked up again and must still exist, so the stack has to hold more potions than
    // two seconds of holding can feed.
    const int fed = potions - g_pNMyInfo->GetItemInfoSID(serial)->nCount;
    EXPECT_GE(fed, 4) << "holding feeds one potion after another";
    Tap(kClose);
    EXPECT_THAT(TakeRequests(), Contains(Id::UseExpPotion)) << "closing reports them at once";
    // The server's count must match what the client took off its own, so no potion that was fed
    // goes unreported or is reported twice.
    EXPECT_EQ(WithAccount([&](server::Account& account) { return account.FindItem(serial)->nCount; }), potions - fed);
}

TEST_F(Inventory, OffersTheShopWhenGoldIsShort) {
    // The gold is lowered on the server and then fetched by a log-in, so both sides agree that it
    // is short. The client must refuse by itself, which the missing SkillUp request shows.
    WithAccount([](server::Account& account) { account.gold = 10; });
    LogInAgain();
    OpenFromHub(LobbyScreen::Inven);
    RunUntilIdle();
    Tap(kSkillsTab);
    RunUntilIdle();
    TakeRequests();
    Tap(kFirstSkillLevelUp);
    RunUntilIdle();
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::AskGoShop));
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::SkillUp)));
    Screenshot("inventory_too_little_gold");
}

TEST_F(Inventory, TheTipOfWhoMayUseAnItemHidesByItself) {
    constexpr int kLimitButton = 483;
    constexpr int kLimitTip = 469;
    constexpr int kLimitText = 471;
    OpenItems();
    TapItem(SerialOf(kRoyalSword));
    Tap(kLimitButton);
    // The times add up from the tap: shown after 0.3 seconds, still shown after 2.8, and gone
    // after 3.8. The tip's lifetime may change within the last two bounds without breaking the
    // test.
    RunSeconds(0.3f);
    EXPECT_TRUE(IsShown(kLimitTip));
    EXPECT_THAT(TextOf(kLimitText), HasSubstr("Lv.12"));
    Screenshot("inventory_item_tip");
    RunSeconds(2.5f);
    EXPECT_TRUE(IsShown(kLimitTip));
    RunSeconds(1);
    EXPECT_FALSE(IsShown(kLimitTip));
}

TEST_F(Inventory, AnItemOfAKindThatNoSlotTakesIsChosenButNotWorn) {
    constexpr int kStrangeItem = 9001;
    GiveItems({{.nID = kStrangeItem}});
    // The row is a copy of the royal sword's, so the level and class limits are real ones, and the
    // kind alone is what makes the item impossible to wear.
    TblItem strange = *g_pNTblItem->GetRecord(kRoyalSword);
    strange.itemId = kStrangeItem;
    strange.kind = static_cast<ItemKind>(6);
    g_pNTblItem->AddTable(strange);
    // Announces the missing icon beforehand, as the strange kind has no sheet to draw from.
    ExpectMissing("icon_item_6_");  // the icon sheets go by kind
    g_pNMyInfo->SetSelectHeroNID(kAldric);
    OpenItems();
    // No tab lists such a kind; the list's filter of every kind does. The newest item comes first.
    List().m_eItemKind = ItemKind::Any;
    g_pNMyInfo->SortItem(ItemSort::New);
    // The filter and the bag's order were changed directly, so the list has to be rebuilt before a
    // cell can be found and tapped.
    List().UpdateList();
    Tap(kStatsButton);
    const std::string before = TextOf(kAttackLine);
    const int serial = SerialOf(kStrangeItem);
    TapItem(serial);
    EXPECT_EQ(g_pNLobby->GetSelectItemSID(), serial);
    EXPECT_EQ(Screen().GetSelectEquipItemIdx(), EquipSlot::None) << "no slot is pressed";
    EXPECT_EQ(TextOf(kAttackLine), before) << "the sheet compares nothing";
    Screenshot("inventory_strange_item");

    TakeRequests();
    Tap(kApply);
    RunUntilIdle();
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::EquipItem)));
    EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::AskEquipItem));
    // The item has to stay in the bag, as Apply neither sent a request nor asked a question.
    EXPECT_NE(g_pNMyInfo->GetItemInfoSID(serial), nullptr);
}

// A negative set keeps an item out of the codex; its bits still name the classes.
TEST_F(Inventory, TheTipNamesTheClassesOfANegativeSetToo) {
    constexpr int kLimitButton = 483, kLimitText = 471;
    constexpr int kRoyalPlate = 4004;
    struct Case {
        int model, id, tab;
        const char* text;
    };
    const Case cases[] = {
        {kRoyalSword, 9002, 0, "Lv.12 Gunner[Sword] Mage[Sword]"},
        {kRoyalPlate, 9003, 1, "Lv.12 Heavy Armour[Gunner/Mage]"},
    };
    GiveItems({{.nID = cases[0].id}, {.nID = cases[1].id}});
    for (const Case& item : cases) {
        TblItem row = *g_pNTblItem->GetRecord(item.model);
        row.itemId = item.id;
        // The lowest three bits are clear and the rest are set, which makes the value -8. The tip
        // must then leave out the classes of those three bits and name just Gunner and Mage.
        row.classMask = ~0b111;
        g_pNTblItem->AddTable(row);
    }
    // Newest first brings both items to the top of their tabs, where a tap can reach them.
    g_pNMyInfo->SortItem(ItemSort::New);
    for (const Case& item : cases) {
        SCOPED_TRACE(item.id);
        OpenItems(item.tab);
        TapItem(SerialOf(item.id));
        Tap(kLimitButton);
        RunSeconds(0.3f);
        EXPECT_EQ(TextOf(kLimitText), item.text);
        Screenshot(FormatText("inventory_tip_of_set_%d", item.id));
        // The tip hides by itself in under four seconds, so the next item starts without the old
        // one on screen.
        RunSeconds(4);
    }
}

TEST_F(Inventory, BuysFiveMoreSlotsAtThePriceOfHowManyThereAre) {
    enum SlotTag { kBuySlots = 602, kSlotCount = 606, kQuestionText = 11 };
    OpenItems();
    NMyInfo& me = *g_pNMyInfo;
    const int slots = me.m_nItemMaxSlot;
    // The pairs sit on both sides of a price step: 179 slots cost 10 and 180 cost 20, which holds
    // up to 209, and 210 cost 30. The first pair names its type so that the bare braces after it
    // can take the same one.
    for (const auto& [owned, price] : {std::pair{179, 10}, {180, 20}, {209, 20}, {210, 30}}) {
        SCOPED_TRACE(owned);
        me.m_nItemMaxSlot = owned;
        Tap(kBuySlots);
        EXPECT_EQ(TextOf(kQuestionText), FormatText("Buy five more slots for %d gems?", price));
        Back();
    }
    // The counts above were set on the client alone, so the true one is put back before a purchase
    // that the server also reckons.
    me.m_nItemMaxSlot = slots;

    const int gems = me.m_nCash;
    Tap(kBuySlots);
    Tap(kQuestionYes);
    RunUntilIdle();
    EXPECT_EQ(me.m_nItemMaxSlot, slots + 5);
    // The price of 10 holds while the account starts with fewer than 180 slots.
    EXPECT_EQ(me.m_nCash, gems - 10);
    EXPECT_EQ(WithAccount([](server::Account& account) { return account.itemSlots; }), slots + 5);
    EXPECT_EQ(TextOf(kSlotCount), FormatText("%d/%d", SizeOf(me.m_vecItemInfo), me.m_nItemMaxSlot + me.m_nVipItemSlot));
}

TEST_F(Inventory, TheSlotCountOfAServerThatGivesAllTheSlotsAnIntHoldsStopsThere) {
    constexpr int kSlotCount = 606;
    WithAccount([](server::Account& account) {
        // Adding the 10 extra slots to INT_MAX would overflow an int, so the label has to stop at
        // INT_MAX.
        account.itemSlots = INT_MAX;
        account.vipItemSlots = 10;
    });
    LogInAgain();
    OpenFromHub(LobbyScreen::Inven);
    OpenItems();
    EXPECT_EQ(TextOf(kSlotCount), FormatText("%d/%d", SizeOf(g_pNMyInfo->m_vecItemInfo), INT_MAX));
}

TEST_F(Inventory, OpensOnTheTabThatTheHubAskedFor) {
    constexpr int kHubEquipmentButton = 217;
    // Goes back to the hub first, because the fixture has already opened the inventory without
    // asking for a tab.
    Back();
    RunUntilIdle();
    TapOnHub(kHubEquipmentButton);
    RunUntil([] { return CurrentScreen() == LobbyScreen::Inven; });
    RunUntilIdle();
    EXPECT_EQ(State(), SubState::Items);
    // The request for a tab is cleared once it is used, so a later opening does not land on the
    // items page because of it.
    EXPECT_EQ(g_pNLobby->GetLobbyMgr()->m_nInvenStatusMenu, NUiGameLobbyMgr::kNoMenu) << "it is taken once";
}

// An enhance level that the server gives below 0 is none: the item opens the enhance panel at level 0, its bar
// filled with its experience of that level.
TEST_F(Inventory, AnItemBelowLevelZeroOpensTheEnhancePanelAtLevelZero) {
    constexpr int kEnhanceBar = 219;
    constexpr int kExp = 30;
    GiveItems({{.nID = kWornSword, .nPlus = -1, .nExp = kExp, .nCount = 1}});
    OpenItems();
    // The item is found by its experience, since other worn swords may be in the bag and the level
    // is what the test is about to check.
    const auto given = std::ranges::find_if(
        g_pNMyInfo->m_vecItemInfo, [](const stItemInfo& item) { return item.nID == kWornSword && item.nExp == kExp; });
    ASSERT_NE(given, g_pNMyInfo->m_vecItemInfo.end());
    EXPECT_EQ(given->nPlus, 0);
    TapItem(given->nSID);
    Tap(kEnhance);
    RunUntilIdle();
    EXPECT_EQ(State(), SubState::Enhance);
    // The table is indexed by the current level, so entry 0 is the need for going from +0 to +1.
    // With 30 of the 50 that a worn sword needs, the bar stands at 0.6.
    const int needed = EnhanceNeedExp(g_pNTblItem->GetRecord(kWornSword)->grade)[0];
    EXPECT_FLOAT_EQ(WidgetOf<NUiProgressBar>(kEnhanceBar)->GetRate(), SafeRate(kExp, needed));
}

}  // namespace

TEST_F(Inventory, AHeroWithoutItsPiecesCannotPressEvolve) {
    Tap(kHeroTab);
    RunUntilIdle();
    const auto lacking = std::ranges::find_if(g_pNMyInfo->m_vecCharInfo, [](const stCharInfo& hero) {
        // Picks a hero who is owned, has too few pieces for the present grade and has a button in
        // the list. The evolve button then has to stay visible and be disabled, not hidden.
        return hero.IsOwned() && hero.nPiece < NHelper::GetCharMaxPieceCount(hero.nGrade) &&
               Screen().GetHeroUiBtn(hero.nID);
    });
    ASSERT_NE(lacking, g_pNMyInfo->m_vecCharInfo.end());
    Tap(Screen().GetHeroUiBtn(lacking->nID));
    RunUntilIdle();
    Screenshot("inventory_evolve_lacking");
    EXPECT_TRUE(IsShown(kEvolveButton));
    EXPECT_FALSE(WidgetOf(kEvolveButton)->isEnabled());
}

TEST_F(Inventory, AHugeStackChosenForSaleIsPricedAtMostAtWhatAnIntHolds) {
    constexpr int kHealthPotion = 5001;
    // At 200 million potions, a price of 11 or more each already passes 2,147,483,647. The total
    // on the page and the cost in the popup must both stop there, not wrap round to a negative
    // number.
    GiveItems({{.nID = kHealthPotion, .nCount = 200'000'000}});
    OpenItems(5);
    Tap(kSelectSell);
    TapItem(SerialOf(kHealthPotion));
    EXPECT_EQ(TextOf(kSellTotal), "2,147,483,647");
    Tap(kApply);
    ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::ItemSell));
    EXPECT_EQ(TextOf(kPopUpCost), "2,147,483,647");
}

TEST_F(Inventory, AnItemWithAllTheExperienceAnIntHoldsPreviewsTheTopLevel) {
    constexpr int kPreviewLevel = 230;
    // The sword already has as much experience as an int holds, so adding the ring's would
    // overflow. The preview has to stop at +5, the top of this panel.
    GiveItems({{.nID = kWornSword, .nPlus = 2, .nExp = INT_MAX, .nCount = 1}, {.nID = kRoyalRing, .nCount = 1}});
    OpenItems();
    TapItem(SerialOf(kWornSword, 2));
    Tap(kEnhance);
    Tap(334 + 3 * 2);
    RunUntilIdle();
    TapItem(SerialOf(kRoyalRing));
    EXPECT_EQ(TextOf(kPreviewLevel), "Level +5");
}

// The percent is the bar's own, as it runs through the levels that the materials would give and back.
TEST_F(Inventory, TheEnhanceBarsPercentFollowsTheBar) {
    constexpr int kEnhanceBar = 219;
    constexpr int kEnhanceRate = 223;
    const auto shown = [this] {
        // The cast cuts the fraction off, so a rate of 0.999 reads 99% and the label reaches 100%
        // just when the bar is full.
        return FormatText("%d%%", static_cast<int>(WidgetOf<NUiProgressBar>(kEnhanceBar)->GetRate() * 100));
    };
    const auto followsTheBar = [&](const char* step) {
        // The label is compared before each of the 45 frames, so it must agree with the bar during
        // the movement too, not just at the end. A failed ASSERT leaves the lambda alone, and the
        // test goes on to its next step.
        for (int frame = 0; frame < 45; ++frame) {
            ASSERT_EQ(TextOf(kEnhanceRate), shown()) << step << ", frame " << frame;
            RunFrames(1);
        }
    };
    GiveItems({{.nID = kWornSword, .nPlus = 2, .nExp = INT_MAX, .nCount = 1},
               {.nID = kWornSword, .nPlus = 1, .nExp = 30, .nCount = 1},
               {.nID = kRoyalRing, .nCount = 1}});
    OpenItems();
    TapItem(SerialOf(kWornSword, 2));
    Tap(kEnhance);
    followsTheBar("all the experience an int holds");
    EXPECT_EQ(TextOf(kEnhanceRate), "100%");
    Tap(kSellOrCancel);

    TapItem(SerialOf(kWornSword, 1));
    Tap(kEnhance);
    Tap(334 + 3 * 2);
    RunUntilIdle();
    const std::string own = TextOf(kEnhanceRate);
    TapItem(SerialOf(kRoyalRing));
    followsTheBar("a material past the next level");
    EXPECT_NE(TextOf(kEnhanceRate), own);
    // A second tap on a chosen material takes it back, and the bar runs down to the sword's own
    // experience.
    TapItem(SerialOf(kRoyalRing));
    followsTheBar("the material taken back");
    EXPECT_EQ(TextOf(kEnhanceRate), own);
}

// Cancelling the workbench gives the hero page its title back; the worn item left open leaves Evolve free.
TEST_F(Inventory, TheHeroPageComesBackWholeFromTheWorkbenchAndTheWornItem) {
    g_pNMyInfo->SetSelectHeroNID(kAldric);
    OpenItems();
    // The title is read before the workbench replaces it, so the check after cancelling compares
    // it with the real text of this hero.
    const std::string title = TextOf(kTitle);
    TapItem(SerialOf(kWornSword));
    Tap(kEnhance);
    ASSERT_EQ(State(), SubState::Enhance);
    EXPECT_EQ(TextOf(kTitle), "Enhance");
    Tap(kSellOrCancel);
    ASSERT_EQ(State(), SubState::Items);
    EXPECT_EQ(TextOf(kTitle), title);

    Tap(kWeaponSlot);
    Tap(kHeroTab);
    EXPECT_TRUE(IsShown(kLeftItemPanel));
    Screenshot("inventory_worn_item_on_hero_page");
    Tap(kHeroEnhanceButton);
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::HeroEnhance));
}

// An option's value comes from the server; the sheet's sums and differences stop at what an int holds.
TEST_F(Inventory, TheStatSheetOfAnOptionAsLargeAsAnIntStopsThere) {
    constexpr int kRegenLine = 114 + 3 * 2;
    constexpr int kRegenOption = 9004;
    struct Case {
        int optionValue;
        bool compareSword;
        const char* shown;
    };
    // In the first case the hero's own regeneration is added to INT_MAX, and the sum must stay
    // there. In the second, swapping out an option of INT_MIN would gain 2,147,483,648, one more
    // than an int holds, so the difference must stop at 2,147,483,647.
    const Case cases[] = {
        {INT_MAX, false, "2147483647(4s)"},
        {INT_MIN, true, "(+2147483647)"},
    };
    g_pNMyInfo->SetSelectHeroNID(kAldric);
    OpenItems();
    Tap(kStatsButton);
    // An item carries just an option's id and value; the row added here tells which stat the value
    // belongs to.
    TblItemEnOption option{};
    option.optionId = kRegenOption;
    option.statType = StatType::HpRegen;
    g_pNTblItemEnOption->AddTable(option);
    stItemInfo& worn = g_pNMyInfo->GetCharInfoNID(kAldric)->EquipItem[EquipSlot::Weapon];
    for (const Case& item : cases) {
        SCOPED_TRACE(item.optionValue);
        worn.nOption[0] = kRegenOption;
        worn.nOptionValue[0] = item.optionValue;
        g_pNLobby->SetSelectItemSID(item.compareSword ? SerialOf(kRoyalSword) : NLobby::kNoSelection);
        // The worn item and the selection were written directly, without a tap, so the sheet has
        // to be told to reckon again.
        Screen().UpdateStatus();
        EXPECT_THAT(TextOf(kRegenLine), HasSubstr(item.shown));
    }
}

// The hero enhance popup adds the next step's gain to what the hero has, which an option from the server can make as
// large as an int.
TEST_F(Inventory, TheHeroEnhanceStepOfAStatAsLargeAsAnIntStopsThere) {
    constexpr int kMaxHpOption = 9005;
    constexpr int kNextMaxHp = 19 + 3;
    TblItemEnOption option{};
    option.optionId = kMaxHpOption;
    option.statType = StatType::MaxHp;
    g_pNTblItemEnOption->AddTable(option);
    // The option is put on before the hero is chosen and the popup opened, so both read the
    // changed item.
    stItemInfo& worn = g_pNMyInfo->GetCharInfoNID(kAldric)->EquipItem[EquipSlot::Weapon];
    worn.nOption[0] = kMaxHpOption;
    worn.nOptionValue[0] = INT_MAX;
    g_pNMyInfo->SetSelectHeroNID(kAldric);
    Tap(kHeroTab);
    ChooseHeroAgain();
    Tap(kHeroEnhanceButton);
    ASSERT_TRUE(IsPopUpShown(ePOPUP_TYPE::HeroEnhance));
    EXPECT_EQ(TextOf(kNextMaxHp), "2147483647");
}

// An attribute's buff line says how long the buff lasts.
TEST_F(Inventory, AnAttributeTellsHowLongItsBuffLasts) {
    constexpr int kFirstAttributeBuff = 709;
    constexpr int kLongBuff = 901, kLongAttribute = 90001;
    stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
    // The attribute and the buff are copied, changed and added under new ids. The original rows
    // stay as they are, and so do other heroes that use them.
    TblSkillAttr attribute = *g_pNTblSkillAttr->GetRecord(hero->SkillInfo[0].nAttrID);
    TblBuff buff = *g_pNTblBuff->GetRecord(attribute.buffId);
    buff.buffId = kLongBuff;
    buff.value = 40;
    buff.duration = 7;
    g_pNTblBuff->AddTable(buff);
    attribute.attrId = kLongAttribute;
    attribute.buffId = kLongBuff;
    g_pNTblSkillAttr->AddTable(attribute);
    hero->SkillInfo[0].nAttrID = kLongAttribute;
    Tap(kSkillsTab);
    Tap(kAttributesTab);
    // The hero's attribute was swapped directly in the record, so the page is refreshed by hand
    // before the line is read.
    Screen().UpdateSkillInfo();
    EXPECT_EQ(TextOf(kFirstAttributeBuff), "Lasts 7s");
}
