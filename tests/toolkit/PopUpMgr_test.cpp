/*
 * Drives the global popup manager through opening, covering, closing and the back key, with every
 * popup reduced to one button that fills the screen. A tap on the screen therefore tells which
 * popup takes touches, and the order of the manager's children tells how popups are stacked.
 * Motions take time, so a test settles before it expects a popup to be open or gone, and skips
 * that step to look at the state in between.
 */
#include "battle/stage/NStage.h"
#include "core/DesignSize.h"
#include "tests/support/SampleCharts.h"
#include "tests/toolkit/WidgetTest.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/PopUpTraits.h"

namespace test {
namespace {

using enum ePOPUP_TYPE;
using testing::ElementsAre;

class PopUpStack : public WidgetTest {
protected:
    static constexpr int kCoverButton = 500;

    // Whatever class a type has, its layout here is one button over the whole screen.
    PopUpStack() {
        LoadSampleCharts();
        // The layouts have to be on disk before a popup of that type is added, because Open binds
        // the button it expects to find there.
        for (const ePOPUP_TYPE type : {Message, Indigator, Script}) {
            Write(GetPopUpTraits(type).layout, LayoutFile({Button(kCoverButton, {{}, kDesignSize})}));
        }
        m_Scene->addChild(g_pNPopUpMgr);
        g_pNPopUpMgr->Init();
    }
    // The manager is a global that outlives the fixture, so its popups are dropped here before the
    // next test starts.
    ~PopUpStack() override { g_pNPopUpMgr->Clear(); }

    NUiGamePopUpBase* Open(ePOPUP_TYPE type) {
        NUiGamePopUpBase* popUp = g_pNPopUpMgr->AddPopUp(type, "title", "contents");
        // Opening a type that is already open binds the same button again, which replaces the
        // handler, so one tap is still recorded once.
        popUp->BindTap(kCoverButton, [this, type] { m_Tapped.push_back(type); });
        return popUp;
    }
    static void Settle() { RunFor(NUiGame::kMotionSeconds + 0.1f); }
    static void TapScreen() { Tap(kDesignSize.center()); }

    // From the bottom up.
    static std::vector<ePOPUP_TYPE> Stack() {
        std::vector<ePOPUP_TYPE> types;
        for (const engine::Node* popUp : g_pNPopUpMgr->getChildren()) types.push_back(ePOPUP_TYPE{popUp->getTag()});
        return types;
    }

    std::vector<ePOPUP_TYPE> m_Tapped;
};

TEST_F(PopUpStack, OnlyTheTopPopUpTakesTouchesAndNoneDoesWhileOneMoves) {
    Open(Message);
    Settle();
    TapScreen();
    Open(AskBuyCave);
    // Part of the way through the opening motion, so the next tap reaches neither popup. Of the
    // five taps in this test, this one and the one right after the close are lost.
    RunFor(0.2f);
    TapScreen();
    Settle();
    TapScreen();

    EXPECT_TRUE(g_pNPopUpMgr->CloseFrontPopUp());
    TapScreen();
    Settle();
    TapScreen();

    EXPECT_THAT(m_Tapped, ElementsAre(Message, AskBuyCave, Message));
    EXPECT_THAT(Stack(), ElementsAre(Message));
}

TEST_F(PopUpStack, TheQuitQuestionCoversAScriptAndAScriptCoversTheRest) {
    for (const ePOPUP_TYPE type : {AskQuit, Script, Message, static_cast<ePOPUP_TYPE>(500)}) Open(type);
    // Opening order counts only within a layer: Message stays below 500, while Script and AskQuit
    // rise above both although they were opened first.
    EXPECT_THAT(Stack(), ElementsAre(Message, static_cast<ePOPUP_TYPE>(500), Script, AskQuit));
}

TEST_F(PopUpStack, AnOpenTypeIsReusedAndAClosingOneIsReplaced) {
    const NUiGamePopUpBase* first = Open(Message);
    Settle();
    EXPECT_EQ(Open(Message), first);
    EXPECT_TRUE(first->GetIsOpened());

    g_pNPopUpMgr->ClosePopUp(Message);
    // A closing popup can still be looked up until a new one of its type exists; from then on the
    // lookup gives the new one, even while both are in the stack.
    EXPECT_EQ(g_pNPopUpMgr->GetPopUp(Message), first);
    EXPECT_FALSE(g_pNPopUpMgr->IsShowPopUp(Message));
    const NUiGamePopUpBase* second = Open(Message);
    EXPECT_THAT(Stack(), ElementsAre(Message, Message));
    EXPECT_EQ(g_pNPopUpMgr->GetPopUp(Message), second);
    EXPECT_EQ(Open(Message), second);
    Settle();
    EXPECT_THAT(Stack(), ElementsAre(Message));

    // This type closes at once, and then waits for the next update to remove it.
    Open(Indigator)->Close();
    const NUiGamePopUpBase* twin = Open(Indigator);
    EXPECT_EQ(g_pNPopUpMgr->GetPopUp(Indigator), twin);
}

TEST_F(PopUpStack, TheBackKeyOnABlockingPopUpAsksWhetherToLeave) {
    EXPECT_FALSE(g_pNPopUpMgr->CloseFrontPopUp());
    Open(ResendRequest);
    EXPECT_FALSE(g_pNPopUpMgr->CloseFrontPopUp()) << "a popup that is still opening leaves the key to the scene";
    Settle();

    EXPECT_TRUE(g_pNPopUpMgr->CloseFrontPopUp());
    // This second press comes while the question is still opening. It is used up without closing
    // the question or stacking another.
    EXPECT_TRUE(g_pNPopUpMgr->CloseFrontPopUp());
    Settle();
    EXPECT_THAT(Stack(), ElementsAre(ResendRequest, AskQuitAtTitle));

    EXPECT_TRUE(g_pNPopUpMgr->CloseFrontPopUp());
    Settle();
    EXPECT_THAT(Stack(), ElementsAre(ResendRequest));
}

TEST_F(PopUpStack, TheBackKeyDoesNotSkipATutorial) {
    Open(Script);
    // There is no wait before this press: unlike ResendRequest above, a script takes the key even
    // while it is opening.
    EXPECT_TRUE(g_pNPopUpMgr->CloseFrontPopUp());
    Settle();
    EXPECT_THAT(Stack(), ElementsAre(Script, AskQuit));
}

TEST_F(PopUpStack, NeitherAnUnreadableLayoutNorASceneSwitchLeavesInputShut) {
    Write(GetPopUpTraits(Credit).layout, {});
    // AddPopUp is called directly because Open would bind a button that an empty layout lacks. The
    // result is a popup that is not open, and the next frame removes it.
    EXPECT_FALSE(g_pNPopUpMgr->AddPopUp(Credit)->IsOpen());
    RunFrame();
    EXPECT_THAT(Stack(), testing::IsEmpty());
    EXPECT_TRUE(g_pNStage->IsInputOpen());

    Open(Message);
    EXPECT_FALSE(g_pNStage->IsInputOpen());
    // The popup is still in its opening motion here, so Clear has to give input back itself.
    g_pNPopUpMgr->Clear();
    EXPECT_TRUE(g_pNStage->IsInputOpen());
}

TEST_F(PopUpStack, TooLittleGoldOffersTheShopsGoldTabAndTheWayBack) {
    ShowNotEnoughGold(eLOBBY_UI_TYPE::Cave);
    const NUiGamePopUpBase* offer = g_pNPopUpMgr->GetPopUp(AskGoShop);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->GetCustomData(), "2");
    EXPECT_EQ(offer->GetCustomData2(), "7");
}

}  // namespace
}  // namespace test
