/*
 * Runs countdowns of the player and the guild past their end and checks which requests they send.
 * Each test sets a time of 10 seconds and hands the model with its update method to RunOut, which
 * steps the time and collects the requests.
 */
#include "state/NGuildInfo.h"
#include "tests/support/WebTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CountdownRequests : public test::WebTest {
protected:
    CountdownRequests() { LogIn(); }

    // The requests of a countdown that has 10 seconds left, over many frames in which no reply arrives.
    template <class Model>
    std::vector<Id> RunOut(Model* model, void (Model::*update)(float)) {
        (model->*update)(9);
        // Nine of the ten seconds are gone, so nothing may be sent yet. The 20 frames that follow
        // go far past the end, and a countdown that asked again while waiting would show up as
        // repeated ids.
        EXPECT_THAT(TakeRequests(), IsEmpty());
        for (int frame = 0; frame < 20; ++frame) (model->*update)(1);
        std::vector<Id> sent = TakeRequests();
        // Lets the replies arrive and drops the requests they lead to, so the next countdown
        // starts with an empty list.
        Settle();
        TakeRequests();
        return sent;
    }

    NMyInfo& me = *g_pNMyInfo;
};

TEST_F(CountdownRequests, EachAsksTheServerOnceWhenItRunsOut) {
    me.m_fStaminaTime = 10;
    EXPECT_THAT(RunOut(&me, &NMyInfo::UpdateStaminaTime), ElementsAre(Id::GetStamina));

    me.m_vecCityInfo = {{.nID = 1, .nState = CityState::Owned, .fTaxRecvSec = 10}};
    EXPECT_THAT(RunOut(&me, &NMyInfo::UpdateTaxAndSpecialTime), ElementsAre(Id::UpdateTax));

    me.m_fHourTime = 10;
    EXPECT_THAT(RunOut(&me, &NMyInfo::UpdateHourTime), ElementsAre(Id::GetEventInfo, Id::GetServerDay));

    g_pNGuildInfo->AddMyGuildMembetInfo({.nUID = me.m_nUID});
    g_pNGuildInfo->m_fGuildBattleSec = 10;
    EXPECT_THAT(RunOut(g_pNGuildInfo, &NGuildInfo::UpdateGuildBattleTime), ElementsAre(Id::GetMyGuildInfo));
}

TEST_F(CountdownRequests, ThoseOfAScreenStaySilentWhileItIsNotShown) {
    me.m_fHellGateTime = 10;
    // The same run past the end as above, but here the list must stay empty.
    EXPECT_THAT(RunOut(&me, &NMyInfo::UpdateHellGateTime), IsEmpty());

    me.m_fEventShopRemainSec.fill(10);
    EXPECT_THAT(RunOut(&me, &NMyInfo::UpdateEventShopRemainSec), IsEmpty());
}

}  // namespace
