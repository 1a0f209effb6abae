#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "data/TextTables.h"
#include "engine/io/HttpClient.h"
#include "tests/support/GameTest.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace test {
namespace {

using PopUp = ePOPUP_TYPE;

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
        g_pNPopUpMgr->Clear();
    }
}

TEST_F(GenericPopUp, AMessageAtTheTitleNeedsNoGameStrings) {
    g_pNStage->SetSceneType(eSCENE_TYPE::Title);
    g_pNTblString->Clear();
    Open(PopUp::Message);
    EXPECT_EQ(TextOf(kRightCaption), "OK");
}

TEST_F(GenericPopUp, TheWindowGrowsAroundItsText) {
    Open(PopUp::Message, nullptr, "Done");
    EXPECT_EQ(GetSize(WidgetOf(kInnerPane)), engine::Size(320, 306));
    EXPECT_EQ(GetSize(WidgetOf(kOuterPane)), engine::Size(340, 330));
    EXPECT_FLOAT_EQ(MiddleOf(*WidgetOf(kRightButton)).x, MiddleOf(*WidgetOf(kInnerPane)).x);
    EXPECT_FALSE(IsShown(kTitlePlate));
    Tap(kRightButton);

    std::string story;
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
    EXPECT_EQ(left.origin, inner.origin + engine::Vec2(10, 13));
    EXPECT_FLOAT_EQ(WidgetOf(kRightButton)->getWorldBoundingBox().maxX(), inner.maxX() - 10);
    EXPECT_GT(plate.size.width, WidgetOf<NUiText>(kTitle)->GetTextSize().width);
}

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
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Tap(kGalleryButton);
}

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
        g_pNStage->SetAutoStage(false);
        Confirm();
        EXPECT_FALSE(g_pNStage->GetAutoStage());
        RunUntilIdle();
        EXPECT_THAT(TakePopUps(), IsEmpty());
    }
}

TEST_F(GenericPopUp, ConfirmingSendsTheRequestOfTheType) {
    constexpr int kData = 4711;
    const struct {
        PopUp type;
        int data;
        Id request;
    } cases[] = {
        {PopUp::AskBuyCave, kData, Id::BuyCave},
        {PopUp::AskDeleteFriend, kData, Id::DeleteFriend},
        {PopUp::AskAcceptFriend, kData, Id::AgreeFriendOrder},
        {PopUp::AskChangeGuildMaster, kData, Id::ChangeGuildMaster},
        {PopUp::AskKickGuildMember, kData, Id::KickGuildMember},
        {PopUp::AskStartSmallParty, static_cast<int>(eGAME_MODE::WeekBattle), Id::WeekBattleStart},
    };
    LogIn();
    for (const auto& [type, data, request] : cases) {
        Web().ReplaceReply(request, {{"Result", 0}});
        Open(type)->SetCustomData(data);
        Confirm();
        EXPECT_FALSE(IsPopUpShown(type));
        engine::HttpClient::instance().waitForTransfers();
        if (data == kData) {
            EXPECT_THAT(Web().Requests().back().members.toStyledString(), testing::HasSubstr(std::to_string(kData)));
        }
        EXPECT_THAT(TakeRequests(), ElementsAre(request));
        RunUntilIdle();
        TakePopUps();
    }
}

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
    g_pNMyInfo->m_nSelectHeroNID = 0;
    Open(PopUp::AskUpgradeHero);
    Tap(kRightButton);
    EXPECT_TRUE(IsPopUpShown(PopUp::AskUpgradeHero));

    g_pNMyInfo->AddCharInfo(NHelper::GetDefaultCharInfo(1, 1));
    g_pNMyInfo->m_nSelectHeroNID = 1;
    g_pNMyInfo->m_nMoney = 0;
    Tap(kRightButton);
    EXPECT_FALSE(IsPopUpShown(PopUp::AskUpgradeHero));
    EXPECT_THAT(TextOf(kContents), testing::HasSubstr("Gold"));
    const NUiGamePopUpBase* offer = g_pNPopUpMgr->GetPopUp(PopUp::AskGoShop);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->GetCustomData() + offer->GetCustomData2(), "22");
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

}  // namespace
}  // namespace test
