/*
 * Checks how starts and stops of the one global indicator add up, and how the sum drives the input
 * lock and the spinner. RunFrame(1) lets a second pass, and m_Java tells whether the spinner is
 * shown. Since the global outlives each test, the fixture calls Init before the body of each.
 */
#include "core/NIndicator.h"

#include "tests/support/DeviceTest.h"

namespace {

class Indicator : public test::DeviceTest {
protected:
    Indicator() { g_pNIndicator->Init(); }
};

TEST_F(Indicator, InputAndSpinnerWaitForTheLastStop) {
    g_pNIndicator->StartIndicator(0, false);
    EXPECT_FALSE(IsInputEnabled());
    EXPECT_FALSE(m_Java.IsSpinnerShown());

    g_pNIndicator->StartIndicator(0, true);
    g_pNIndicator->StopIndicator();
    EXPECT_FALSE(IsInputEnabled());
    EXPECT_TRUE(m_Java.IsSpinnerShown());

    g_pNIndicator->StopIndicator();
    EXPECT_TRUE(IsInputEnabled());
    EXPECT_FALSE(m_Java.IsSpinnerShown());
}

TEST_F(Indicator, ATimeOutLowersItOnce) {
    g_pNIndicator->StartIndicator(0, true);
    g_pNIndicator->StartIndicator(5, true);
    // Four seconds stay below the five of the second start; the next twenty pass it several times
    // over, yet lower the count by one.
    for (int second = 0; second < 4; ++second) RunFrame(1);
    EXPECT_EQ(g_pNIndicator->GetCount(), 2);
    for (int second = 0; second < 20; ++second) RunFrame(1);
    EXPECT_EQ(g_pNIndicator->GetCount(), 1);
}

TEST_F(Indicator, ALaterStartCancelsTheTimeOut) {
    g_pNIndicator->StartIndicator(5, true);
    g_pNIndicator->StartIndicator(0, true);
    for (int second = 0; second < 20; ++second) RunFrame(1);
    EXPECT_EQ(g_pNIndicator->GetCount(), 2);
}

TEST_F(Indicator, AStartAfterASpareStopStillLocksInput) {
    g_pNIndicator->StopIndicator();
    EXPECT_EQ(g_pNIndicator->GetCount(), -1);
    // This start raises the count from -1 to 0 and must lock input all the same.
    g_pNIndicator->StartIndicator(0, true);
    EXPECT_FALSE(IsInputEnabled());
    g_pNIndicator->StopIndicator();
    EXPECT_TRUE(IsInputEnabled());
}

TEST_F(Indicator, ASingletonNodeOutlivesTheSceneThatHeldIt) {
    engine::Make<engine::Scene>()->addChild(g_pNIndicator);
    RunFrame();
    EXPECT_EQ(g_pNIndicator->getParent(), nullptr);
    EXPECT_EQ(NIndicator::GetInstance(), g_pNIndicator);
}

}  // namespace
