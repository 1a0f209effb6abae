#include <cmath>

#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "data/TextTables.h"
#include "engine/io/HttpClient.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NGameUDP.h"
#include "tests/support/GameTest.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace test {
namespace {

using PopUp = ePOPUP_TYPE;

// All but the last are widgets of the pop-up; kGalleryButton belongs to the gallery layout that
// lies behind it in one test.
enum Tag {
    kOuterPane = 3,
    kInnerPane = 4,
    kTitlePlate = 9,
    kTitle = 10,
    kContents = 11,
    kLeftButton = 12,
    kLeftCaption = 14,
    kRightButton = 15,
    kRightCaption = 17,
    kGalleryButton = 160,
};

class GenericPopUp : public GameTest {
protected:
    GenericPopUp() { OpenBareScene(); }

    NUiGamePopUpBase* Open(PopUp type, const PopUpText& title = "Title", const PopUpText& contents = "Contents") {
        NUiGamePopUpBase* popUp = g_pNPopUpMgr->AddPopUp(type, title, contents);
        RunUntilIdle();
        return popUp;
    }
    // Lifts the finger without waiting for what follows.
    void Confirm() {
        Press(kRightButton);
        Release();
    }
};

TEST_F(GenericPopUp, TheTypeChoosesTheCaptions) {
    // Text before the bar is the left caption; an empty one means that the left button is hidden.
    // The number 500 is used by no named case here and shows the captions that an unlisted type
    // falls back to.
    const std::pair<PopUp, std::string> cases[] = {
        {PopUp::Message, "|OK"},
        {PopUp::AskQuit, "No|Yes"},
        {PopUp::ResendRequest, "|Retry"},
        {PopUp::PatchFailed, "Quit|Retry"},
        {PopUp::AskDownloadPatch, "Quit|OK"},
        {PopUp::AskQuitAtTitle, "Cancel|Quit"},
        {PopUp::AskBuyCave, "Cancel|OK"},
        {PopUp(500), "Cancel|OK"},
    };
    for (const auto& [type, captions] : cases) {
        Open(type);
        EXPECT_EQ((IsShown(kLeftButton) ? TextOf(kLeftCaption) : "") + "|" + TextOf(kRightCaption), captions);
        // Each window is removed before the next opens, so the tags lead to one window only.
        g_pNPopUpMgr->Clear();
    }
}

// The string table is emptied on purpose: at the title the caption must come from somewhere else.
TEST_F(GenericPopUp, AMessageAtTheTitleNeedsNoGameStrings) {
    g_pNStage->SetSceneType(eSCENE_TYPE::Title);
    g_pNTblString->Clear();
    Open(PopUp::Message);
    EXPECT_EQ(TextOf(kRightCaption), "OK");
}

TEST_F(GenericPopUp, TheWindowGrowsAroundItsText) {
    // A null title hides the plate. A short text leaves the window at its smallest size, with the
    // outer frame 20 wider and 24 higher than the inner one.
    Open(PopUp::Message, nullptr, "Done");
    EXPECT_EQ(GetSize(WidgetOf(kInnerPane)), engine::Size(320, 306));
    EXPECT_EQ(GetSize(WidgetOf(kOuterPane)), engine::Size(340, 330));
    // A single button moves to the middle of the window.
    EXPECT_FLOAT_EQ(MiddleOf(*WidgetOf(kRightButton)).x, MiddleOf(*WidgetOf(kInnerPane)).x);
    EXPECT_FALSE(IsShown(kTitlePlate));
    Tap(kRightButton);

    std::string story;
    // The text is long enough to be broken at half the screen's width, so the window has to grow
    // in height.
    for (int i = 0; i < 4; ++i) story += "The road to the next city is long, and the goblins know every bend of it. ";
    Open(PopUp::AskBuyCave, "A title that is wider than its plate", story);
    Screenshot("popup_question");
    const engine::Rect inner = WidgetOf(kInnerPane)->getWorldBoundingBox();
    const engine::Rect text = WidgetOf<NUiText>(kContents)->GetTextBoundingBoxWorld();
    const engine::Rect left = WidgetOf(kLeftButton)->getWorldBoundingBox();
    const engine::Rect plate = WidgetOf(kTitlePlate)->getWorldBoundingBox();
    EXPECT_LE(text.size.width, kDesignSize.width / 2);
    EXPECT_GT(text.minY(), left.maxY());
    EXPECT_LT(text.maxY(), plate.minY());
    // The buttons keep their distance to the frame whatever the window's size: 10 from the sides
    // and 13 from the bottom.
    EXPECT_EQ(left.origin, inner.origin + engine::Vec2(10, 13));
    EXPECT_FLOAT_EQ(WidgetOf(kRightButton)->getWorldBoundingBox().maxX(), inner.maxX() - 10);
    EXPECT_GT(plate.size.width, WidgetOf<NUiText>(kTitle)->GetTextSize().width);
}

// A plate's slices meet without a seam only on whole points, and a measured text seldom is whole.
TEST_F(GenericPopUp, FramesAndButtonsStandOnWholePoints) {
    // Compares with the nearest whole number, so 2.999 passes as well as 3.001, while 2.5 does
    // not.
    const auto isWhole = [](float value) { return std::abs(value - std::round(value)) < 0.01f; };
    // The texts differ in length, so the window's width is derived from different measurements.
    for (const char* text : {"Take the item off for 30 gems?", "Expel Pebble from the guild?", "Il"}) {
        SCOPED_TRACE(text);
        Open(PopUp::AskBuyCave, "Notice", text);
        for (const int tag : {kOuterPane, kInnerPane, kTitlePlate, kLeftButton, kRightButton}) {
            // Checking both ends on each axis covers the position and the size together.
            const engine::Rect box = WidgetOf(tag)->getWorldBoundingBox();
            EXPECT_TRUE(isWhole(box.minX()) && isWhole(box.maxX()) && isWhole(box.minY()) && isWhole(box.maxY()))
                << "tag " << tag << " at " << box.minX() << ", " << box.minY() << " to " << box.maxX() << ", "
                << box.maxY();
        }
        g_pNPopUpMgr->Clear();
    }
}

// The message lies on top of the question, so a press on the question's button must change
// nothing, and neither the question nor the gallery can be tapped. The back key then takes the
// windows off one by one, the newest first. When the last is gone, the gallery's button can be
// tapped again.
TEST_F(GenericPopUp, StackedPopUpsShieldWhatIsBehindAndCloseFromTheFront) {
    const NUiGame* screen = ShowLayout("gui_gallery.ngui");
    const NUiGame* question = Open(PopUp::AskBuyCave, "Question", "A question whose buttons stand far apart");
    ShowMessage("A message");
    EXPECT_FALSE(g_pNStage->IsInputOpen());
    Press({question, kLeftButton});
    Release();
    RunUntilIdle();
    Screenshot("popup_stack");

    EXPECT_FALSE(TryTap({question, kLeftButton}));
    EXPECT_FALSE(TryTap({screen, kGalleryButton}));
    EXPECT_TRUE(IsPopUpShown(PopUp::AskBuyCave));

    Back();
    EXPECT_FALSE(IsPopUpShown(PopUp::Message));
    EXPECT_EQ(TextOf(kTitle), "Question");
    Back();
    EXPECT_THAT(TakePopUps(), IsEmpty());
    // Leaving a question with the back key counts as a refusal and sends nothing.
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Tap(kGalleryButton);
}

// A window that must be answered is not closed by the back key; a quit question opens over it
// instead. The second press closes only that question, so the first window is left.
TEST_F(GenericPopUp, TheBackKeyOnABlockingPopUpAsksWhetherToQuit) {
    Open(PopUp::ResendRequest);
    Back();
    EXPECT_TRUE(IsPopUpShown(PopUp::AskQuitAtTitle));
    Back();
    EXPECT_THAT(TakePopUps(), ElementsAre(PopUp::ResendRequest));
}

TEST_F(GenericPopUp, OnlyTheRightButtonActsAndASecondTapDoesNot) {
    LogIn();

    for (const int button : {kLeftButton, kRightButton}) {
        Open(PopUp::AskAutoStage);
        Press(button);
        Release();
        EXPECT_EQ(g_pNStage->GetAutoStage(), button == kRightButton);
        // The flag is cleared so that a second effect would show. The second tap follows with no
        // frames in between, while the window may still be closing, and it must not set the flag
        // again after either button.
        g_pNStage->SetAutoStage(false);
        Confirm();
        EXPECT_FALSE(g_pNStage->GetAutoStage());
        RunUntilIdle();
        EXPECT_THAT(TakePopUps(), IsEmpty());
    }
}

// Each row opens a type, gives it data and expects exactly one request. The equip row looks for
// 815, which shows that the second value is sent too.
TEST_F(GenericPopUp, ConfirmingSendsTheRequestOfTheType) {
    constexpr int kData = 4711;
    constexpr int kData2 = 815;
    const struct {
        PopUp type;
        int data;
        int data2;
        Id request;
        // A value that the request must carry.
        std::string carries;
    } cases[] = {
        {PopUp::AskBuyCave, kData, 0, Id::BuyCave, "4711"},
        {PopUp::AskEquipItem, kData, kData2, Id::EquipItem, "815"},
        {PopUp::AskBuyRotatingShopItem, kData, 0, Id::BuyPvPShopItem, "4711"},
        {PopUp::AskDeleteFriend, kData, 0, Id::DeleteFriend, "4711"},
        {PopUp::AskAcceptFriend, kData, 0, Id::AgreeFriendOrder, "4711"},
        {PopUp::AskChangeGuildMaster, kData, 0, Id::ChangeGuildMaster, "4711"},
        {PopUp::AskKickGuildMember, kData, 0, Id::KickGuildMember, "4711"},
        {PopUp::AskLinkFacebook, kData, 0, Id::SetFBLink, "4711"},
        {PopUp::AskResetSingleModeCount, 0, 0, Id::ResetSingleModeCount, "203"},
        {PopUp::AskStartSmallParty, static_cast<int>(eGAME_MODE::WeekBattle), 0, Id::WeekBattleStart, ""},
    };
    LogIn();
    // With the PvP shop selected, the rotating shop's purchase becomes BuyPvPShopItem.
    g_pNMyInfo->m_nEventShopType = ShopKind::PvP;
    g_pNMyInfo->m_nSingleModeChapter = 2;
    g_pNMyInfo->m_nSingleModeStage = 3;
    for (const auto& [type, data, data2, request, carries] : cases) {
        Web().ReplaceReply(request, {{"Result", 0}});
        NUiGamePopUpBase* popUp = Open(type);
        // The data is set after opening and before the tap, since it is read when the button acts.
        popUp->SetCustomData(data);
        popUp->SetCustomData2(data2);
        Confirm();
        EXPECT_FALSE(IsPopUpShown(type));
        // The transfer has to be over before the newest request is read.
        engine::HttpClient::instance().waitForTransfers();
        EXPECT_THAT(Web().Requests().back().members.toStyledString(), testing::HasSubstr(carries))
            << testing::PrintToString(type);
        EXPECT_THAT(TakeRequests(), ElementsAre(request));
        RunUntilIdle();
        // Follow-up windows are cleared away, so the next row starts without them.
        TakePopUps();
    }
}

// The field stand-in answers the result request; in a battle that answer reports the score to the web server. A bare
// scene pumps no real-time link, so the test does. The field server runs on a thread of its own, so game time cannot
// bound the wait for it; the test's time-out does.
TEST_F(GenericPopUp, TheColloseumPopUpsReviveOrEndTheMatchAndALostFieldIsLeftFirst) {
    const auto untilFieldIsQuiet = [this] {
        // Both counts must be zero at once: a field answer can start a web request, so an idle
        // indicator alone does not mean that the exchange is over.
        const auto quiet = [] {
            g_Tcp->Update(0);
            return g_pNIndicator->GetCount() == 0 && engine::HttpClient::instance().pendingCount() == 0;
        };
        while (!quiet()) RunFrames(1);
    };
    LogIn();
    g_Http->SendBattleStartReq();
    untilFieldIsQuiet();
    ASSERT_TRUE(g_Tcp->IsConnected());
    // The scene becomes a battle only once the link stands, and the requests made up to here are
    // dropped, so the checks below see only their own.
    g_pNStage->SetSceneType(eSCENE_TYPE::Battle);
    TakeRequests();

    Open(PopUp::AskColloseumRevive);
    Confirm();
    untilFieldIsQuiet();
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::BattleRevive));

    // Declining the revival and confirming that it is over must end in the same way, with one
    // result request.
    for (const auto& [type, button] :
         {std::pair(PopUp::AskColloseumRevive, kLeftButton), std::pair(PopUp::ColloseumReviveOver, kRightButton)}) {
        Open(type);
        Press(button);
        Release();
        untilFieldIsQuiet();
        EXPECT_FALSE(IsPopUpShown(type));
        EXPECT_THAT(TakeRequests(), ElementsAre(Id::BattleResult));
        g_pNPopUpMgr->Clear();
    }

    Open(PopUp::FieldDisconnected);
    Confirm();
    // Both links must be down right after the tap, before the answer to the hero list is waited
    // for.
    EXPECT_FALSE(g_Tcp->IsConnected());
    EXPECT_FALSE(g_GameUdp->IsStarted());
    // The way back starts with the hero list.
    engine::HttpClient::instance().waitForTransfers();
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::GetHeroList));
}

// Every answer to a draw lowers the busy indicator once, also the refusal of a board whose last tile is taken.
TEST_F(GenericPopUp, ADrawFromAFinishedBoardLeavesTheBusyIndicatorBalanced) {
    constexpr int kBoardEmpty = -1;
    LogIn();
    g_pNMyInfo->m_vecTreasureHuntInfo.assign(kTreasureCellCount, {.bHave = true});
    Web().ReplaceReply(Id::GetTreasureHuntReward, {{"Result", kBoardEmpty}});
    Open(PopUp::AskTreasureHuntReward);
    Confirm();
    Settle();
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    EXPECT_THAT(TakePopUps(), ElementsAre(PopUp::AskTreasureHuntReward, PopUp::Message));
}

// Read as numbers, both texts would be lost; the second even starts with a zero and would shrink
// to 0.
TEST_F(GenericPopUp, ALinkedAccountIsStoredAsTextNotAsNumbers) {
    NUiGamePopUpBase* popUp = Open(PopUp::AskLoadFacebookAccount);
    popUp->SetCustomData("guest-007");
    popUp->SetCustomData2("0pen sesame");
    Confirm();
    EXPECT_EQ(g_pNGameConfig->GetAccountID(), "guest-007");
    EXPECT_EQ(g_pNGameConfig->GetPassword(), "0pen sesame");
}

TEST_F(GenericPopUp, AnUpgradeNeedsAHeroAndOffersTheShopWhenGoldIsShort) {
    LogIn();
    // Zero means that no hero is selected. The tap then does nothing, and the window stays open
    // with its button still working.
    g_pNMyInfo->m_nSelectHeroNID = 0;
    Open(PopUp::AskUpgradeHero);
    Tap(kRightButton);
    EXPECT_TRUE(IsPopUpShown(PopUp::AskUpgradeHero));

    // The same window is tapped again after the state has changed, so it must look at hero and
    // gold at the time of the tap and not when it opened.
    g_pNMyInfo->AddCharInfo(NHelper::GetDefaultCharInfo(1, 1));
    g_pNMyInfo->m_nSelectHeroNID = 1;
    g_pNMyInfo->m_nMoney = 0;
    Tap(kRightButton);
    EXPECT_FALSE(IsPopUpShown(PopUp::AskUpgradeHero));
    EXPECT_THAT(TextOf(kContents), testing::HasSubstr("Gold"));
    const NUiGamePopUpBase* offer = g_pNPopUpMgr->GetPopUp(PopUp::AskGoShop);
    ASSERT_NE(offer, nullptr);
    // The two values are texts, so the plus joins them instead of adding numbers.
    EXPECT_EQ(offer->GetCustomData() + offer->GetCustomData2(), "22");
    // The lack of gold is noticed in the game itself, before anything is sent.
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

}  // namespace
}  // namespace test
