// The codex, the hero enhance and experience potion popups, the upgrade card, and the flag list.
#include "battle/objects/NObject_Character.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "data/HeroTables.h"
#include "sandbox/server/model/Goods.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "ui/lists/NUiScrollFlag.h"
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

enum Hero { kAldric = 1, kLyra = 2 };

class Codex : public test::Scenario {
protected:
    enum Tag {
        kFirstHeroButton = 32,
        kSecondHeroButton = 49,
        kHeroesPage = 385,
        kSkillsPage = 388,
        kItemsPage = 391,
        kAttributesTab = 187,
        kSetsTab = 190,
        kFirstSkillName = 200,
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
        kRestriction = 528,
        kItemStat = 530,
    };

    Codex() {
        LogIn();
        OpenFromHub(LobbyScreen::Book);
        TakeRequests();
    }
    static NUiGameBook& Book() { return *screens::Switchboard().getUiGameBook(); }
};

TEST_F(Codex, PreviewsAHeroAtEveryGradeAndEnhanceLevelWithoutTouchingTheOwnOne) {
    const stCharInfo own = *g_pNMyInfo->GetCharInfoNID(kLyra);
    Screenshot("codex_heroes");
    EXPECT_EQ(TextOf(kTitle), "Lv.1 Aldric +0");

    Tap(kSecondHeroButton);
    EXPECT_EQ(TextOf(kTitle), "Lv.1 Lyra +0");
    for (int step = 0; step < 7; ++step) Tap(kGradeUp);
    EXPECT_EQ(Book().GetHeroInfoNID(kLyra)->nGrade, kMaxHeroGrade);
    EXPECT_EQ(TextOf(kPieces), "MAX");
    Tap(kGradeDown);
    EXPECT_EQ(TextOf(kPieces), "0/" + std::to_string(NHelper::GetCharMaxPieceCount(kMaxHeroGrade - 1)));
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
    EXPECT_EQ(Book().GetHeroInfoNID(kLyra)->nGrade, kMaxHeroGrade - 1);
    const stCharInfo& after = *g_pNMyInfo->GetCharInfoNID(kLyra);
    EXPECT_EQ(std::tie(after.nGrade, after.nPlus, after.nLevel), std::tie(own.nGrade, own.nPlus, own.nLevel));
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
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
    Tap(kFirstSkillShow);
    RunSeconds(4);
    EXPECT_EQ(figure->getPosition(), home);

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

TEST_F(Codex, ShowsAnItemAtEachEnhanceLevel) {
    constexpr int kRoyalSword = 1014;
    Tap(kItemsPage);
    // The item list chooses the item; the codex shows what it is told.
    Book().SetSelectItemNID(kRoyalSword);
    Book().UpdateItem();
    RunUntilIdle();
    EXPECT_EQ(TextOf(kItemLevel), "+0");
    for (int step = 0; step < 9; ++step) Tap(kItemUp);
    EXPECT_EQ(TextOf(kItemLevel), "+7");
    EXPECT_FALSE(TextOf(kRestriction).empty());
    EXPECT_FALSE(TextOf(kItemStat).empty());
    Screenshot("codex_item");
    Tap(kItemDown);
    EXPECT_EQ(TextOf(kItemLevel), "+6");
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
}

}  // namespace
