// The codex, the hero enhance and experience potion popups, the upgrade card, and the flag list.
#include "battle/objects/NObject_Character.h"
#include "core/Format.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "data/GameText.h"
#include "data/HeroTables.h"
#include "data/SkillTables.h"
#include "data/WorldTables.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "sandbox/server/model/Account.h"
#include "sandbox/server/model/Goods.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "ui/lists/NUiScrollFlag.h"
#include "ui/lists/items/NUiScrollItemInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/hero/NUiGamePopUpHeroEnhance.h"
#include "ui/popups/hero/NUiGamePopUpItemExp.h"
#include "ui/popups/hero/NUiGamePopUpUpgradeResult.h"
#include "ui/popups/option/NUiGamePopUpFlag.h"
#include "ui/screens/codex/NUiGameBook.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using test::InRow;
using Id = enWEBProtocol;

// Drives the codex, the hero enhance and experience potion popups, the upgrade card and the flag
// list with taps, then reads the result back from widgets found by tag, from the client's own
// state and from the account on the server. Each fixture logs in, opens its screen or popup in the
// constructor and then empties the request log, so a later TakeRequests shows only what the test
// itself caused. Some tests edit loaded tables or hero records, or set the server's reply in
// advance, and do so before the tap that depends on it.
enum Hero { kAldric = 1, kLyra = 2 };
constexpr int kPlayableHeroes = 12;

class Codex : public test::Scenario {
protected:
    // Rows and columns repeat these tags at fixed steps, so the tests reach further widgets by
    // adding to a first tag: the second skill's show button is 204 + 22 = 226.
    enum Tag {
        kFirstHeroButton = 32,
        kSecondHeroButton = 49,
        kHeroesPage = 385,
        kSkillsPage = 388,
        kItemsPage = 391,
        kAttributesTab = 187,
        kSetsTab = 190,
        kFirstSkillName = 200,
        kFirstSkillInfo = 203,
        kFirstSkillShow = 204,
        kFirstSetName = 337,
        kFirstSetRequirement = 338,
        kFirstSetApplied = 339,
        kFirstSetPlace = 343,
        kTitle = 402,
        kGradeUp = 414,
        kGradeDown = 415,
        kEnhanceUp = 421,
        kEnhanceDown = 422,
        kEnhanceLevel = 423,
        kPieces = 437,
        kStatsButton = 508,
        kItemDown = 514,
        kItemUp = 515,
        kItemLevel = 516,
        kItemName = 526,
        kRestriction = 528,
        kItemStat = 530,
    };

    Codex() {
        LogIn();
        OpenFromHub(LobbyScreen::Book);
        TakeRequests();
    }
    // Static, so that lambdas which capture nothing can call it too.
    static NUiGameBook& Book() { return *screens::Switchboard().getUiGameBook(); }
};

TEST_F(Codex, PreviewsAHeroAtEveryGradeAndEnhanceLevelWithoutTouchingTheOwnOne) {
    // A copy, not a reference: the comparison at the end would otherwise hold the live record
    // against itself and pass whatever the preview had changed.
    const stCharInfo own = *g_pNMyInfo->GetCharInfoNID(kLyra);
    Screenshot("codex_heroes");
    EXPECT_EQ(TextOf(kTitle), "Lv.1 Aldric +0");

    Tap(kSecondHeroButton);
    EXPECT_EQ(TextOf(kTitle), "Lv.1 Lyra +0");
    // The taps must end on the top grade, where the pieces label has no next grade to count
    // towards and reads MAX. One step down it reads 0 of the pieces needed there.
    for (int step = 0; step < 7; ++step) Tap(kGradeUp);
    EXPECT_EQ(Book().GetHeroInfoNID(kLyra)->nGrade, kMaxHeroGrade);
    EXPECT_EQ(TextOf(kPieces), "MAX");
    Tap(kGradeDown);
    EXPECT_EQ(TextOf(kPieces), "0/" + std::to_string(NHelper::GetCharMaxPieceCount(kMaxHeroGrade - 1)));
    // Two taps more than there are levels: from +0 twelve would give +12, but the preview stops at
    // +10. The twelve taps down likewise stop at +0 rather than at -2.
    for (int step = 0; step < 12; ++step) Tap(kEnhanceUp);
    EXPECT_EQ(TextOf(kEnhanceLevel), "+ 10");
    EXPECT_EQ(TextOf(kTitle), "Lv.1 Lyra +10");
    Screenshot("codex_hero_preview");
    for (int step = 0; step < 12; ++step) Tap(kEnhanceDown);
    EXPECT_EQ(TextOf(kEnhanceLevel), "+ 0");

    Tap(kStatsButton);
    RunSeconds(0.3f);
    Screenshot("codex_hero_stats");

    // Tapping the hero shown again changes nothing.
    Tap(kSecondHeroButton);
    // The grade still stands one below the top, where the last tap on the down button left it.
    // Loading the hero afresh on the second tap would have put it back.
    EXPECT_EQ(Book().GetHeroInfoNID(kLyra)->nGrade, kMaxHeroGrade - 1);
    const stCharInfo& after = *g_pNMyInfo->GetCharInfoNID(kLyra);
    EXPECT_EQ(std::tie(after.nGrade, after.nPlus, after.nLevel), std::tie(own.nGrade, own.nPlus, own.nLevel));
    // The log was emptied when the codex opened, so this covers the whole visit: previewing stays
    // in the client and asks the server nothing.
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());

    Back();
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
    EXPECT_FALSE(Book().isVisible());
}

TEST_F(Codex, ShowsTheSkillsAttributesAndSetsOfTheHero) {
    Tap(kSecondHeroButton);
    Tap(kSkillsPage);
    Screenshot("codex_skills");
    EXPECT_THAT(TextOf(kFirstSkillName), testing::StartsWith("Lv."));

    // The figure plays the skill and comes back to its place.
    NObject_Character* figure = Book().getMainChar();
    ASSERT_NE(figure, nullptr);
    const engine::Vec2 home = figure->getPosition();
    // The position is read before this tap because the skill may move the figure. Four seconds let
    // it play out before the exact comparison.
    Tap(kFirstSkillShow);
    RunSeconds(4);
    EXPECT_EQ(figure->getPosition(), home);

    // The list beside the page picks another hero.
    const std::string lyrasSkill = TextOf(kFirstSkillName);
    Tap(kFirstHeroButton);
    EXPECT_EQ(TextOf(kTitle), "Lv.1 Aldric +0");
    EXPECT_NE(TextOf(kFirstSkillName), lyrasSkill);
    Tap(kSecondHeroButton);

    Tap(kAttributesTab);
    Screenshot("codex_attributes");
    Tap(kSetsTab);
    Screenshot("codex_sets");
    // Lyra is in the two sets of Aldric and Lyra, and as a ranger in a set of classes. The codex only names what
    // they ask for.
    EXPECT_EQ(TextsInRows(kFirstSetRequirement).size(), 3u);
    EXPECT_FALSE(IsShown(kFirstSetApplied));
    EXPECT_FALSE(WidgetOf(kFirstSetPlace)->isEnabled());
}

// A skill whose action the figure lacks plays nothing, and leaves the other previews free to play.
TEST_F(Codex, ASkillTheFigureCannotPlayKeepsNoPreviewBusy) {
    constexpr int kSecondSkillShow = kFirstSkillShow + 22;
    constexpr int kNoSuchAction = 9999;
    Tap(kSkillsPage);
    const TblHero& aldric = *g_pNTblHero->GetRecord(kAldric);
    // Changes the loaded record itself, so whoever looks up the skill from now on finds the
    // missing action. The skills page is already open, so the test relies on the action being
    // looked up at the tap.
    const_cast<TblSkill*>(g_pNTblSkill->GetRecord(aldric.skillId[0]))->actionId = kNoSuchAction;
    NObject_Character* figure = Book().getMainChar();
    ASSERT_NE(figure, nullptr);
    const engine::Vec2 home = figure->getPosition();

    Tap(kFirstSkillShow);
    EXPECT_NE(figure->GetMotState(), MotionState::Skill);
    // Tapped with no wait after the failed preview. If that one had marked the figure as busy,
    // this skill would not start and the current skill would not be the second one.
    Tap(kSecondSkillShow);
    EXPECT_EQ(figure->GetCurSkillID(), aldric.skillId[1]);
    EXPECT_EQ(figure->GetMotState(), MotionState::Skill);
    RunSeconds(4);
    EXPECT_EQ(figure->getPosition(), home);
    EXPECT_NE(figure->GetMotState(), MotionState::Skill);
}

// The codex tells each hero's own skills: one that its chart leaves without a description shows none, and not the
// words of the hero shown before.
TEST_F(Codex, ASkillWithoutADescriptionShowsNoneRatherThanTheLastOne) {
    Tap(kSkillsPage);
    // Aldric's text must be there first. With an empty label to begin with, the empty label
    // expected for Lyra would prove nothing.
    ASSERT_FALSE(TextOf(kFirstSkillInfo).empty());
    const int skillId = Book().GetHeroInfoNID(kLyra)->SkillInfo[0].nSkillID;
    // The two heroes need different first skills, so that clearing Lyra's description leaves the
    // one on show untouched.
    ASSERT_NE(skillId, Book().GetHeroInfoNID(kAldric)->SkillInfo[0].nSkillID);
    const_cast<TblSkill*>(g_pNTblSkill->GetRecord(skillId))->descId = -1;

    Tap(kSecondHeroButton);
    EXPECT_THAT(TextOf(kTitle), testing::HasSubstr("Lyra"));
    EXPECT_EQ(TextOf(kFirstSkillInfo), "");
}

TEST_F(Codex, ShowsAnItemAtEachEnhanceLevel) {
    constexpr int kRoyalSword = 1014;
    constexpr int kDragonSword = 1015;
    constexpr int kFirstCellFrame = 100;
    constexpr int kCellTagStep = 15;
    Tap(kItemsPage);
    RunUntilIdle();
    NUiScrollItemInfo& list = *Book().getUiScrollItem();
    // The frame of the cell that shows the item.
    const auto frameOf = [&](int itemId) {
        // Walks the list until it meets the item's button or runs out of buttons. Position 8, with
        // six cells to a row, is row 1 and cell 2, so its frame has tag 100 + 2 * 15 = 130 in that
        // row. For an item not in the list the result is the place just past the last button.
        int position = 0;
        while (list.GetItemBtnIdx(position) && list.GetItemBtnIdx(position) != list.GetItemBtnID(itemId)) ++position;
        return test::InRow(position / 6, kFirstCellFrame + position % 6 * kCellTagStep);
    };
    // Another item is chosen first, so that a frame has to go out when the second choice is made.
    Tap(list.GetItemBtnID(kDragonSword));
    Tap(list.GetItemBtnID(kRoyalSword));
    EXPECT_EQ(Book().GetSelectItemNID(), kRoyalSword);
    EXPECT_TRUE(IsShown(frameOf(kRoyalSword)));
    EXPECT_FALSE(WidgetOf(frameOf(kDragonSword))->isVisible()) << "one item at a time is framed";
    EXPECT_EQ(TextOf(kItemName), "Royal Sword");
    EXPECT_EQ(TextOf(kItemLevel), "+0");
    // Nine taps from +0 stop at +7, the highest level the codex shows for this item; the single
    // tap down then gives +6.
    for (int step = 0; step < 9; ++step) Tap(kItemUp);
    EXPECT_EQ(TextOf(kItemLevel), "+7");
    EXPECT_FALSE(TextOf(kRestriction).empty());
    EXPECT_FALSE(TextOf(kItemStat).empty());
    Screenshot("codex_item");
    Tap(kItemDown);
    EXPECT_EQ(TextOf(kItemLevel), "+6");
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());

    // Potions and materials are no part of the catalogue, and the monsters follow the playable heroes.
    EXPECT_EQ(Book().GetItemCountWithType(ItemKind::Consumable), 0);
    EXPECT_EQ(Book().GetItemInfoNID(server::item::kExpPotion), nullptr);
    EXPECT_GT(Book().GetItemCountWithType(ItemKind::Wing), 0);
    EXPECT_EQ(Book().GetCharCountWithClass(kAnyHeroClass), kPlayableHeroes);
}

TEST_F(Codex, DrawsPairedWeaponsGlowsAndWings) {
    enum Tag { kPicture = 513, kGlow = 520, kWing = 521 };
    // A copy hangs under the same parent as its original, with this added to the tag: the second
    // picture is 513 + 10000 = 10513.
    constexpr int kCopyTag = 10000;
    constexpr int kRoyalSword = 1014;
    constexpr int kRoyalPistol = 1044;
    constexpr int kEmberWings = 6002;
    // Selects the item directly instead of through the list. The selection alone is not relied on
    // to redraw the page, so UpdateItem follows it.
    const auto show = [](int itemId) {
        Book().SetSelectItemNID(itemId);
        Book().UpdateItem();
    };
    // Looks the copy up anew on each call and gives null when there is none, so no pointer is kept
    // to a node that the next item removes.
    const auto copyOf = [this](int tag) { return WidgetOf(tag)->getParent()->getChildByTag(tag + kCopyTag); };
    Tap(kItemsPage);
    RunUntilIdle();

    // Pistols come in pairs: a second one, with its own glow, 17 to the right.
    show(kRoyalPistol);
    ASSERT_NE(copyOf(kPicture), nullptr);
    EXPECT_FLOAT_EQ(copyOf(kPicture)->getPosition().x - WidgetOf(kPicture)->getPosition().x, 17);
    EXPECT_FALSE(IsShown(kGlow));
    // Four taps and then one more check both sides of the threshold: +4 has no glow, +5 has one on
    // each pistol.
    for (int step = 0; step < 4; ++step) Tap(kItemUp);
    EXPECT_EQ(TextOf(kItemLevel), "+4");
    EXPECT_FALSE(IsShown(kGlow)) << "no glow below +5";
    Tap(kItemUp);
    EXPECT_TRUE(IsShown(kGlow));
    ASSERT_NE(copyOf(kGlow), nullptr);
    EXPECT_TRUE(copyOf(kGlow)->isVisible());
    Screenshot("codex_item_pistols");

    // Another item takes the copies away.
    show(kRoyalSword);
    EXPECT_EQ(copyOf(kPicture), nullptr);
    EXPECT_EQ(copyOf(kGlow), nullptr);

    // A wing hides the weapon, and the same wing again keeps the animation it plays.
    show(kEmberWings);
    EXPECT_FALSE(IsShown(kPicture));
    ASSERT_TRUE(IsShown(kWing));
    ASSERT_FALSE(WidgetOf(kWing)->getChildren().empty());
    // Only the address is kept, for comparison. The same first child after the second show means
    // that the animation was not rebuilt and so did not start over.
    const engine::Node* animation = WidgetOf(kWing)->getChildren().front();
    show(kEmberWings);
    ASSERT_FALSE(WidgetOf(kWing)->getChildren().empty());
    EXPECT_EQ(WidgetOf(kWing)->getChildren().front(), animation);
}

}  // namespace

namespace {

constexpr int kMessageText = 11;
// The veteran has 50 of each class's crest; Lyra's is the third.
constexpr int kFirstCrest = 5401;
// Both the stock that the expected counts start from and the amount the refusal test puts back
// after each case.
constexpr int kCrests = 50;
constexpr int kVeteranPotions = 50;

class HeroEnhance : public test::Scenario {
protected:
    enum Tag { kGoldButton = 53, kCashButton = 57, kCurrentLevel = 17, kFirstNext = 22 };
    // The rows of values on the card lie 5 tags apart, with the value before and the value after 2
    // apart: row 3 has them at 36 + 15 = 51 and 38 + 15 = 53.
    enum CardTag { kCardTitle = 11, kLevelBefore = 20, kLevelAfter = 22, kFirstBefore = 36, kFirstAfter = 38 };

    HeroEnhance() {
        LogIn();
        // Must come before Open, because SetInfo is given no hero and works on the selected one.
        g_pNMyInfo->SetSelectHeroNID(kLyra);
        Open();
    }

    void Open() {
        // The heroes screen opens it so for the selected hero.
        g_pNPopUpMgr->AddPopUp<NUiGamePopUpHeroEnhance>()->SetInfo();
        RunUntilIdle();
        TakeRequests();
    }

    // The client's live record, so a test can write a level into it before an attempt. The server
    // keeps its own, which ServerPlus reads.
    static stCharInfo& Lyra() { return *g_pNMyInfo->GetCharInfoNID(kLyra); }
    int ServerPlus() {
        return WithAccount([](server::Account& account) { return account.FindOwnedHero(kLyra)->nPlus; });
    }
    // The answer of the server to an attempt from `plus` that ends at `newPlus`.
    void ReplyNext(bool success, int newPlus) {
        const NMyInfo& me = *g_pNMyInfo;
        // Must be set before the tap that sends the request. Gold and Cash repeat what the client
        // holds, so this answer takes no money. The crest is 5401 + 2 = 5403, Lyra's, and its
        // count becomes 40.
        Web().ReplaceReply(Id::HeroEnhance, {{"Result", success ? 1 : 0},
                                             {"nID", kLyra},
                                             {"NewPlus", newPlus},
                                             {"Gold", me.m_nMoney},
                                             {"Cash", me.m_nCash},
                                             {"NeedItemID", kFirstCrest + 2},
                                             {"NewItemCount", 40}});
    }
    // The card draws levels as pictures of digits, and the frame number is the digit shown.
    int FrameOf(int tag) { return WidgetOf(tag)->GetSprIdx(); }
};

TEST_F(HeroEnhance, PaysGoldAndShowsTheGainsOnTheCard) {
    const int gold = g_pNMyInfo->m_nMoney;
    const int hp = NHelper::GetFullStatus(Lyra())[StatType::MaxHp];
    Screenshot("hero_enhance");
    // The gain comes from the record of the level to be reached, while the price comes from the
    // record of the level the hero has. From +0 to +1 that is the gain of record 1 and the price
    // of record 0.
    EXPECT_EQ(TextOf(kFirstNext), std::to_string(hp + g_pNTblHeroEnLevel->GetRecord(1)->addStatus[0]));

    Tap(kGoldButton);
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::UpgradeResult); }));
    RunSeconds(1);
    Screenshot("upgrade_result_hero_enhance");
    EXPECT_EQ(TextOf(kCardTitle), "Upgrade");
    EXPECT_EQ(std::pair(FrameOf(kLevelBefore), FrameOf(kLevelAfter)), std::pair(0, 1));
    EXPECT_EQ(TextOf(kFirstAfter), std::to_string(NHelper::GetFullStatus(Lyra())[StatType::MaxHp]));
    EXPECT_EQ(Lyra().nPlus, 1);
    EXPECT_EQ(ServerPlus(), 1);
    EXPECT_EQ(g_pNMyInfo->m_nMoney, gold - g_pNTblHeroEnLevel->GetRecord(0)->needGold);
    EXPECT_EQ(g_pNMyInfo->m_nMoney, WithAccount([](server::Account& account) { return account.gold; }));

    // Generic, so that the same search serves the client's list and the server's. The result is
    // read without a check, so the crest has to be in both.
    const auto crests = [](const auto& items) {
        return FindIf(items, [](const stItemInfo& item) { return item.nID == kFirstCrest + 2; })->nCount;
    };
    EXPECT_EQ(crests(g_pNMyInfo->m_vecItemInfo), kCrests - g_pNTblHeroEnLevel->GetRecord(0)->needMaterial);
    EXPECT_EQ(WithAccount([&](server::Account& account) { return crests(account.items); }),
              crests(g_pNMyInfo->m_vecItemInfo));

    // The enhance popup waits under the card for the next attempt, which gems pay for.
    Back();
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::HeroEnhance));
    EXPECT_EQ(TextOf(kCurrentLevel), "Now +1");
    const int gems = g_pNMyInfo->m_nCash;
    Tap(kCashButton);
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::UpgradeResult); }));
    EXPECT_EQ(ServerPlus(), 2);
    // The hero now stands at +1, so the price is that of record 1.
    EXPECT_EQ(g_pNMyInfo->m_nCash, gems - g_pNTblHeroEnLevel->GetRecord(1)->needCash);
    EXPECT_EQ(g_pNMyInfo->m_nCash, WithAccount([](server::Account& account) { return account.cash; }));
}

TEST_F(HeroEnhance, RefusesWhatThePlayerCannotPayAndSendsNothing) {
    NMyInfo& me = *g_pNMyInfo;
    const int gold = me.m_nMoney;
    const int gems = me.m_nCash;
    // Sets the crests of every class, not only Lyra's: the ids run from 5401 for kHeroClassCount
    // items.
    const auto setCrests = [&](int count) {
        for (stItemInfo& item : me.m_vecItemInfo) {
            if (item.nID >= kFirstCrest && item.nID < kFirstCrest + kHeroClassCount) item.nCount = count;
        }
    };
    // Each case takes away one thing only and names the button that needs it. Gold is left one
    // short of the price, which together with the exact price at the end of the test pins down the
    // limit.
    const struct {
        const char* what;
        std::function<void()> lack;
        int button;
        const char* message;
    } cases[] = {
        {"gold", [&] { me.m_nMoney = g_pNTblHeroEnLevel->GetRecord(0)->needGold - 1; }, kGoldButton,
         "You do not have enough Gold."},
        {"gems", [&] { me.m_nCash = 0; }, kCashButton, "You do not have enough Gems."},
        {"crests", [&] { setCrests(0); }, kGoldButton, "You do not have enough class crests."},
    };
    for (const auto& [what, lack, button, message] : cases) {
        SCOPED_TRACE(what);
        lack();
        Tap(button);
        EXPECT_EQ(TextOf(kMessageText), message);
        // Compared as a string_view because two const char pointers would be compared by address.
        if (std::string_view(what) == "gold") Screenshot("hero_enhance_too_little_gold");
        // Closes the message so that the next tap reaches the enhance popup. The stocks are then
        // restored, so each case is refused for its own lack and not for an earlier one.
        Back();
        me.m_nMoney = gold;
        me.m_nCash = gems;
        setCrests(kCrests);
    }
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
    // Exactly the price passes.
    g_pNMyInfo->m_nMoney = g_pNTblHeroEnLevel->GetRecord(0)->needGold;
    // With gold at the exact price, one request must go out. Its answer does not matter here.
    Tap(kGoldButton);
    EXPECT_THAT(TakeRequests(), testing::Contains(Id::HeroEnhance));
}

TEST_F(HeroEnhance, AFailureCostsALevelOnlyWhenPaidWithGoldAndThereIsOne) {
    // The outcome comes from the prepared reply, so this tests what the card makes of it. The last
    // case matters most: a card that took the level before to be the new one plus 1 after any
    // failure paid with gold would show 1 where the hero had 0.
    const struct {
        int plus;
        int button;
        int newPlus;
        int before;
    } cases[] = {
        {6, kGoldButton, 5, 6},
        {6, kCashButton, 6, 6},
        {0, kGoldButton, 0, 0},
    };
    for (const auto& [plus, button, newPlus, before] : cases) {
        SCOPED_TRACE(FormatText("+%d", plus));
        Lyra().nPlus = plus;
        ReplyNext(false, newPlus);
        Tap(button);
        ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::UpgradeResult); }));
        EXPECT_EQ(TextOf(kCardTitle), "Enhancement failed");
        EXPECT_EQ(std::pair(FrameOf(kLevelBefore), FrameOf(kLevelAfter)), std::pair(before, newPlus));
        Screenshot("upgrade_result_hero_failed");
        Back();
    }
}

TEST_F(HeroEnhance, ReachingTenReadsAsTwoDigitsAndClosesThePopup) {
    Lyra().nPlus = 9;
    ReplyNext(true, 10);
    Tap(kGoldButton);
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::UpgradeResult); }));
    EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::HeroEnhance));
    // Each digit is a picture of its own. For 10 the first shows frame 1, and the second, found at
    // the copy offset from the first, shows frame 0.
    EXPECT_EQ(FrameOf(kLevelAfter), 1);
    EXPECT_EQ(FrameOf(kLevelAfter + ItemPicture::kCopyTagOffset), 0);
    Screenshot("upgrade_result_hero_ten");
}

TEST_F(HeroEnhance, TheCardOfAGradeUpCountsFromTheGradeBefore) {
    using Kind = NUiGamePopUpUpgradeResult::eUPGRADE_RESULT_TYPE;
    constexpr int kPowerRow = 3;
    // Closes the enhance popup that the fixture opened.
    Back();
    // The card of a hero enhance has nothing to tell once the enhance popup has gone.
    g_pNPopUpMgr->AddPopUp<NUiGamePopUpUpgradeResult>()->SetType(Kind::HeroEnhance, &Lyra());
    RunSeconds(1);
    EXPECT_FALSE(IsShown(kCardTitle));
    Back();
    // The first of the veteran's heroes has the pieces for the next grade.
    const int heroId = kAldric;
    // Read before the request, since the answer raises the grade in the client's record.
    const int grade = g_pNMyInfo->GetCharInfoNID(heroId)->nGrade;
    Ask(&NHttpConnector::SendUpgradeHeroReq, heroId);
    const stCharInfo& hero = *g_pNMyInfo->GetCharInfoNID(heroId);
    EXPECT_EQ(hero.nGrade, grade + 1);
    EXPECT_EQ(WithAccount([&](server::Account& account) { return account.FindOwnedHero(heroId)->nGrade; }), grade + 1);

    // The heroes screen opens it so once its animation has ended.
    g_pNPopUpMgr->AddPopUp<NUiGamePopUpUpgradeResult>()->SetType(Kind::HeroGradeUp, &hero);
    RunSeconds(1);
    Screenshot("upgrade_result_evolve");
    EXPECT_EQ(TextOf(kCardTitle), "Evolve");
    // Compared as numbers, because as text "99" would come after "100".
    EXPECT_LT(std::stoi(TextOf(kFirstBefore + 5 * kPowerRow)), std::stoi(TextOf(kFirstAfter + 5 * kPowerRow)));
    Back();

    // A hero summoned from pieces had nothing before.
    stCharInfo summoned = hero;
    // Grade 0 leaves no lower grade to count from, so the first value before must be 0. The change
    // is made to a copy, and the owned hero keeps its grade.
    summoned.nGrade = 0;
    g_pNPopUpMgr->AddPopUp<NUiGamePopUpUpgradeResult>()->SetType(Kind::HeroGradeUp, &summoned);
    RunSeconds(1);
    EXPECT_EQ(TextsInRows(kFirstBefore), std::vector<std::string>{"0"});
}

TEST_F(HeroEnhance, TheCardOfAnItemShowsTheOptionThatOpened) {
    using Kind = NUiGamePopUpUpgradeResult::eUPGRADE_RESULT_TYPE;
    // Options lie 5 tags apart and have their text after 2 further on: option 2 starts at 46 and
    // option 3 at 51.
    constexpr int kOptionBefore = 41;
    Back();
    // The item is handed over as it is after the enhance, so +6 means that the card compares it
    // with +5.
    stItemInfo sword{.nSID = 1, .nID = 1014, .nPlus = 6};
    sword.nOption = {1, 2, 3};
    sword.nOptionValue = {10, 20, 30};
    g_pNPopUpMgr->AddPopUp<NUiGamePopUpUpgradeResult>()->SetType(Kind::ItemEnhance, &sword);
    RunSeconds(1);
    Screenshot("upgrade_result_item");
    EXPECT_EQ(TextOf(kCardTitle), "Upgrade");
    const auto text = [this](int tag) { return WidgetOf<NUiText>(tag)->GetText(); };
    // The first option reads the same on both sides, as this step did not open it.
    EXPECT_EQ(text(kOptionBefore), text(kOptionBefore + 2));
    EXPECT_EQ(text(kOptionBefore + 5), "") << "option 2 opened at +6";
    EXPECT_EQ(text(kOptionBefore + 10), text(kOptionBefore + 12));
    // Without this, two empty labels would pass as equal above.
    EXPECT_FALSE(text(kOptionBefore + 10).empty());
}

}  // namespace

namespace {

class ExpPotions : public test::Scenario {
protected:
    // The heroes of a row lie 20 tags apart: the second button is 27 + 20 = 47 and the second name
    // 33 + 20 = 53.
    enum Tag { kFirstHero = 27, kFirstName = 33, kSecondHero = 47, kCount = 72, kClose = 74 };
    static constexpr int kColumnStep = 20;

    ExpPotions() {
        LogIn();
        for (const stItemInfo& item : g_pNMyInfo->m_vecItemInfo) {
            // Potions are used by serial number, not by item id, so the serial is looked up once
            // and kept for the popup, the counts and the server's account.
            if (item.nID == server::item::kExpPotion) m_nSerial = item.nSID;
        }
        // The heroes screen opens it so for the selected potion.
        g_pNLobby->SetSelectItemSID(m_nSerial);
        g_pNPopUpMgr->AddPopUp<NUiGamePopUpItemExp>()->SetSelectItemSID(m_nSerial);
        RunUntilIdle();
        TakeRequests();
    }

    int Potions() const { return g_pNMyInfo->GetItemInfoSID(m_nSerial)->nCount; }
    int ServerPotions() {
        return WithAccount([this](server::Account& account) { return account.FindItem(m_nSerial)->nCount; });
    }
    // The uses of the one report sent, by hero.
    std::map<int, int> ReportedUses() {
        std::map<int, int> uses;
        // Adds up the counts, so that a report listing the same hero in several entries still
        // gives one total for that hero.
        for (const JsonView& use : LastRequest(Id::UseExpPotion).List("LIST")) uses[use.Int("HID")] += use.Int("Count");
        return uses;
    }
    // Of the first row of the list.
    int HeroAt(int column) {
        // Goes from the name on screen back to the id, so the tests need not know the order in
        // which the popup lists the heroes. The name must belong to one of the player's heroes, as
        // the search result is used unchecked.
        const std::string name = TextOf(kFirstName + column * kColumnStep);
        return FindIf(g_pNMyInfo->m_vecCharInfo, [&](const stCharInfo& hero) { return HeroName(hero.nID) == name; })
            ->nID;
    }

    int m_nSerial = 0;
};

TEST_F(ExpPotions, TapsOnTwoHeroesAreReportedTogetherOncePotionsStop) {
    Screenshot("item_exp");
    for (int tap = 0; tap < 3; ++tap) Tap(kFirstHero);
    for (int tap = 0; tap < 2; ++tap) Tap(kSecondHero);
    // The label falls at once, from 50 to 45 after 3 + 2 taps, while nothing has been sent yet.
    // The client runs ahead of the server until the delay is over.
    EXPECT_EQ(TextOf(kCount), std::to_string(kVeteranPotions - 5));
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());

    RunSeconds(NUiGamePopUpItemExp::kSendDelay + 0.1f);
    // The uses are read before TakeRequests empties the log. The check after it then shows that
    // both heroes went out in a single request.
    EXPECT_EQ(ReportedUses(), (std::map<int, int>{{HeroAt(0), 3}, {HeroAt(1), 2}}));
    EXPECT_THAT(TakeRequests(), testing::ElementsAre(Id::UseExpPotion));
    EXPECT_EQ(ServerPotions(), Potions());
    const stCharInfo& hero = *g_pNMyInfo->GetCharInfoNID(HeroAt(0));
    EXPECT_EQ(WithAccount([&](server::Account& account) { return account.FindOwnedHero(hero.nID)->nExp; }), hero.nExp);
}

TEST_F(ExpPotions, HoldingAHeroFeedsUntilTheFingerLifts) {
    LongPress(kFirstHero, 2);
    // How many potions two seconds feed depends on the repeat timing, so the test asks for at
    // least four and measures everything after that against the actual number.
    const int fed = kVeteranPotions - Potions();
    EXPECT_GE(fed, 4);
    RunSeconds(1);
    EXPECT_EQ(Potions(), kVeteranPotions - fed) << "nothing more once released";
    RunSeconds(NUiGamePopUpItemExp::kSendDelay);
    EXPECT_EQ(ReportedUses(), (std::map<int, int>{{HeroAt(0), fed}}));
    EXPECT_EQ(ServerPotions(), Potions());
}

TEST_F(ExpPotions, ClosingReportsAtOnceWhatWasFed) {
    // Read while the popup is open, since the name it is found by goes away with the popup.
    const int fed = HeroAt(0);
    Tap(kFirstHero);
    Tap(kClose);
    EXPECT_EQ(ReportedUses(), (std::map<int, int>{{fed, 1}}));

    // Opened again and closed without feeding anyone: with no uses waiting, closing must not send
    // an empty report.
    g_pNPopUpMgr->AddPopUp<NUiGamePopUpItemExp>()->SetSelectItemSID(m_nSerial);
    RunUntilIdle();
    TakeRequests();
    Tap(kClose);
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
}

class FlagList : public test::Scenario {
protected:
    // The area buttons lie 3 tags apart and the flag cells 4 apart, three cells to a row at 28, 32
    // and 36.
    enum Tag { kFirstArea = 3, kFirstCell = 28, kDone = 40, kClose = 43 };
    static constexpr int kCellStep = 4;

    FlagList() {
        LogIn();
        // The hub's flag button and a deep link open it so.
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Flag);
        RunUntilIdle();
        TakeRequests();
    }
    // Looked up on each call because the test closes the popup and opens a new one. It may only be
    // used while one is open.
    static NUiGamePopUpFlag& PopUp() { return *g_pNPopUpMgr->GetPopUp<NUiGamePopUpFlag>(); }
    int ShownFlags() {
        // Adds the texts of the three columns, at tags 31, 35 and 39, over the rows of the list.
        return static_cast<int>(TextsInRows(kFirstCell + 3).size() + TextsInRows(kFirstCell + 7).size() +
                                TextsInRows(kFirstCell + 11).size());
    }
};

TEST_F(FlagList, ShowsTheFlagsOfAnAreaAndKeepsTheChoiceUntilDone) {
    const int nation = g_pNMyInfo->m_nNation;
    Screenshot("flag_popup");
    EXPECT_EQ(ShownFlags(), g_pNTblFlag->GetAreaCount(0));
    // Three tags on is area 1, and nine tags on, below, is area 3.
    Tap(kFirstArea + 3);
    EXPECT_EQ(ShownFlags(), g_pNTblFlag->GetAreaCount(1));
    Tap(kFirstArea + 9);
    EXPECT_EQ(ShownFlags(), g_pNTblFlag->GetAreaCount(3));

    // The second flag of the area is chosen, then the player thinks better of it.
    const int chosen = g_pNTblFlag->GetRecordOrder(g_pNTblFlag->GetAreaStartIdx(3) + 1)->flagId;
    // The second cell, 28 + 4 = 32, matches the flag one past the start of the area. The choice
    // stays in the popup, so closing it leaves the player's nation as it was and sends nothing.
    Tap(kFirstCell + kCellStep);
    EXPECT_EQ(PopUp().m_nSelectFlagID, chosen);
    Screenshot("flag_popup_chosen");
    Tap(kClose);
    EXPECT_EQ(g_pNMyInfo->m_nNation, nation);
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());

    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Flag);
    RunUntilIdle();
    // The area and the flag are picked again, as the new popup is not expected to remember the
    // choice that was dropped.
    Tap(kFirstArea + 9);
    Tap(kFirstCell + kCellStep);
    Tap(kDone);
    EXPECT_EQ(g_pNMyInfo->m_nNation, chosen);
    // The fallback of -1 makes a request without the field fail here.
    EXPECT_EQ(LastRequest(Id::SetNation).Int("nID", -1), chosen);
}

}  // namespace
