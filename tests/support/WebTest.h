// The web client against the real stand-in server, with the sample charts and without any screen. The game believes
// that it is in the lobby.
//
//     LogIn(Preset::Veteran);
//     g_Http->SendBuyItemSlotReq();
//     Settle();
//     EXPECT_EQ(LastRequest(Id::BuyItemSlot).Int("UID"), g_pNMyInfo->m_nUID);
//
//     Receive(Id::BuyItemSlot, {{"Result", -1}});
//     EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::AskGoShop));
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <ostream>
#include <vector>

#include "core/enums/ePOPUP_TYPE.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "sandbox/server/StandIns.h"
#include "state/NMyInfo.h"
#include "tests/support/DeviceTest.h"

void PrintTo(enWEBProtocol id, std::ostream* out);
void PrintTo(ePOPUP_TYPE type, std::ostream* out);

namespace test {

class WebTest : public DeviceTest {
protected:
    using Http = NHttpConnector;
    using Id = enWEBProtocol;
    using Preset = server::Preset;

    WebTest();
    // Fails the test when it leaves input blocked.
    ~WebTest() override;

    // As a new guest, through the whole title chain. The requests and popups of that are forgotten.
    void LogIn(Preset preset = Preset::Veteran);

    // Delivers the replies to the requests in flight; Settle also those to the requests that their handlers send.
    static void DeliverReplies();
    static void Settle();
    // Calls a request builder, and settles.
    template <class Builder, class... Arguments>
    static void Ask(Builder builder, const Arguments&... arguments) {
        (g_Http->*builder)(arguments...);
        Settle();
    }
    // Has the server answer one request `id` with `result`, and settles.
    void Receive(Id id, const JsonBuilder& result);

    // The ids of the requests that the server got since this was last called.
    std::vector<Id> TakeRequests();
    // The members of the latest request `id` since then. Fails the test when there was none.
    JsonView LastRequest(Id id);

    // The popups that were opened since this was last called, in that order. They are removed.
    static std::vector<ePOPUP_TYPE> TakePopUps();

    // Runs `action` on the server's record of the player.
    template <class Action>
    auto WithAccount(Action action) {
        return m_Servers.WithRealm([&](server::Realm& realm) { return action(realm.accounts.at(g_pNMyInfo->m_nUID)); });
    }
    server::WebServer& Web() { return m_Servers.Web(); }

    server::StandIns m_Servers;

private:
    // Keeps alive what LastRequest has handed out.
    std::deque<Json::Value> m_ViewedRequests;
};

}  // namespace test
