// The road back: from the end of a transfer to a handler, or to the offer to resend.
#include <json/value.h>

#include "core/Format.h"
#include "core/NIndicator.h"
#include "core/ToInt.h"
#include "data/GameText.h"
#include "engine/io/HttpClient.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyEnvelope.h"
#include "net/web/SupportMailbox.h"
#include "net/web/WebProtocol.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text { kElsewhereTitle = 723, kElsewhere = 724, kAccountBlocked = 732 };
enum TitleString { kResendTitle = 4, kResend = 5, kMaintenanceTitle = 13, kMaintenance = 27 };

bool IsRaisedByCaller(enWEBProtocol id) {
    const WebProtocol* protocol = WebProtocol::Find(id);
    return protocol && protocol->wait == WebProtocol::Wait::ByCaller;
}

void ShowServerError(std::string_view format, const JsonView& reply) {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, "Error", FormatText(format, reply.Int("Protocol")));
}

}  // namespace

void NHttpConnector::onHttpRequestCompleted(enWEBProtocol requestId, const engine::HttpResponse& response) {
    // The request's own flag decides, so that no reply, whatever it claims to answer, can unbalance the indicator.
    if (response.request.waitFlag) g_pNIndicator->StopIndicator();

    bool handled = false;
    if (const std::optional<ReplyEnvelope> reply = response.succeeded ? DecodeReply(response.body) : std::nullopt) {
        const bool answersRequest = reply->protocol == ToInt(requestId);
        handled = parsing(reply->protocol, reply->result) && answersRequest;
        // The reply that the chain is waiting for will never come now.
        if (!answersRequest && m_mapPacketFunc.contains(requestId)) AbandonChain();
        // Nor will the item list that a sweep's runs wait for; they open with the items the player had.
        if (!answersRequest && requestId == enWEBProtocol::GetItemList) OpenSweepRuns();
    } else if (response.request.waitFlag) {
        m_vecFailedRequest.push_back(response.request);
        UpdateChainIndicator();
    }

    if (!handled && IsRaisedByCaller(requestId)) g_pNIndicator->StopIndicator();
    OfferResend();
}

// Lost requests share one popup, whose button resends only the oldest; so it comes back while any is left.
void NHttpConnector::OfferResend() const {
    if (m_vecFailedRequest.empty()) return;
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::ResendRequest, TitleText(kResendTitle), TitleText(kResend));
}

bool NHttpConnector::parsing(int id, std::string_view resultText) {
    const auto protocolId = static_cast<enWEBProtocol>(id);
    const WebProtocol* protocol = WebProtocol::Find(protocolId);
    const std::optional<NJson::Value> result =
        protocol && protocol->handler ? ParseJsonObject(resultText) : std::nullopt;
    if (result) (this->*protocol->handler)(JsonView(*result));

    SendNextMapFunc(protocolId);
    return result.has_value();
}

void NHttpConnector::RecvServerCheck(const JsonView&) {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::ServerMaintenance, TitleText(kMaintenanceTitle), TitleText(kMaintenance));
}

void NHttpConnector::RecvErrorBlock(const JsonView&) {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AccountBlocked, kNoticeTitle, GameText(kAccountBlocked, GetSupportMailbox()));
}

void NHttpConnector::RecvError(const JsonView& reply) {
    ShowServerError("Recv Error_0, Protocol : %d", reply);
}

void NHttpConnector::RecvDup(const JsonView&) {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::LoggedInElsewhere, kElsewhereTitle, kElsewhere);
}

void NHttpConnector::RecvParsingError(const JsonView& reply) {
    ShowServerError("Recv Error_1, Protocol : %d", reply);
}
