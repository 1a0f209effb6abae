// Putting a party or a defence team together.
#include "battle/stage/NStage.h"
#include "core/Format.h"
#include "data/NTblPartyBuff.h"
#include "state/NGuildInfo.h"
#include "tests/support/Scenario.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using testing::ElementsAre;
using Ready = NUiGamePopUpReady::eREADY_TYPE;

// Widgets of the later slots lie kSlotStep tags apart: the second slot is 114 + 13 = 127, its lock
// 122 + 13 = 135.
enum Tag {
    kClose = 4,
    kMageTab = 21,
    kHeroName = 42,
    kGoBattle = 106,
    kStaminaCost = 108,
    kConfirm = 110,
    kFirstSlot = 114,
    kFirstLock = 122,
    kFirstSetBadge = 124,
    kSecondSetBadge = 125,
    kSlotStep = 13,
};
enum Hero { kAldric = 1, kLyra = 2, kMirelle = 3, kBrom = 4, kKestrel = 5 };

class Party : public test::Scenario {
protected:
    Party() {
        LogIn();
        g_pNStage->SetMapID(1);
    }

    void Open(eGAME_MODE mode, Ready type) {
        g_pNStage->SetGameMode(mode);
        g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()->SetReadyType(type);
        RunUntilIdle();
    }

    // The preparation popup must already be open. Taps go in list order, which decides the order
    // of the members.
    void TapHeroes(std::initializer_list<int> heroIds) {
        for (const int heroId : heroIds) Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(heroId));
    }

    // This is a view of the live party array, not a copy: its length is fixed at the call, so call
    // it again after a tap.
    static std::span<const int> Members() {
        return std::span(g_pNMyInfo->m_nPartyNID).first(g_pNMyInfo->GetPartyCount());
    }
};

TEST_F(Party, ACitysPartyIsPickedRememberedAndSentIntoBattle) {
    // A party may already stand here from login. Tapping the first slot until none is left works
    // because the rest move up into it.
    Open(eGAME_MODE::World, Ready::World);
    while (!Members().empty()) Tap(kFirstSlot);
    Tap(kGoBattle);
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::Message));
    Back();

    // Five heroes are tapped for four places, so Kestrel, the last, stays out.
    TapHeroes({kLyra, kAldric, kBrom, kMirelle, kKestrel});
    EXPECT_THAT(Members(), ElementsAre(kLyra, kAldric, kBrom, kMirelle));
    EXPECT_EQ(TextOf(kStaminaCost), "-5");
    RunSeconds(0.2f);
    Screenshot("party_world");
    // The second slot, tag 127, holds Aldric, so this tap removes him and leaves Lyra, Brom and
    // Mirelle.
    Tap(kFirstSlot + kSlotStep);
    Tap(kMageTab);
    EXPECT_THAT(TextsInRows(kHeroName), ElementsAre("Mirelle"));

    Tap(kClose);
    Open(eGAME_MODE::World, Ready::World);
    EXPECT_THAT(Members(), ElementsAre(kLyra, kBrom, kMirelle));
    // Three heroes may fight, but the game asks first; an empty party got a plain message above.
    Tap(kGoBattle);
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::AskStartSmallParty));
    Back();
    TapHeroes({kAldric});
    Tap(kGoBattle);
    EXPECT_TRUE(RunUntilScene(eSCENE_TYPE::Battle));
}

TEST_F(Party, ADefenceTeamIsPutBackOnCancelAndSentOnConfirm) {
    // A copy, so the taps below cannot change what the team is compared with.
    const auto before = g_pNMyInfo->m_nDefender;
    ASSERT_GT(before[0], 0);

    Open(eGAME_MODE::Arena, Ready::ArenaDefense);
    Tap(kFirstSlot);
    EXPECT_FALSE(g_pNMyInfo->GetIsDefender(before[0]));
    Back();
    EXPECT_EQ(g_pNMyInfo->m_nDefender, before);

    Open(eGAME_MODE::Arena, Ready::ArenaDefense);
    Tap(kFirstSlot);
    Tap(kConfirm);
    // A fresh login shows that the change was stored, not just held by the popup.
    LogInAgain();
    EXPECT_FALSE(g_pNMyInfo->GetIsDefender(before[0]));
}

TEST_F(Party, TheColloseumTakesOneArmedHero) {
    // The weapon goes before the popup opens; Aldric is then refused with a message, while the
    // armed Lyra is taken.
    g_pNMyInfo->GetCharInfoNID(kAldric)->EquipItem[EquipSlot::Weapon] = {};
    Open(eGAME_MODE::Colloseum, Ready::Colloseum);
    EXPECT_TRUE(IsShown(kFirstLock + kSlotStep));

    TapHeroes({kAldric});
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::Message));
    Back();
    // The second slot is locked, so Brom finds no place after Lyra.
    TapHeroes({kLyra, kBrom});
    EXPECT_THAT(Members(), ElementsAre(kLyra));
}

TEST_F(Party, AGuildBattleIsLedByThePlayersOwnMercenary) {
    const auto lend = [](int uid, int heroId, int uses) {
        g_pNGuildInfo->AddMercenaryList(
            {uid, uses, *g_pNMyInfo->GetCharInfoNID(heroId), FormatText("Owner%d", heroId)});
    };
    g_pNGuildInfo->ClearMercenaryList();
    lend(g_pNMyInfo->m_nUID, kAldric, 2);
    lend(901, kLyra, 1);
    // No uses are left, so Brom's button must refuse the tap below.
    lend(902, kBrom, 0);
    Open(eGAME_MODE::GuildBattle, Ready::GuildBattle);

    TapHeroes({kLyra});
    EXPECT_FALSE(TryTap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(kBrom)));
    // The first slot belongs to the player's own Aldric: nobody tapped his button, and tapping his
    // slot does not remove him.
    Tap(kFirstSlot);
    RunSeconds(0.2f);
    Screenshot("party_guild");
    EXPECT_THAT(Members(), ElementsAre(kAldric, kLyra));

    Tap(kFirstSlot + kSlotStep);
    EXPECT_THAT(Members(), ElementsAre(kAldric));
    // Giving Lyra back must also release her lender, 901, from the party.
    EXPECT_FALSE(g_pNGuildInfo->GetPartyUID(901));
}

TEST_F(Party, OnlyTheTeamsFirstFiveSetsAreMarkedOnItsSlots) {
    constexpr int kSomeBuff = 101;
    // Aldric is in the first set and the sixth, Lyra in the first five.
    g_pNTblPartyBuff->Clear();
    for (int set = 1; set <= 6; ++set) {
        // Set 1 holds both heroes, sets 2 to 5 Lyra alone and set 6 Aldric alone.
        g_pNTblPartyBuff->AddTable({.partyBuffId = set,
                                    .setGroup = set,
                                    .buffId1 = kSomeBuff,
                                    .member = {set == 1 || set == 6 ? kAldric : -1, set < 6 ? kLyra : -1, -1, -1}});
    }
    g_pNTblPartyBuff->SetLoaded();

    Open(eGAME_MODE::World, Ready::World);
    while (!Members().empty()) Tap(kFirstSlot);
    TapHeroes({kAldric, kLyra});
    ASSERT_THAT(Members(), ElementsAre(kAldric, kLyra));
    EXPECT_EQ(WidgetOf(kFirstSetBadge)->GetSprIdx(), 119);
    // Aldric's second set is the sixth, past the five that are marked, so his second badge stays
    // hidden; Lyra's shows frame 117 for set 2.
    EXPECT_FALSE(IsShown(kSecondSetBadge));
    EXPECT_EQ(WidgetOf(kFirstSetBadge + kSlotStep)->GetSprIdx(), 119);
    EXPECT_EQ(WidgetOf(kSecondSetBadge + kSlotStep)->GetSprIdx(), 117);
    Screenshot("party_set_badges");
}

}  // namespace
