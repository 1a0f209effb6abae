// The hero card, and the popups of a defence team and of the avatar.
#include "battle/effects/NEffectMgr.h"
#include "core/NHelper.h"
#include "data/HeroTables.h"
#include "sandbox/server/model/Players.h"
#include "state/NRaidInfo.h"
#include "tests/support/Scenario.h"
#include "ui/popups/battle/NUiGamePopUpDefender.h"
#include "ui/popups/hero/NUiGamePopUpCharInfo.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using testing::HasSubstr;

// The enum is unscoped, so its values pass as plain ints wherever a hero id is wanted, such as
// `nID`, the party slots and the table lookups.
enum Hero { kAldric = 1, kLyra = 2, kMirelle = 3, kBrom = 4, kKestrel = 5, kDorian = 9, kOrin = 11 };
enum QuestionTag { kQuestion = 11, kYes = 15 };

// Level 12 is fixed here, which is why the card titles below begin with "Lv.12". Only the grade is
// replaced; the rest stays as the default hero has it.
stCharInfo HeroOfGrade(int heroId, int grade) {
    stCharInfo hero = NHelper::GetDefaultCharInfo(heroId, 12);
    hero.nGrade = grade;
    return hero;
}

class HeroCard : public test::Scenario {
protected:
    enum Tag {
        kTitle = 10,
        kFigure = 12,
        kBattlePower = 64,
        kExp = 73,
        kPieces = 78,
        kCritical = 97,
        kStatsButton = 151,
        kFirstButton = 152,
        kSecondButton = 155,
        kClose = 158,
    };
    // Any uid will do that differs from the logged-in player's, because the card offers different
    // buttons for one's own hero.
    static constexpr int kStranger = 4242;

    HeroCard() { LogIn(); }

    // The kind goes to two places, the player's state and the card itself, and both must agree.
    // The hero is handed over last, when owner and kind are already known to the card.
    void Open(HeroCardKind kind, int ownerUid, const stCharInfo& hero) {
        g_pNMyInfo->m_nCharInfoPopUpType = kind;
        auto* card = g_pNPopUpMgr->AddPopUp<NUiGamePopUpCharInfo>();
        card->SetOwner(ownerUid, "Wren");
        card->SetType(kind);
        card->SetCharInfo(&hero, nullptr);
        RunUntilIdle();
    }

    // From left to right.
    std::vector<int> ShownButtons() {
        // Hidden buttons are dropped and the rest sorted by x, so comparing the result with an
        // expected list checks the order on the screen as well as the choice of buttons.
        std::vector<int> tags{kFirstButton, kSecondButton, kClose};
        std::erase_if(tags, [this](int tag) { return !IsShown(tag); });
        std::ranges::sort(tags, {}, [this](int tag) { return GetPosition(WidgetOf(tag)).x; });
        return tags;
    }
};

TEST_F(HeroCard, ShowsTheHeroAndOpensItsStatSheet) {
    constexpr int kFeatherWings = 6001;
    stCharInfo hero = HeroOfGrade(kLyra, kMaxHeroGrade);
    hero.nPlus = 7;
    // Half of what the level needs must read "50%". The division is between integers, so an odd
    // need gives slightly less than half.
    hero.nExp = g_pNTblLevel->GetRecord(hero.nLevel)->needExp / 2;
    hero.EquipItem[EquipSlot::Weapon].nPlus = 6;
    // The wings are worn so that a wing effect belongs to the card; the end of the test checks
    // that it goes away with it.
    hero.EquipItem[EquipSlot::Wing].nID = kFeatherWings;
    Open(HeroCardKind::OtherPlayer, kStranger, hero);
    RunSeconds(0.3f);
    Screenshot("hero_card");
    EXPECT_EQ(TextOf(kTitle), "Lv.12 Lyra+7");
    EXPECT_EQ(TextOf(kExp), "50%");
    EXPECT_EQ(TextOf(kPieces), "MAX");
    EXPECT_FALSE(IsShown(kCritical));

    Tap(kStatsButton);
    RunSeconds(0.3f);
    Screenshot("hero_card_stats");
    EXPECT_FALSE(IsShown(kFigure));
    // Critical is counted in thousandths, the hero's base plus what its equipment and status add.
    // A total of 125 gives 125 / 10 = 12 and 125 % 10 = 5, hence "12.5%".
    const int perMille = g_pNTblHero->GetRecord(kLyra)->baseCritical + NHelper::GetFullStatus(hero)[StatType::Critical];
    EXPECT_EQ(TextOf(kCritical), FormatText("%d.%d%%", perMille / 10, perMille % 10));

    // The same button leads back from the stat sheet to the figure.
    Tap(kStatsButton);
    EXPECT_TRUE(IsShown(kFigure));
    Tap(kClose);
    RunFrames(2);
    EXPECT_FALSE(g_pNEffectMgr->GetIsEffect(EffectType::Wing));
}

TEST_F(HeroCard, OffersWhatSuitsItsKindAndOwner) {
    using enum HeroCardKind;
    const int me = g_pNMyInfo->m_nUID;
    // The first button needs an owner other than the player, and the second appears only on a raid
    // party member's card while the player is host, even on the player's own. The raid kinds put
    // the owner's name in the title, the others the hero's.
    const struct {
        HeroCardKind kind;
        int owner;
        bool host;
        std::vector<int> buttons;
        const char* title;
    } cases[] = {
        {OtherPlayer, kStranger, false, {kFirstButton, kClose}, "Lv.12 Brom"},
        {OtherPlayer, me, false, {kClose}, "Lv.12 Brom"},
        {ShopPreview, 0, false, {kClose}, "Lv.12 Brom"},
        {RaidRoomMember, kStranger, true, {kFirstButton, kClose}, "Lv.12 Wren"},
        {RaidPartyMember, me, false, {kClose}, "Lv.12 Wren"},
        {RaidPartyMember, me, true, {kSecondButton, kClose}, "Lv.12 Wren"},
        {RaidPartyMember, kStranger, true, {kFirstButton, kSecondButton, kClose}, "Lv.12 Wren"},
    };
    for (const auto& [kind, owner, host, buttons, title] : cases) {
        SCOPED_TRACE(FormatText("kind %d, owner %d", static_cast<int>(kind), owner));
        // Written in every round, also when false, since the value of the previous row would
        // otherwise remain.
        g_pNRaidInfo->m_bHost = host;
        Open(kind, owner, HeroOfGrade(kBrom, 1));
        EXPECT_EQ(ShownButtons(), buttons);
        EXPECT_EQ(TextOf(kTitle), title);
        // The question carries the uid of the member to be removed as text, for example "4242".
        // One Back closes the question and the one after this block closes the card, so the next
        // row starts without either.
        if (IsShown(kSecondButton)) {
            Tap(kSecondButton);
            EXPECT_EQ(g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::AskKickRaidMember)->GetCustomData(), std::to_string(owner));
            Back();
        }
        Back();
    }
}

TEST_F(HeroCard, AStrangerIsAskedForFriendship) {
    const server::Player& stranger = server::Residents().back();
    // No card is added by hand here: the reply to this request is what opens it.
    g_Http->SendGetFriendInfoReq(stranger.uid);
    RunUntilIdle();

    Tap(kFirstButton);
    EXPECT_THAT(TextOf(kQuestion), HasSubstr(stranger.nickName));
    Tap(kYes);
    EXPECT_EQ(LastRequest(Id::RequestAddFriend).Int("TOUID"), stranger.uid);
}

TEST_F(HeroCard, AFriendsHeroCountsNoSkillsEvenWhenTheReplyNamesSome) {
    constexpr int kAxeSkill = 1101;
    // The reply names a skill, but the card must leave it out of the hero's power.
    Web().ReplaceReply(
        Id::GetFriendInfo,
        {{"UID", kStranger}, {"Nick", "Wren"}, {"nID", kBrom}, {"nGrade", 1}, {"nLevel", 12}, {"Skill1", kAxeSkill}});
    g_Http->SendGetFriendInfoReq(kStranger);
    RunUntilIdle();

    // The expected hero repeats the id, grade and level of the reply and has no skill, so its
    // power is what the card should show.
    stCharInfo hero{.nID = kBrom, .nGrade = 1, .nLevel = 12};
    const int power = NHelper::GetBattlePower(hero);
    EXPECT_EQ(TextOf(kBattlePower), "Power " + std::to_string(power));
    // This guards the check above: if the skill made no difference to the power, equal numbers
    // would prove nothing.
    hero.SkillInfo[0].nSkillID = kAxeSkill;
    EXPECT_NE(NHelper::GetBattlePower(hero), power) << "the skill would count";
}

// Each test starts on the world map. It fills in the player's state first and opens the popup
// afterwards, either with the map's button for the own team or with `OpenTarget` for another
// player's.
class Defenders : public test::Scenario {
protected:
    using Type = NUiGamePopUpDefender::eDEFENDER_TYPE;

    enum WorldMapTag { kDefenderButton = 27 };
    enum Tag {
        kTitle = 7,
        kSlot = 11,
        kName = 17,
        kHeroNumber = 19,
        kSetMarker = 31,
        // The widgets of the next slot have tags 23 higher. The third slot's hero number is 19 + 2
        // * 23 = 65, the fourth slot's set marker 31 + 3 * 23 = 100.
        kSlotStep = 23,
        kChange = 105,
        kSearchAgain = 117,
        kLoot = 127,
    };

    Defenders() {
        LogIn();
        OpenFromHub(LobbyScreen::WorldMap);
        RunUntilIdle();
    }

    void OpenTarget(const NUiGamePopUpDefender::Heroes& heroes) {
        g_pNPopUpMgr->AddPopUp<NUiGamePopUpDefender>()->SetType(Type::Target, &heroes);
        RunUntilIdle();
    }

    std::vector<bool> MarkedSlots() {
        std::vector<bool> marked;
        for (int slot = 0; slot < kPartySize; ++slot) marked.push_back(IsShown(kSetMarker + slot * kSlotStep));
        return marked;
    }
};

TEST_F(Defenders, AnEmptiedSlotBreaksTheSetThatItsHeroWasPartOf) {
    // An empty slot of the own team is -1. Aldric and Lyra form a set although Kestrel stands
    // between them, so only slots 0 and 2 are marked.
    g_pNMyInfo->m_nInvadeDefender = {kAldric, kKestrel, kLyra, -1};
    Tap(kDefenderButton);
    Screenshot("defenders_own");
    EXPECT_EQ(TextOf(kName), "Aldric");
    EXPECT_EQ(MarkedSlots(), std::vector({true, false, true, false}));

    g_pNMyInfo->m_nInvadeDefender = {kAldric, kKestrel, -1, -1};
    // The popup stays open and is told to refresh from the changed team. Without Lyra her slot
    // falls back to its caption, counted from 1, and Aldric alone must lose his marker too.
    g_pNPopUpMgr->GetPopUp<NUiGamePopUpDefender>()->UpdateDefenderSelect(nullptr);
    EXPECT_EQ(TextOf(kHeroNumber + 2 * kSlotStep), "Hero 3");
    EXPECT_EQ(MarkedSlots(), std::vector(kPartySize, false));
}

TEST_F(Defenders, ATargetsSetsAreJudgedByItsOwnHeroes) {
    g_pNMyInfo->SetInvadeTargetInfo(77, 31, kOrin, "Wren");
    g_pNMyInfo->m_nInvadeTargetLootGold = 12400;
    // The player has no Orin.
    OpenTarget({HeroOfGrade(kMirelle, 2), HeroOfGrade(kKestrel, 1), stCharInfo{.nID = 0}, HeroOfGrade(kOrin, 3)});
    Screenshot("defenders_target");
    EXPECT_EQ(TextOf(kTitle), "Lv.31 Wren");
    EXPECT_EQ(TextOf(kLoot), "12,400");
    EXPECT_EQ(MarkedSlots(), std::vector({true, false, false, true}));

    Tap(kSlot);
    EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::Ready));
}

TEST_F(Defenders, SearchingAgainNeedsItsPrice) {
    for (const bool affordable : {false, true}) {
        // The price is either exactly the player's money or one more. With 500 gold, a price of
        // 500 must be enough and 501 must not.
        g_pNMyInfo->m_nInvadeSearchGold = g_pNMyInfo->m_nMoney + (affordable ? 0 : 1);
        OpenTarget({HeroOfGrade(kDorian, 3)});
        Tap(kSearchAgain);
        RunSeconds(3);
        RunUntilIdle();

        // The popup closes in both rounds, but only the affordable search reaches the server. The
        // other one asks whether to go to the shop, and that question is closed before the next
        // round.
        EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::Defender));
        EXPECT_EQ(IsPopUpShown(ePOPUP_TYPE::AskGoShop), !affordable);
        EXPECT_EQ(std::ranges::count(TakeRequests(), Id::SearchInvad), affordable ? 1 : 0);
        if (!affordable) Back();
    }
}

TEST_F(Defenders, TheOwnTeamChangesOnlyOnceItIsSaved) {
    enum PreparationTag { kConfirm = 110, kFirstMember = 114 };
    g_pNMyInfo->m_nInvadeDefender = {kAldric, kLyra, -1, -1};
    Tap(kDefenderButton);

    // The first member is taken out, but Back leaves without confirming, so the stored team must
    // still begin with Aldric.
    Tap(kSlot);
    Tap(kFirstMember);
    Back();
    EXPECT_EQ(g_pNMyInfo->GetInvadeDefenderNID(0), kAldric);

    // The same change is now confirmed. The first slot shows its number because it is empty, and
    // Lyra keeps the second slot instead of moving up.
    Tap(kChange);
    Tap(kFirstMember);
    Tap(kConfirm);
    EXPECT_EQ(TextOf(kName + kSlotStep), "Lyra");
    EXPECT_TRUE(IsShown(kHeroNumber));
}

class Avatar : public test::Scenario {
protected:
    enum HubTag { kAvatarButton = 233 };
    enum Tag { kMageTab = 18, kHeroButton = 27, kHeroName = 33, kSelection = 42, kOk = 79 };
};

TEST_F(Avatar, IsPickedFromAClassAndStaysOpenUntilTheServerAgrees) {
    LogIn();
    Tap(kAvatarButton);
    Screenshot("avatar");
    Tap(kMageTab);
    EXPECT_THAT(TextsInRows(kHeroName), testing::ElementsAre("Mirelle"));
    EXPECT_FALSE(IsShown(kSelection));
    Tap(kHeroButton);
    EXPECT_TRUE(IsShown(kSelection));

    // A result of -1 stands for a refusal: a message appears, and the avatar popup must still be
    // open beneath it for the second try.
    Web().ReplaceReply(Id::SetAvatarID, {{"Result", -1}});
    Tap(kOk);
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::Message));
    Back();

    Tap(kOk);
    EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::Avatar));
    // Logging in again makes the player's state come from the server, so the check proves that the
    // choice was stored there and not just kept on the client.
    LogInAgain();
    EXPECT_EQ(g_pNMyInfo->m_nAvatarID, kMirelle);
}

}  // namespace

TEST_F(HeroCard, TheExpPercentOfAnyExpTheServerSends) {
    // No row means no amount of exp to divide by; the card then shows the exp itself as the
    // percentage.
    constexpr int kLevelWithoutRow = 9999;
    stCharInfo hero = HeroOfGrade(kLyra, 1);
    hero.nLevel = kLevelWithoutRow;
    // The two extremes would overflow an int if they were multiplied by 100 on the way to a
    // percentage, so they must come out digit for digit.
    const struct {
        int exp;
        const char* text;
    } cases[] = {{50, "50%"}, {INT_MAX, "2147483647%"}, {INT_MIN, "-2147483648%"}};
    for (const auto& [exp, text] : cases) {
        hero.nExp = exp;
        Open(HeroCardKind::OtherPlayer, kStranger, hero);
        EXPECT_EQ(TextOf(kExp), text) << exp;
        Back();
    }
}
