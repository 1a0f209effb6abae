// A veteran who is logged in, for the tests of what the player owns, buys and is given.
#pragma once

#include <map>
#include <string>

#include "net/web/JsonBuilder.h"
#include "sandbox/server/web/Writers.h"
#include "tests/support/WebTest.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/widgets/NUiText.h"

class PossessionsTest : public test::WebTest {
protected:
    using Type = eREWARD_TYPE;

    PossessionsTest() { LogIn(); }

    // Of the message box, which is then removed with every other popup.
    static std::string TakeMessage() {
        constexpr int kContentsTag = 11;
        const NUiGamePopUpBase* box = g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::Message);
        const NUiText* contents = box ? box->FindText(kContentsTag) : nullptr;
        std::string text = contents ? contents->GetText() : "(no message)";
        TakePopUps();
        return text;
    }

    std::vector<std::string> TakeReportedSteps() {
        std::vector<std::string> steps = m_Java.TextsOf("IgaInAppActivities");
        m_Java.ForgetCalls();
        return steps;
    }

    // Settles, and checks that loading the account anew would change nothing of what the replies have left.
    void ExpectServerAgrees() {
        Settle();
        const auto fromReplies = Describe();
        g_Http->SendGetUserInfoReq();
        Settle();
        EXPECT_THAT(fromReplies, testing::ContainerEq(Describe()));
    }

    stItemInfo& Item(int itemId) const { return *me.GetItemInfoNID(itemId); }
    stCharInfo& Hero(int heroId) const { return *me.GetCharInfoNID(heroId); }

    NMyInfo& me = *g_pNMyInfo;

private:
    std::map<std::string, std::string> Describe() const {
        std::map<std::string, std::string> state;
        state["currencies"] = testing::PrintToString(
            std::array{me.m_nMoney, me.m_nCash, me.m_nStamina, me.m_nPopular, me.m_nHonor, me.m_nPvPPoint,
                       me.m_nGolemStone, me.m_nSoulStoneCount, me.m_nCube, me.m_nVipLevel, me.m_nItemMaxSlot,
                       me.GetMailCountForType(MailKind::Both)});
        state["potion slots"] = testing::PrintToString(me.m_nItemSlotItem);
        for (const stItemInfo& item : me.m_vecItemInfo) {
            state[Key("item ", item.nSID)] = server::WriteItem(item).Object().toStyledString();
        }
        for (const stCharInfo& hero : me.m_vecCharInfo) {
            // A hero first met as pieces gets skills and equipment only with the next list.
            state[Key("hero ", hero.nID)] =
                hero.IsOwned() ? server::WriteHero(hero).Object().toStyledString() : std::to_string(hero.nPiece);
        }
        return state;
    }
};
