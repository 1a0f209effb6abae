/*
 * Drives the game's web client without frames: requests go out through g_Http, and their replies
 * take effect when DeliverReplies drains the main thread's calls. Settle repeats that until no
 * request is pending, and LogIn, Receive and the destructor rely on it. TakeRequests and
 * LastRequest read the recording that the constructor starts.
 */
#include "tests/support/WebTest.h"

#include <algorithm>

#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NIndicator.h"
#include "core/ToInt.h"
#include "engine/base/MainThread.h"
#include "engine/io/HttpClient.h"
#include "net/web/WebProtocol.h"
#include "tests/support/Paths.h"
#include "tests/support/SampleCharts.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

// GoogleTest finds these printers by argument-dependent lookup, so they stay in the global
// namespace with their enums.
void PrintTo(enWEBProtocol id, std::ostream* out) {
    const WebProtocol* protocol = WebProtocol::Find(id);
    *out << (protocol ? protocol->name : "protocol") << '(' << ToInt(id) << ')';
}

void PrintTo(ePOPUP_TYPE type, std::ostream* out) {
    *out << "popup " << ToInt(type);
}

namespace test {

WebTest::WebTest() : m_Servers(ResourceDir()) {
    m_Servers.ServeThisProcess();
    Web().StartRecording();
    LoadSampleCharts();
    g_pNGameConfig->Init();
    g_pNGameConfig->SetLanguage(eLANGUAGE_TYPE::English, true);
    g_Http->SetWebInfo();
    g_pNStage->SetSceneType(eSCENE_TYPE::Lobby);
}

WebTest::~WebTest() {
    Settle();
    // A result popup holds the indicator for as long as it reveals its rewards.
    g_pNPopUpMgr->Clear();
    EXPECT_EQ(g_pNIndicator->GetCount(), 0) << "the busy indicator is out of balance";
}

void WebTest::LogIn(Preset preset) {
    m_Servers.WithRealm([&](server::Realm& realm) { realm.preset = preset; });
    g_Http->SendGuestCreateReq();
    Settle();
    if (preset == Preset::New) {
        g_Http->SendSetNickNameReq("Newcomer" + std::to_string(g_pNMyInfo->m_nUID));
        Settle();
    }
    TakeRequests();
    TakePopUps();
}

void WebTest::DeliverReplies() {
    engine::HttpClient::instance().waitForTransfers();
    // Read before the handlers run, to tell a change to the loading scene that they make from a
    // scene that was loading already.
    const eSCENE_TYPE scene = g_pNStage->GetSceneType();
    engine::DrainMainThreadCalls();

    // No frame runs here, so the fade to a battle's loading scene would block input for good.
    if (scene != eSCENE_TYPE::Loading && g_pNStage->GetSceneType() == eSCENE_TYPE::Loading) {
        g_pNIndicator->StopIndicator();
        g_pNStage->SetSceneType(scene);
    }
}

// A handler may send another request while its reply is delivered, so the count is checked again
// after each round.
void WebTest::Settle() {
    while (engine::HttpClient::instance().pendingCount() > 0) DeliverReplies();
}

void WebTest::Receive(Id id, const JsonBuilder& result) {
    // The reply has to be in place before the request goes out.
    Web().ReplaceReply(id, result);
    g_Http->Send(id);
    Settle();
}

std::vector<enWEBProtocol> WebTest::TakeRequests() {
    // Requests still on their way are let through first, so that they are listed now and not after
    // the clearing.
    engine::HttpClient::instance().waitForTransfers();
    std::vector<Id> ids;
    for (const server::WebServer::Request& request : Web().Requests()) ids.push_back(request.id);
    Web().ClearRequests();
    return ids;
}

JsonView WebTest::LastRequest(Id id) {
    engine::HttpClient::instance().waitForTransfers();
    // A deque leaves its elements in place as it grows at the end, so views handed out earlier
    // stay valid. The value stays null until a request matches, and later matches overwrite
    // earlier ones.
    Json::Value& members = m_ViewedRequests.emplace_back();
    for (const server::WebServer::Request& request : Web().Requests()) {
        if (request.id == id) members = request.members;
    }
    EXPECT_FALSE(members.isNull()) << "no request " << testing::PrintToString(id);
    return JsonView(members);
}

std::vector<ePOPUP_TYPE> WebTest::TakePopUps() {
    std::vector<ePOPUP_TYPE> types;
    for (const auto& popup : g_pNPopUpMgr->getChildren()) types.push_back(static_cast<ePOPUP_TYPE>(popup->getTag()));
    g_pNPopUpMgr->Clear();
    return types;
}

}  // namespace test
