// Guilds, played by touch and typed text against the stand-in server: founding and running one, leaving it and
// joining another, and the guild battle.
#include <fmt/format.h>

#include <climits>

#include "battle/stage/NStage.h"
#include "data/GameText.h"
#include "data/RewardTables.h"
#include "sandbox/server/model/Guilds.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/SampleCharts.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/guild/NUiGamePopUpGuildExplain.h"
#include "ui/popups/guild/NUiGamePopUpGuildInfo.h"
#include "ui/screens/guild/GuildSummary.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using test::InRow;
using PopUp = ePOPUP_TYPE;

// These numbers are widget tags and repeat between the enums: 15 is kConfirm here, kCreateButton
// on the guild screen and kIconDone in the emblem popup. A tag therefore has meaning only together
// with the screen or popup that is open when it is tapped.
enum MessageTag { kMessageText = 11, kConfirm = 15 };

// Tags of the guild screen's tabs and pages. Those that belong to a list, such as kStaminaButton,
// kRankRowJoin and kManageMemberInfo, are the tags of a row's widgets and go through InRow with
// the row's index, counted from 0.
enum GuildTag {
    kFirstTab = 3,
    kTabStride = 3,
    kCreateButton = 15,
    kJoinNameButton = 41,
    kJoinNameField = 43,
    kJoinSearchButton = 35,
    kFoundPane = 66,
    kFoundJoinButton = 78,
    kRequestCount = 111,
    kMainLevelName = 156,
    kMainRank = 128,
    kMainExp = 167,
    kMainNotice = 172,
    kLeaveButton = 173,
    kBattleButton = 179,
    kHelpButton = 187,
    kIconButton = 225,
    kManageIcon = 224,
    kNoticeText = 244,
    kSaveNoticeButton = 245,
    kNoticeButton = 248,
    kRequestsButton = 257,
    kMembersButton = 261,
    kManageMemberInfo = 215,
    kManageMemberNick = 208,
    kMainMemberNick = 136,
    kStaminaButton = 143,
    kAutoJoinButton = 253,
    kDisbandButton = 249,
    kRankRowJoin = 347,
    kSearchNotice = 294,
    kSearchFoundPane = 309,
    kSearchNameButton = 326,
    kSearchButton = 329,
};
// The values are multiplied by kTabStride in TabButton, so their order must follow the tabs on the
// screen. The first and third tabs depend on membership: without a guild they show the join list
// and the player's requests, inside one they show the own guild and the search. The fourth is
// expected only while the player is guild master.
enum Tab { kOwnOrJoin = 0, kRanking = 1, kSearchOrRequests = 2, kManage = 3 };

enum CreateTag { kNameButton = 22, kNameText = 24, kFoundButton = 36, kIconItemButton = 12 };
enum IconTag { kIconPopupItem = 8, kIconDone = 15 };
enum InfoTag {
    kInfoRank = 19,
    kInfoNotice = 42,
    kJoinRowInfo = 55,
    kInfoJoinButton = 43,
    kInfoDoneButton = 46,
    kInfoMemberInfo = 63,
};
// What a card button does depends on the list that the card was opened from: the first accepts an
// applicant from the requests but hands the guild over to a member, and the second expels a
// member.
enum CardTag { kCardFirstButton = 152, kCardSecondButton = 155 };
enum HelpTag { kHelpTitle = 9, kHelpPageTitle = 17, kHelpClose = 10 };

enum BattleTag {
    kMembersTab = 7,
    kRewardsTab = 10,
    kMercenariesTab = 79,
    kRulesTab = 82,
    kBattleRankInfo = 35,
    kBattleRankScore = 32,
    kRecordLevelName = 93,
    kRecordExp = 106,
    kRecordRank = 112,
    kRegisterButton = 124,
    kFightButton = 132,
    kWeekTime = 122
};
// One preparation popup serves two purposes: kReadyConfirm ends the lending of a hero, kGoBattle
// starts the fight.
enum ReadyTag { kGoBattle = 106, kReadyConfirm = 110 };

// The help's pages carry the same tags, shifted by this step for each page after the first: the
// title of the fourth page is 3 * 10,000 + 17 = 30,017.
constexpr int kPageTagStep = 10'000;

// Starts each test on the guild screen as a plain member of a guild, so a test that needs a master
// first calls Leave and then FoundGuild. The helpers play the touches but mostly do not check the
// outcome; a failed ASSERT inside one ends that helper and not the test, so the tests assert the
// state that they rely on.
class Guild : public test::Scenario {
protected:
    Guild() {
        LogIn(Preset::Veteran);
        OpenFromHub(LobbyScreen::Guild);
    }

    // For example, the management tab is 3 + 3 * 3 = 12.
    static int TabButton(int tab) { return kFirstTab + tab * kTabStride; }
    void OpenTab(int tab) { Tap(TabButton(tab)); }
    // The message and the questions share one confirm tag, so the check makes sure that one of
    // them is open before the tap. Another popup that asks something has to be added to the list.
    void Confirm() {
        ASSERT_TRUE(IsPopUpShown(PopUp::Message) || IsPopUpShown(PopUp::AskLeaveGuild) ||
                    IsPopUpShown(PopUp::AskKickGuildMember) || IsPopUpShown(PopUp::AskAcceptGuildMember) ||
                    IsPopUpShown(PopUp::AskChangeGuildMaster) || IsPopUpShown(PopUp::AskDisbandGuild));
        Tap(kConfirm);
    }
    // Does nothing when no message is open, so it can follow a step whether or not that step is
    // answered with one.
    void DismissMessage() {
        if (IsPopUpShown(PopUp::Message)) Tap(kConfirm);
    }
    // Works for a member who is not the master. A master gets a refusal in place of the question;
    // Confirm accepts that message too, so the call would pass while the player stays in the
    // guild.
    void Leave() {
        OpenTab(kOwnOrJoin);
        Tap(kLeaveButton);
        Confirm();
        DismissMessage();
    }
    // Needs a player without a guild and the first tab open, as Leave leaves them. No emblem is
    // chosen, and a refusal would be dismissed like a success, so callers check m_bGuild or
    // m_bGuildMaster.
    void FoundGuild(std::string_view name) {
        Tap(kCreateButton);
        Tap(kNameButton);
        Type(name);
        Tap(kFoundButton);
        DismissMessage();
    }
    // Opens the card of a row of the management list and presses one of its buttons, then confirms.
    void AnswerOnCard(int row, int cardButton) {
        // Requests and members are rows with the same tag, so the list opened last decides whose
        // card this is.
        Tap(InRow(row, kManageMemberInfo));
        ASSERT_TRUE(IsPopUpShown(PopUp::CharInfo));
        Tap(cardButton);
        Confirm();
        DismissMessage();
    }
    // Counts the list itself. The guild also keeps its own m_nMemberCount, and the tests compare
    // both after members come and go.
    int MemberCount() const { return static_cast<int>(g_pNGuildInfo->m_vecMyGuildMemberInfo.size()); }
};

// One continuous story in which each stage needs the one before: the player must be out of a guild
// to found one, master to manage it, and must hand it over before leaving it again.
TEST_F(Guild, AVeteranLeavesFoundsAGuildRunsItHandsItOverAndJoinsAnother) {
    ASSERT_TRUE(g_pNGuildInfo->m_bGuild);
    EXPECT_FALSE(IsShown(TabButton(kManage)));
    Screenshot("guild_member");

    Leave();
    ASSERT_FALSE(g_pNGuildInfo->m_bGuild);
    EXPECT_TRUE(IsShown(kCreateButton));
    Screenshot("guild_join");
    Tap(InRow(0, kJoinRowInfo));
    ASSERT_TRUE(IsPopUpShown(PopUp::GuildInfo));
    EXPECT_TRUE(IsShown(kInfoJoinButton));
    Screenshot("guild_info");
    Tap(kInfoDoneButton);
    OpenTab(kSearchOrRequests);
    EXPECT_EQ(TextOf(kRequestCount), "(0/5)");

    // A name that is sent into a message is never a format.
    const int gold = g_pNMyInfo->m_nMoney;
    Tap(kCreateButton);
    Tap(kNameButton);
    Type("%s%n");
    EXPECT_EQ(TextOf(kNameText), "%s%n");
    // The emblem is the index of its row, so row 5 becomes m_nMark 5 once the guild is founded. In
    // the same way row 7 of the emblem popup becomes 7 further down.
    Tap(InRow(5, kIconItemButton));
    Screenshot("guild_create");
    Tap(kNameButton);
    Type("Ironhold");
    Tap(kFoundButton);
    DismissMessage();
    ASSERT_TRUE(g_pNGuildInfo->m_bGuild);
    EXPECT_TRUE(g_pNGuildInfo->m_bGuildMaster);
    EXPECT_EQ(g_pNGuildInfo->m_nMark, 5);
    // Measured against the gold read before founding, so the check of the price does not depend on
    // what the account starts with.
    EXPECT_EQ(g_pNMyInfo->m_nMoney, gold - 50'000);
    EXPECT_EQ(TextOf(kMainLevelName), "Lv.1 Ironhold");
    EXPECT_TRUE(IsShown(TabButton(kManage)));

    // The notice and the emblem.
    OpenTab(kManage);
    Tap(kNoticeButton);
    Type("Raids at nine, 100% of us.");
    Tap(kSaveNoticeButton);
    EXPECT_EQ(g_pNGuildInfo->m_strNotice, "Raids at nine, 100% of us.");
    Tap(kIconButton);
    Screenshot("guild_icon");
    Tap(InRow(7, kIconPopupItem));
    Tap(kIconDone);
    EXPECT_EQ(g_pNGuildInfo->m_nMark, 7);

    // Two applicants in, one of them out again, and the guild handed to the other.
    Tap(kRequestsButton);
    ASSERT_GE(g_pNGuildInfo->m_vecReceiveRequestInfo.size(), 2u);
    // Both answers go to row 0: an accepted applicant leaves the list and the next one moves up.
    // The founder and the two applicants make the three members expected below.
    AnswerOnCard(0, kCardFirstButton);
    AnswerOnCard(0, kCardFirstButton);
    EXPECT_EQ(MemberCount(), 3);
    EXPECT_EQ(g_pNGuildInfo->m_nMemberCount, 3) << "the open guild screen counts the members itself";
    Tap(kMembersButton);
    Screenshot("guild_manage");
    // Only row 0 is compared. If it is the player's, row 1 is somebody else; if it is not, row 0
    // itself is somebody else, so otherRow is another member wherever the player stands among the
    // three.
    const int myRow = g_pNGuildInfo->m_vecMyGuildMemberInfo[0].nUID == g_pNMyInfo->m_nUID ? 0 : 1;
    const int otherRow = myRow == 0 ? 1 : 0;
    AnswerOnCard(otherRow, kCardSecondButton);
    EXPECT_EQ(MemberCount(), 2);
    EXPECT_EQ(g_pNGuildInfo->m_nMemberCount, 2);
    // Looked up again because the expulsion has changed the list. With two members left, the row
    // that is not the player's is the heir's.
    const int heirRow = g_pNGuildInfo->m_vecMyGuildMemberInfo[0].nUID == g_pNMyInfo->m_nUID ? 1 : 0;
    AnswerOnCard(heirRow, kCardFirstButton);
    EXPECT_FALSE(g_pNGuildInfo->m_bGuildMaster);
    EXPECT_FALSE(IsShown(TabButton(kManage)));

    // Inside a guild this tab is the search, where the same tab showed the request count while the
    // player had none.
    OpenTab(kSearchOrRequests);
    Tap(kSearchNameButton);
    Type("Wayfarers");
    Tap(kSearchButton);
    EXPECT_TRUE(IsShown(kSearchFoundPane));
    Screenshot("guild_search");

    // Out, and into a guild found by name.
    Leave();
    ASSERT_FALSE(g_pNGuildInfo->m_bGuild);
    Tap(kJoinNameButton);
    Type("Lanterns");
    Tap(kJoinSearchButton);
    ASSERT_TRUE(IsShown(kFoundPane));
    Tap(kFoundJoinButton);
    DismissMessage();
    EXPECT_TRUE(g_pNGuildInfo->m_bGuild);
    EXPECT_EQ(g_pNGuildInfo->m_strName, "Lanterns");
    EXPECT_EQ(TextOf(kMainLevelName), "Lv.2 Lanterns");
}

// The guild screen is left on its management page, which it keeps behind the hub; another guild's member is looked at
// from the guild battle's ranking.
TEST_F(Guild, OnlyTheManagementPageShowsAMembersCardWithTheMastersButtons) {
    Leave();
    FoundGuild("Ironhold");
    ASSERT_TRUE(g_pNGuildInfo->m_bGuildMaster);
    OpenTab(kManage);
    Back();
    OpenFromHub(LobbyScreen::GuildBattle);
    Tap(InRow(0, kBattleRankInfo));
    ASSERT_TRUE(IsPopUpShown(PopUp::GuildInfo));

    // The player is master of a different guild than this member's, so the card's kind has to come
    // from where it was opened and not from the mastership or the page left open.
    Tap(InRow(1, kInfoMemberInfo));
    ASSERT_TRUE(IsPopUpShown(PopUp::CharInfo));
    EXPECT_EQ(g_pNMyInfo->m_nCharInfoPopUpType, HeroCardKind::OtherPlayer) << "it would offer to expel a stranger";
    EXPECT_FALSE(IsShown(kCardSecondButton));
}

// A name of one letter is refused and the field falls back to its prompt. The search button does
// not tell that prompt from a typed name and sends it as the name; founding, tested next, refuses
// it.
TEST_F(Guild, NameSearchRefusesTooShortAndSendsThePromptAsItStands) {
    Leave();
    Tap(kJoinNameButton);
    Type("A");
    EXPECT_TRUE(IsPopUpShown(PopUp::Message));
    DismissMessage();
    EXPECT_EQ(TextOf(kJoinNameField), "Guild name to join");
    // Called for its effect: it empties the record of requests, so that the check below sees what
    // the next tap sends and nothing earlier.
    TakeRequests();
    Tap(kJoinSearchButton);
    EXPECT_EQ(LastRequest(Id::SearchGuild).Text("Name"), "Guild name to join");
    EXPECT_TRUE(IsPopUpShown(PopUp::Message));
}

TEST_F(Guild, FoundingTakesTheNameAsTypedButNeverThePrompt) {
    Leave();
    Tap(kCreateButton);
    Tap(kNameButton);
    Type("A");
    DismissMessage();
    TakeRequests();
    // The one-letter name was refused, so the box still holds its prompt. The refusal has to
    // happen in the client: a message appears and no CreateGuild request goes out.
    Tap(kFoundButton);
    EXPECT_TRUE(IsPopUpShown(PopUp::Message));
    EXPECT_THAT(TakeRequests(), testing::Not(testing::Contains(Id::CreateGuild)));
    DismissMessage();

    // A player who leaves the keyboard without its return key still founds the guild that the box shows.
    Tap(kNameButton);
    TypeUnconfirmed("Ironhold");
    Tap(kFoundButton);
    DismissMessage();
    ASSERT_TRUE(g_pNGuildInfo->m_bGuild);
    EXPECT_EQ(g_pNGuildInfo->m_strName, "Ironhold");
}

TEST_F(Guild, StaminaGoesOnceToEachOtherMemberAndJoiningIsRefusedInsideAGuild) {
    const auto& members = g_pNGuildInfo->m_vecMyGuildMemberInfo;
    const auto mine = std::ranges::find(members, g_pNMyInfo->m_nUID, &stGuildMemberInfo::nUID);
    // Has to come before the row is computed, since the end of the list would give an index that
    // belongs to no member.
    ASSERT_NE(mine, members.end());
    const int myRow = static_cast<int>(mine - members.begin());
    ASSERT_LT(myRow, 4);
    const int otherRow = myRow == 0 ? 1 : 0;
    EXPECT_FALSE(IsShown(InRow(myRow, kStaminaButton)));

    TakeRequests();
    Tap(InRow(otherRow, kStaminaButton));
    EXPECT_EQ(LastRequest(Id::SendStaminaGuild).Int("GUID"), members[otherRow].nUID);
    // The first tap has used the button up: it takes no second touch and is drawn grey.
    EXPECT_FALSE(TryTap(InRow(otherRow, kStaminaButton)));
    EXPECT_EQ(WidgetOf(InRow(otherRow, kStaminaButton))->getColor(), (engine::Color3{120, 120, 120}));

    // The ranking offers its join buttons to members of a guild as well, so the refusal comes on
    // the tap, as a message without a JoinGuild request.
    OpenTab(kRanking);
    Tap(InRow(0, kRankRowJoin));
    EXPECT_TRUE(IsPopUpShown(PopUp::Message));
    EXPECT_THAT(TakeRequests(), testing::Not(testing::Contains(Id::JoinGuild)));
}

TEST_F(Guild, SearchNamesAreCountedInLettersFromTwoToTen) {
    Leave();
    struct Case {
        const char* name;
        bool accepted;
    };
    // Both limits and the first length beyond each: 2 and 10 letters pass, 11 and 1 do not. The
    // escaped name has ten letters of three UTF-8 bytes each; a count in bytes would see 30 and
    // refuse it.
    constexpr Case kCases[] = {
        {"ab", true},
        {"abcdefghij", true},
        {"\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4\xeb\x9d\xbc\xeb\xa7\x88\xeb\xb0\x94\xec\x82\xac\xec\x95\x84"
         "\xec\x9e\x90\xec\xb0\xa8",
         true},
        {"abcdefghijk", false},
        {"a", false},
    };
    for (const Case& sample : kCases) {
        Tap(kJoinNameButton);
        Type(sample.name);
        EXPECT_EQ(IsPopUpShown(PopUp::Message), !sample.accepted) << sample.name;
        DismissMessage();
        // The refused names come after accepted ones on purpose of the check: the field must
        // return to the prompt and not keep the previous name or a shortened new one.
        EXPECT_EQ(TextOf(kJoinNameField), sample.accepted ? sample.name : "Guild name to join") << sample.name;
    }
}

TEST_F(Guild, AutoJoinIsSentWithTheSavedNoticeNotTheOneBeingTyped) {
    // A member who has left and a master who may not are told by one text.
    constexpr const char* kLeaving =
        "A member leaves the guild at once; a guild master must hand it over or disband it first.";
    OpenTab(kOwnOrJoin);
    // Tapped by hand and not through Leave, which would dismiss the message before its text could
    // be read.
    Tap(kLeaveButton);
    Confirm();
    ASSERT_TRUE(IsPopUpShown(PopUp::Message));
    EXPECT_EQ(TextOf(kMessageText), kLeaving);
    DismissMessage();
    EXPECT_FALSE(g_pNGuildInfo->m_bGuild);
    FoundGuild("Ironhold");
    ASSERT_TRUE(g_pNGuildInfo->m_bGuildMaster);

    // A master is refused with the reason and stays; nothing is sent.
    TakeRequests();
    // No Confirm follows, because a master is not asked: the message comes at once.
    Tap(kLeaveButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Message));
    EXPECT_EQ(TextOf(kMessageText), kLeaving);
    Screenshot("guild_master_leaving");
    DismissMessage();
    EXPECT_THAT(TakeRequests(), testing::Not(testing::Contains(Id::SecedeGuild)));
    EXPECT_TRUE(g_pNGuildInfo->m_bGuild);

    OpenTab(kManage);
    Tap(kNoticeButton);
    Type("Not saved yet");
    EXPECT_EQ(TextOf(kNoticeText), "Not saved yet");
    TakeRequests();
    // The auto-join switch sends an EditGuild request that carries the notice along. The text in
    // the box has not been saved, so the request must repeat the stored notice, or the switch
    // would publish a draft.
    Tap(kAutoJoinButton);
    const JsonView edit = LastRequest(Id::EditGuild);
    EXPECT_EQ(edit.Text("Noti"), g_pNGuildInfo->m_strNotice);
    EXPECT_NE(edit.Text("Noti"), "Not saved yet");
    EXPECT_FALSE(edit.Flag("Status"));

    // The guild's name is filled into the question, never read as a format.
    g_pNGuildInfo->m_strName = "100%s %n";
    // The name was put straight into the client's state, so the question alone is tested here,
    // without the rules for typed names.
    Tap(kDisbandButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::AskDisbandGuild));
    EXPECT_EQ(TextOf(kMessageText), "Disband 100%s %n for good? Every member will lose the guild.");
    Tap(kConfirm);
    EXPECT_FALSE(g_pNGuildInfo->m_bGuild);
}

TEST_F(Guild, TheHelpShowsFourPagesOfGuildRules) {
    auto* help = g_pNPopUpMgr->AddPopUp<NUiGamePopUpGuildExplain>();
    ASSERT_NE(help, nullptr);
    help->SetInfo(NUiGamePopUpGuildExplain::kGuildHelp, 4);
    // The popup is opened directly and not through kHelpButton, so the frames that build its pages
    // have to run before their texts are read.
    RunUntilIdle();
    EXPECT_EQ(TextOf(kHelpTitle), "Guild Rules");
    EXPECT_EQ(TextOf(kHelpPageTitle), "Guilds");
    EXPECT_EQ(WidgetOf<NUiText>(3 * kPageTagStep + kHelpPageTitle)->GetText(), "Rewards");
    Screenshot("guild_help");
    Tap(kHelpClose);
    EXPECT_FALSE(IsPopUpShown(PopUp::GuildExplain));
}

TEST_F(Guild, TheGuildsOwnPageAndItsBattleRecordShowOneExperiencePercent) {
    // 3,500 of the 5,000 that level 5 needs: a rate of 0.7, which single precision holds as a little less.
    WithAccount([](server::Account& account) { server::GuildOf(account)->exp = 3'500; });
    // The change above is made in the server's account; the client shows it only after it has
    // asked for the guild again.
    Ask(&Http::SendGetMyGuildInfoReq);
    ASSERT_EQ(TextOf(kMainLevelName), "Lv.5 Wayfarers");
    // Widened to double precision and multiplied by a hundred, the single-precision rate is about
    // 69.9999988. Cutting off the fraction would show 69%, so both pages have to round.
    EXPECT_EQ(TextOf(kMainExp), "70%");
    Tap(kBattleButton);
    EXPECT_EQ(TextOf(kRecordExp), "70%");
}

// A level that needs less than a hundred, and the most experience that the server can send: the percent runs past what
// a count of 32 bits holds, and is written whole.
TEST_F(Guild, TheExperiencePercentIsWrittenWholeHoweverFarItRunsPastTheLevel) {
    // Replaces the guild table with a single row in which level 5 needs 1 experience, so the
    // percent is the experience times a hundred.
    test::SetRows(g_pNTblGuild, {{.guildLevel = 5, .needExp = 1}});
    WithAccount([](server::Account& account) { server::GuildOf(account)->exp = INT_MAX; });
    Ask(&Http::SendGetMyGuildInfoReq);
    ASSERT_EQ(TextOf(kMainLevelName), "Lv.5 Wayfarers");
    // 2,147,483,647 * 100 = 214,748,364,700. Single precision would round the experience up to
    // 2,147,483,648 and the text would end in 4800, so the last digits check the precision as well
    // as the range.
    EXPECT_EQ(TextOf(kMainExp), "214748364700%");
    Tap(kBattleButton);
    EXPECT_EQ(TextOf(kRecordExp), "214748364700%");
}

// The guild's own page and another guild's card put a space between the rank and its word; the battle record does not.
TEST_F(Guild, EachPageWritesTheRankInItsOwnWay) {
    constexpr int kRankWord = 88;
    const auto spaced = [](int rank) { return fmt::format("{} {}", rank, GameText(kRankWord)); };
    EXPECT_EQ(TextOf(kMainRank), spaced(g_pNGuildInfo->m_nRank));
    Tap(kBattleButton);
    EXPECT_EQ(TextOf(kRecordRank), fmt::format("{}{}", g_pNGuildInfo->m_nArenaRank, GameText(kRankWord)));

    Back();
    OpenFromHub(LobbyScreen::Guild);
    Leave();
    Tap(InRow(0, kJoinRowInfo));
    ASSERT_TRUE(IsPopUpShown(PopUp::GuildInfo));
    // The rank of the listed guild is not known beforehand, so the number is read back from the
    // text and the text rebuilt from it. This checks the spacing and the word; the check for more
    // than 0 rules out a text without a leading number, for which atoi gives 0.
    const std::string shown = TextOf(kInfoRank);
    EXPECT_GT(std::atoi(shown.c_str()), 0);
    EXPECT_EQ(shown, spaced(std::atoi(shown.c_str())));
}

// A guild below the first place is not on the ranking: its pages and rows show no rank for it.
TEST_F(Guild, AGuildBelowTheFirstPlaceShowsNoRank) {
    constexpr int kJoinRowRank = 63;
    EXPECT_EQ(GuildRankText(0), "");
    EXPECT_EQ(GuildRankText(INT_MIN), "");
    EXPECT_EQ(GuildRankText(1), fmt::format("1 {}", GameText(88)));

    // Must be set before Leave, because leaving brings up the join list that this reply fills. One
    // guild has rank -1 and one has rank 2, so an empty rank can be told from a column that shows
    // nothing at all.
    Web().ReplaceReply(Id::GetRecommendGuildList,
                       JsonBuilder()
                           .Append("LIST", {{"GuildID", 900}, {"Rank", -1}, {"nLev", 9}, {"Name", "Drifters"}})
                           .Append("LIST", {{"GuildID", 901}, {"Rank", 2}, {"nLev", 1}, {"Name", "Rovers"}}));
    Leave();
    ASSERT_EQ(g_pNGuildInfo->m_vecRecommendGuildListInfo.size(), 2U);
    EXPECT_EQ(TextOf(InRow(0, kJoinRowRank)), "");
    // The join list shows the bare number, without the word that GuildRankText adds.
    EXPECT_EQ(TextOf(InRow(1, kJoinRowRank)), "2");

    // A guild found by its name, as one of the list.
    constexpr int kFoundRank = 83;
    Web().ReplaceReply(Id::SearchGuild,
                       {{"Result", 1}, {"GuildID", 900}, {"Rank", -1}, {"nLev", 9}, {"Name", "Drifters"}});
    Tap(kJoinNameButton);
    Type("Drifters");
    Tap(kJoinSearchButton);
    ASSERT_TRUE(IsShown(kFoundPane));
    EXPECT_EQ(TextOf(kFoundRank), "");
}

TEST_F(Guild, TheNoticesWrapAtTheirOwnWidthAlsoWhereTheLayoutDoesNotWrapThem) {
    constexpr float kNoticeWidth = 360;
    // Wrapping is switched off first, so the lines can only come from the code that sets the
    // notice when the reply arrives.
    for (const int notice : {kMainNotice, kSearchNotice}) WidgetOf<NUiText>(notice)->SetLineBreak(false);
    WithAccount([](server::Account& account) {
        server::GuildOf(account)->notice =
            "Raids at nine every evening, guild battle on the weekend, and stamina for everyone before you log off.";
    });
    Ask(&Http::SendGetMyGuildInfoReq);
    for (const int notice : {kMainNotice, kSearchNotice}) {
        const NUiText* text = WidgetOf<NUiText>(notice);
        ASSERT_THAT(text->GetText(), testing::StartsWith("Raids at nine"));
        const engine::Size size = text->GetTextBoundingBox().size;
        EXPECT_LE(size.width, kNoticeWidth) << notice;
        // The width alone would also be met by a short or cut line; a height of more than two font
        // sizes shows that the text was wrapped.
        EXPECT_GT(size.height, 2 * text->GetFontSize()) << notice << ": the notice takes several lines";
    }
}

TEST_F(Guild, AnotherGuildsNoticeWrapsAtItsOwnWidthAlsoWhereTheLayoutDoesNotWrapIt) {
    constexpr float kNoticeWidth = 360;
    Leave();
    Tap(InRow(0, kJoinRowInfo));
    auto* popup = g_pNPopUpMgr->GetPopUp<NUiGamePopUpGuildInfo>();
    ASSERT_TRUE(popup);
    NUiText* text = WidgetOf<NUiText>(kInfoNotice);
    // The popup has already been filled once on opening. Switching the wrapping off now and
    // filling it again below shows that SetGuildInfo restores it each time.
    text->SetLineBreak(false);
    stGuildListInfo guild{};
    guild.strNotice =
        "Raids at nine every evening, guild battle on the weekend, and stamina for everyone before you log off.";
    popup->SetGuildInfo(guild);
    ASSERT_THAT(text->GetText(), testing::StartsWith("Raids at nine"));
    const engine::Size size = text->GetTextBoundingBox().size;
    EXPECT_LE(size.width, kNoticeWidth);
    EXPECT_GT(size.height, 2 * text->GetFontSize()) << "the notice takes several lines";
}

// Repeats the login and starting screen of Guild on the battle scenario's base, which adds the
// means to run a fight to its end.
class GuildBattle : public test::BattleScenario {
protected:
    GuildBattle() {
        LogIn(Preset::Veteran);
        OpenFromHub(LobbyScreen::Guild);
    }
    // Needs the preparation popup to be open, since its pointer is used at once to find the hero's
    // button.
    void TapHero(int heroId) { Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(heroId)); }
};

TEST_F(GuildBattle, AMemberLendsAHeroAndFightsWithTheGuildsMercenaries) {
    constexpr int kAldric = 1;
    Tap(kBattleButton);
    ASSERT_EQ(CurrentScreen(), LobbyScreen::GuildBattle);
    EXPECT_EQ(TextOf(kRecordLevelName), "Lv.5 Wayfarers");
    EXPECT_FALSE(TextOf(kWeekTime).empty());
    EXPECT_THAT(TextsInRows(kBattleRankScore), testing::ElementsAre("410pts", "340pts", "120pts"));

    // Without a hero of his own lent, there is no battle.
    g_pNGuildInfo->ClearMyMercenaryInfo();
    // The lent hero was cleared in the client just before, so this tap meets the refusal whatever
    // the account had lent.
    Tap(kFightButton);
    EXPECT_TRUE(IsPopUpShown(PopUp::Message));
    Tap(kConfirm);
    Screenshot("guild_battle");
    Tap(kRewardsTab);
    Tap(kRulesTab);
    Screenshot("guild_battle_rules");
    Tap(kMembersTab);
    Tap(kMercenariesTab);
    Screenshot("guild_battle_members");

    Tap(kRegisterButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Ready));
    TapHero(kAldric);
    Tap(kReadyConfirm);
    ASSERT_NE(g_pNGuildInfo->GetMyMercenaryInfo(), nullptr);
    EXPECT_EQ(g_pNGuildInfo->GetMyMercenaryInfo()->nID, kAldric);

    Tap(kFightButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Ready));
    Tap(kGoBattle);
    // The party holds just the lent hero, so the game asks before it starts with so few.
    ASSERT_TRUE(IsPopUpShown(PopUp::AskStartSmallParty));
    Tap(kConfirm);
    ASSERT_TRUE(RunUntilScene(eSCENE_TYPE::Battle));
    FightUntilReport(Id::GuildBattleResult);
}

// The player's own lent Aldric leads the party, so a guild mate's Aldric cannot join it, and the message says why:
// what stands in the party is the player's own copy, not the mate's.
TEST_F(GuildBattle, AMatesCopyOfTheHeroThatThePlayerLendsIsRefusedWithTheReason) {
    constexpr int kAldric = 1;
    // In the preparation's hero list, of three columns: Cinder, who lends an Aldric too, stands sixth.
    constexpr int kColumnStep = 21;
    constexpr int kSlotButton = 36;
    constexpr int kSlotName = 42;
    // The list counts from 0: row 1, column 2 is 1 * 3 + 2 = 5, the sixth hero. The result is the
    // base tag of that cell, to which the slot tags are added.
    const int cinder = InRow(1, 2 * kColumnStep);
    Tap(kBattleButton);
    Tap(kRegisterButton);
    TapHero(kAldric);
    Tap(kReadyConfirm);
    Tap(kFightButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Ready));
    ASSERT_EQ(TextOf(cinder + kSlotName), "Cinder");
    // Confirms the starting point: the first place in the party is already taken by an Aldric
    // before the mate's copy is tapped.
    ASSERT_EQ(g_pNGuildInfo->GetMercenaryListUID(g_pNGuildInfo->GetPartyMemberUIDIdx(0))->CharInfo.nID, kAldric);

    Tap(cinder + kSlotButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Message));
    Screenshot("guild_battle_same_hero");
    EXPECT_EQ(TextOf(kMessageText), "A party takes each hero only once, and this hero is in it already.");
    Tap(kConfirm);
    // The refusal must leave the party as it was, with the one hero in it.
    EXPECT_EQ(g_pNMyInfo->GetPartyCount(), 1);
}

// The result's honour line and its medal read as one: the medal stands on a band that holds the whole line.
TEST_F(GuildBattle, TheResultsHonourLineStandsOnOneBandWithItsMedal) {
    enum ResultTag { kLineBand = 45, kLine = 46 };
    Tap(kBattleButton);
    Tap(kRegisterButton);
    TapHero(1);
    Tap(kReadyConfirm);
    Tap(kFightButton);
    Tap(kGoBattle);
    Tap(kConfirm);
    ASSERT_TRUE(RunUntilScene(eSCENE_TYPE::Battle));
    // The battle has to be running before its end is forced; the state set next then leads to the
    // result without a real fight.
    RunUntil([] { return g_pNStage->GetIsBattleState() && !g_pNStage->IsGameOver(); });
    g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
    RunUntil([] { return IsPopUpShown(PopUp::Damage); });
    RunSeconds(3);
    Screenshot("guild_battle_result");

    EXPECT_THAT(TextOf(kLine), testing::StartsWith("Honour +"));
    ASSERT_TRUE(IsShown(kLineBand));
    const engine::Rect band = WidgetOf(kLineBand)->getWorldBoundingBox();
    const engine::Rect line = WidgetOf<NUiText>(kLine)->GetTextBoundingBoxWorld();
    // Tests the left and right ends of the line at its middle height, both boxes in world
    // coordinates. The line must lie within the band over its whole length, while its full height
    // is not compared.
    EXPECT_TRUE(band.contains({line.minX(), line.midY()}) && band.contains({line.maxX(), line.midY()}))
        << "the band runs from " << band.minX() << " to " << band.maxX() << ", the line from " << line.minX() << " to "
        << line.maxX();
}

}  // namespace
