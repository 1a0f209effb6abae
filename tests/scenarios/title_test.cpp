// From the launch to the hub.
#include <fstream>

#include "battle/stage/NStage.h"
#include "core/BuildSettings.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "core/ToInt.h"
#include "core/scenes/NTitleScene.h"
#include "data/GameText.h"
#include "data/TextTables.h"
#include "engine/scene/Director.h"
#include "state/NMyInfo.h"
#include "tests/support/Scenario.h"
#include "tests/support/Zip.h"
#include "ui/lobby/NUiGamePatch.h"
#include "ui/lobby/NUiGameTitle.h"
#include "ui/toolkit/NLabel.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Pane = NUiGameTitle::eUI_TITLE_OPEN_STATE;
using PopUp = ePOPUP_TYPE;
using State = NTitleScene::eTitle_State;

// Plain tags are searched for on whatever is shown, while tags of the patch view go together with
// Patch(). The numbers repeat between the enums, as kPacketText and kScene are both 7, so a tag
// means nothing without its view.
enum TitleTag {
    kNickText = 19,
    kNickCaption = 23,
    kNickMessage = 25,
    kLanguageDone = 35,
    kLanguageButton = 38,
    kLanguageChosen = 40,
    kServerDone = 51,
    kAmericaButton = 58,
    kAmericaChosen = 60,
    kServiceToggle = 79,
    kServiceAgreed = 81,
    kPrivacyToggle = 84,
    kServicePage = 94,
};
enum PatchTag { kPacketText = 7, kPatchGroup = 14, kPatchStep = 31 };
enum PrologueTag { kCaptionBackground = 5, kCaption = 6, kScene = 7 };
enum MessageTag { kMessageTitle = 10, kMessage = 11, kConfirm = 15 };
// Ids for GameText, except kFirstCaption. That one is looked up in g_pNTblScript and is the first
// of a run, 10001 to 10008, one for each scene of the prologue.
enum Text { kNickLength = 332, kChooseNick = 670, kNickTaken = 333, kNickNotAllowed = 1137, kFirstCaption = 10001 };

class Title : public test::Scenario {
protected:
    // An account that has a name and has seen the prologue gets to the lobby with no tap. Tests
    // that need another start override these two settings before Start().
    Title() {
        SetPreset(Preset::Veteran);
        g_pNGameConfig->SetSeeOpening(true);
    }

    void Start() {
        Launch();
        RunUntilIdle();
    }

    // The title stays where it is, with nothing open.
    void StartWithoutAnswer() {
        // The drop swallows one reply only, so the log-in halts here, but the next LoginInfo is
        // answered again. Clearing removes the offer to resend, and taking the requests leaves the
        // list empty for what the test does next.
        Web().Drop(Id::LoginInfo);
        Start();
        g_pNPopUpMgr->Clear();
        TakeRequests();
    }

    // The clock moves between the two callbacks, so the time away has to be made up for on the
    // return and not frame by frame.
    void SpendInBackground(std::chrono::minutes time) {
        m_Application.didEnterBackground();
        AdvanceClock(time);
        m_Application.willEnterForeground();
        RunUntilIdle();
    }

    // The running scene is looked up at each call, since a restart of the title would leave a
    // stored pointer behind.
    static State TitleState() { return NTitleScene::GetRunning()->GetTitleState(); }
    static NUiGamePatch* Patch() { return NTitleScene::GetRunning()->getUiGamePatch(); }
    static void OpenPane(Pane pane) { NTitleScene::GetRunning()->getUiGameTitle()->SetOpenPane(pane); }
    static bool InLobby() { return g_pNStage->GetSceneType() == eSCENE_TYPE::Lobby; }
};

TEST_F(Title, AFreshInstallCreatesAnAccountNamesItAndSeesThePrologue) {
    SetPreset(Preset::New);
    g_pNGameConfig->SetSeeOpening(false);
    Start();
    EXPECT_THAT(TakeRequests(), Contains(Id::GoogleCreate));
    // The pane's caption and its message are one text, which shows once.
    EXPECT_FALSE(IsShown(kNickCaption));
    EXPECT_EQ(TextOf(kNickMessage), GameText(kChooseNick));
    Screenshot("title_nickname_pane");

    // One letter and eleven letters fall outside the allowed length; the question mark and the
    // space fail on the character itself. The app decides all four alone, which is why no
    // SetNickName may have been sent after the loop.
    const std::pair<const char*, int> refusals[] = {
        {"A", kNickLength}, {"ElevenChars", kNickLength}, {"?", kNickNotAllowed}, {"Two words", kNickNotAllowed}};
    for (const auto& [nickName, reason] : refusals) {
        EnterNickName(nickName);
        EXPECT_EQ(TextOf(kNickMessage), GameText(reason)) << nickName;
    }
    Screenshot("title_nickname_refused");
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::SetNickName)));

    // This name passes the app's own checks, and only the server's reply refuses it. The replaced
    // reply serves once, so the next name is accepted.
    Web().ReplaceReply(Id::SetNickName, {{"Result", -1}});
    EnterNickName("Taken");
    EXPECT_EQ(TextOf(kNickText), "Taken");
    EXPECT_EQ(TextOf(kNickMessage), GameText(kNickTaken));
    Screenshot("title_nickname");

    // Ten characters, in thirty bytes.
    EnterNickName("가나다라마바사아자차");
    // The length is counted in characters. A count of bytes would refuse this name as it did the
    // eleven letters.
    EXPECT_EQ(g_pNMyInfo->m_strNickName, "가나다라마바사아자차");

    ASSERT_TRUE(IsPopUpShown(PopUp::Opening));
    for (int scene = 0; scene < 8; ++scene) {
        // The tap after 2.5 seconds does not move on, as the caption is still that of the same
        // scene. It takes 3.1 seconds more, or a second tap, to get to the next one.
        RunSeconds(2.5f);
        Tap(kScene);
        EXPECT_EQ(TextOf(kCaption), g_pNTblScript->GetString(kFirstCaption + scene));
        // The third scene, index 2, has a caption but no background behind it.
        EXPECT_EQ(IsShown(kCaptionBackground), scene != 2);
        Screenshot("prologue_" + std::to_string(scene + 1));
        // The next scene follows by itself, or on a touch.
        scene % 2 == 0 ? RunSeconds(3.1f) : Tap(kScene);
    }
    // The last pass has index 7, which is odd, so it is a tap that closes the prologue.
    EXPECT_FALSE(IsPopUpShown(PopUp::Opening));
    EXPECT_TRUE(g_pNGameConfig->GetSeeOpening());
    EXPECT_EQ(g_pNStage->GetBackGroundMusicName(), "Lobby_BGM.mp3");
}

TEST_F(Title, TheNoticeWaitsForThePrologueWhichTheBackKeySkips) {
    g_pNGameConfig->SetSeeOpening(false);
    Start();
    EXPECT_EQ(g_pNStage->GetBackGroundMusicName(), "Intro_BGM.mp3");
    // An empty ElementsAre matches only an empty list: the lobby has been reached, but the notice
    // is held back until the prologue ends.
    EXPECT_THAT(m_Java.TextsOf("ShowNotice"), ElementsAre());

    Back();
    EXPECT_TRUE(g_pNGameConfig->GetSeeOpening());
    EXPECT_THAT(m_Java.TextsOf("ShowNotice"), ElementsAre("notice_eng"));
}

TEST_F(Title, TheNextVisitLogsInToTheSameAccount) {
    LogIn();
    Screenshot("title_hub");
    const int uid = g_pNMyInfo->m_nUID;

    // As after a real-time battle, which the title and the lobby keep to. A switch asked for during the fade is
    // dropped.
    engine::Director::instance().setFrameInterval(1.0f / 60);
    g_pNStage->GoTitleScene();
    g_pNStage->GoTitleScene();
    RunUntilIdle();

    EXPECT_TRUE(InLobby());
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    EXPECT_EQ(engine::Director::instance().getFrameInterval(), 1.0f / 60);
    EXPECT_THAT(TakeRequests(), testing::AllOf(Contains(Id::GoogleLogin), Not(Contains(Id::GoogleCreate))));
    EXPECT_EQ(g_pNMyInfo->m_nUID, uid);
}

TEST_F(Title, FitsATabletAndCountsTheStepsOfTheLogIn) {
    Launch(test::kTabletScreen);
    // Stops in the middle of the log-in, when the counter shows its third step. The search ends at
    // the slash so that the total number of steps does not matter here.
    RunUntil([] { return Patch()->FindText(kPacketText)->GetText().find("(3/") != std::string::npos; });
    Screenshot("title_tablet");
    RunUntilIdle();
    EXPECT_TRUE(InLobby());
    Screenshot("title_hub_tablet");
}

TEST_F(Title, KoreanPlayersAgreeToBothTermsFirst) {
    g_pNGameConfig->SetLanguage(eLANGUAGE_TYPE::Korean, false);
    Start();
    Tap(kServicePage);
    EXPECT_THAT(m_Java.TextsOf("openURL"), ElementsAre(GetBuildSettings().serviceTermsPage.korean));

    Tap(kServiceToggle);
    Screenshot("title_terms");
    // The second tap takes the agreement back, so only the privacy terms are agreed to and the
    // title has to stay in TermsCheck.
    Tap(kServiceToggle);
    Tap(kPrivacyToggle);
    EXPECT_FALSE(IsShown(kServiceAgreed));
    EXPECT_EQ(TitleState(), State::TermsCheck);

    // With both agreed to, the log-in goes on by itself; there is no button to confirm. The order
    // in which they are ticked makes no difference.
    Tap(kServiceToggle);
    EXPECT_TRUE(InLobby());
    LogInAgain();
}

TEST_F(Title, ALostConnectionIsRetried) {
    Web().Drop(Id::LoginInfo);
    Start();
    ASSERT_TRUE(IsPopUpShown(PopUp::ResendRequest));
    // Confirming sends the request again, and this time the reply arrives.
    Tap(kConfirm);
    EXPECT_TRUE(InLobby());
}

TEST_F(Title, AnOutdatedAppGetsNoFurther) {
    m_Servers.WithRealm([](server::Realm& realm) { realm.clientVersion = 9; });
    Start();
    EXPECT_TRUE(IsPopUpShown(PopUp::AppUpdateNeeded));
    EXPECT_EQ(TitleState(), State::LoginInfo);
    // ElementsAre compares the whole list, so a sign-in request sent in spite of the pop-up would
    // fail the test.
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::LoginInfo));
}

TEST_F(Title, AServerUnderMaintenanceLetsNobodyIn) {
    Web().ReplyWithError(Id::LoginInfo, Id::ServerCheck);
    Start();
    EXPECT_TRUE(IsPopUpShown(PopUp::ServerMaintenance));
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::LoginInfo));
}

TEST_F(Title, APatchIsInstalledBeforeTheChartsAreLoaded) {
    // The damage serves as a probe. The charts the app starts with load without a complaint, so an
    // error about a chart proves that the patched file was the one read, and that it was in place
    // before loading began.
    const std::string damaged = "not a chart";
    Web().PublishPatch(1, "one.zip", test::Zip({{"tb_Cave_Name_ENG.tbl", damaged}, {"tb_Vip_Name_ENG.tbl", damaged}}));
    SetPreset(Preset::New);
    Start();
    ASSERT_TRUE(IsPopUpShown(PopUp::AskDownloadPatch));
    EXPECT_TRUE(IsShown({Patch(), kPatchGroup}));

    Tap(kConfirm);
    RunUntil([] { return TitleState() == State::Account; });
    RunUntilIdle();

    // The version stored is the number the patch was published under.
    EXPECT_EQ(g_pNGameConfig->GetResVersion(), 1);
    EXPECT_FALSE(IsShown({Patch(), kPatchGroup}));
    EXPECT_EQ(TextOf(kMessageTitle), "tblload fail");
    // The message gives the chart's plain name, without the _ENG of the damaged file.
    EXPECT_EQ(TextOf(kMessage), "tb_Vip_Name.tbl");
}

TEST_F(Title, ItsOwnTextsAreReadInTheSavedLanguage) {
    // Hides the prologue's kCaption, which has the same number but belongs to another view.
    enum { kCaption = 6 };
    // The file says Japanese, while what is in memory before it is read says English.
    g_pNGameConfig->SetLanguage(eLANGUAGE_TYPE::Japanese, false);
    // True changes the memory alone, whereas false above also wrote the file. In the reverse order
    // both would say Japanese and the test would prove nothing.
    g_pNGameConfig->SetLanguage(eLANGUAGE_TYPE::English, true);
    std::filesystem::create_directories(NHelper::GetResFilePath());
    std::ofstream(std::filesystem::path(NHelper::GetResFilePath()) / "tb_TitleString_JPN.tbl") << "not a chart";
    ExpectMissing("NTblTitleString");

    StartWithoutAnswer();
    // Only the Japanese table is damaged, so a caption without its proper text shows that the
    // saved language was the one used.
    EXPECT_THAT(TextOf({Patch(), kCaption}), testing::EndsWith(" 36"));
}

TEST_F(Title, ThePatchNamesItsSteps) {
    StartWithoutAnswer();
    Screenshot("title");
    Patch()->SetVisibleProgress(true);
    // Pairs of progress and caption, at the edges of the bands: 101 still holds at 10 and 102
    // begins at 11, 105 ends at 70, 106 runs from 71 to 99, and 107 is for 100 alone. Going from
    // 100 back to 99 shows that the caption follows the current value, not the highest so far.
    const std::pair<int, int> captions[] = {{10, 101}, {11, 102}, {100, 107}, {99, 106}, {71, 106}, {70, 105}};
    for (const auto& [done, caption] : captions) {
        Patch()->SetPatchProgress(done, 100);
        EXPECT_EQ(TextOf({Patch(), kPatchStep}), TitleText(caption) + " (" + std::to_string(done) + "/100)");
    }
    Screenshot("title_patch");
}

TEST_F(Title, AChosenLanguageIsSavedAndStartsOver) {
    StartWithoutAnswer();
    OpenPane(Pane::Language);
    EXPECT_TRUE(IsShown(test::InRow(1, kLanguageChosen)));
    // Rows are numbered by language value, so row 12 must come back as language 12 below.
    Tap(test::InRow(12, kLanguageButton));
    EXPECT_FALSE(IsShown(test::InRow(1, kLanguageChosen)));
    Screenshot("title_language");
    Tap(kLanguageDone);

    EXPECT_TRUE(InLobby());
    EXPECT_EQ(static_cast<int>(g_pNGameConfig->GetLanguage()), 12);
}

TEST_F(Title, TheTextsSetAfterALanguageIsChosenAreInItsFont) {
    enum { kServerTitle = 50, kPatchTip = 23, kPatchPercent = 30 };
    StartWithoutAnswer();
    OpenPane(Pane::Language);
    // Confirming the language starts the log-in over. Without another lost reply it would run on
    // to the lobby and take the title's panes away.
    Web().Drop(Id::LoginInfo);
    Tap(test::InRow(ToInt(eLANGUAGE_TYPE::Japanese), kLanguageButton));
    Tap(kLanguageDone);
    g_pNPopUpMgr->Clear();

    OpenPane(Pane::Server);
    Patch()->SetVisibleProgress(true);
    // Sets the percentage and the step anew, after the language has changed, so that their fonts
    // are those of the new choice.
    Patch()->SetPatchProgress(3, 10);
    const test::Target texts[] = {kServerTitle, {Patch(), kPatchTip}, {Patch(), kPatchPercent}, {Patch(), kPatchStep}};
    for (const test::Target& text : texts) {
        EXPECT_EQ(WidgetOf<NUiText>(text)->getTextLabel()->getFontFile(),
                  NHelper::GetFontName(eLANGUAGE_TYPE::Japanese));
    }
}

TEST_F(Title, AChosenServerIsSavedAndAskedAnew) {
    // A new account stops at the nickname pane, which keeps the title on screen for the panes
    // opened below.
    SetPreset(Preset::New);
    Start();
    OpenPane(Pane::Login);
    Screenshot("title_login");
    OpenPane(Pane::Server);
    Tap(kAmericaButton);
    EXPECT_TRUE(IsShown(kAmericaChosen));
    Screenshot("title_server");
    // Throws away the first log-in's requests, so that the LoginInfo found below can only come
    // from the new server choice.
    TakeRequests();
    Tap(kServerDone);

    EXPECT_EQ(static_cast<int>(g_pNGameConfig->GetSelectServer()), 1);
    EXPECT_THAT(TakeRequests(), Contains(Id::LoginInfo));
}

TEST_F(Title, AFailedSignInLeavesTheBackKeyWorking) {
    m_Java.google.failing = true;
    Start();
    EXPECT_EQ(TitleState(), State::PlatformSignIn);
    Back();
    EXPECT_TRUE(IsPopUpShown(PopUp::AskQuitAtTitle));
}

TEST_F(Title, TheCountdownsCatchUpWithTimeInTheBackground) {
    LogIn();
    g_pNMyInfo->SetCityShieldSec(1000);
    SpendInBackground(10min);
    // Ten minutes are 600 seconds, and 1000 - 600 = 400. The tolerance covers the frames that run
    // after the return.
    EXPECT_NEAR(g_pNMyInfo->m_fCityShieldSec, 400, 2);
    EXPECT_THAT(TakePopUps(), ElementsAre());
}

TEST_F(Title, ANewDayInTheBackgroundLeadsThroughTheTitle) {
    LogIn();
    // The time away is the same as in the test before; only the server's day differs, and that
    // alone calls for the return to the title.
    m_Servers.WithRealm([](server::Realm& realm) { ++realm.day; });
    SpendInBackground(10min);
    ASSERT_TRUE(IsPopUpShown(PopUp::ReturnToTitle));

    Tap(kConfirm);
    EXPECT_TRUE(InLobby());
    EXPECT_THAT(TakeRequests(), Contains(Id::GoogleLogin));
}

}  // namespace
