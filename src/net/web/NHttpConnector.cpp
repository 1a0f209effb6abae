/*
 * Posts requests to the web server and resends lost ones. The Send overloads end in the last one,
 * which adds the common members, encodes the text and leaves a callback that passes the reply on
 * with the request's id. The failed-request list is shared with the completion handling, and
 * SendAgain takes from its front.
 */
#include "net/web/NHttpConnector.h"

#include <json/writer.h>

#include <utility>

#include "core/BuildFlavour.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "core/NSingleton.h"
#include "core/ToInt.h"
#include "engine/io/HttpClient.h"
#include "net/web/JsonBuilder.h"
#include "net/web/WebProtocol.h"
#include "state/NMyInfo.h"

NHttpConnector* const g_Http = CSingleton<NHttpConnector>::GetSingleton();

NHttpConnector::NHttpConnector() = default;
NHttpConnector::~NHttpConnector() = default;

void NHttpConnector::SetWebInfo(std::string_view host) {
    m_strWebHost = host.empty() ? GetWebServerUrl(g_pNGameConfig->GetSelectServer()) : std::string(host);
}

void NHttpConnector::Send(enWEBProtocol id) {
    Send(id, JsonBuilder());
}

void NHttpConnector::Send(enWEBProtocol id, JsonBuilder request) {
    const WebProtocol* protocol = WebProtocol::Find(id);
    // A protocol missing from the table is sent without waiting.
    Send(id, request.Object(), protocol && protocol->wait == WebProtocol::Wait::Yes);
}

void NHttpConnector::Send(enWEBProtocol id, NJson::Value& request, bool wait) {
    // Written into the caller's object after its own members, so these names are reserved for the
    // transport.
    SetJsonInt(request, "protocol", ToInt(id));
    SetJsonString(request, "OTP", m_strOTP);
    SetJsonInt(request, "UID", g_pNMyInfo->m_nUID);
    SetJsonInt(request, "GAME_OS", kWebPlatformCode);
    SetJsonFloat(request, "GAME_VER", GetGameVer());
    const std::string text = NHelper::AnsiToUtf8(NJson::StyledWriter().write(request));

    // Raised before the request is handed over; waitFlag carries the same choice along, so that a
    // resend can raise it again.
    if (wait) g_pNIndicator->StartIndicator();
    engine::HttpClient::instance().send({
        .method = engine::HttpRequest::Method::Post,
        .url = "http://" + m_strWebHost + "/WarMain.aspx",
        // The server takes the Base64 text as it is, without URL escapes.
        .body = "param=" + GetBase64Encoding(Encrypt(text)),
        .tag = "POST",
        .waitFlag = wait,
        .onResponse = [this, id](const engine::HttpResponse& response) { onHttpRequestCompleted(id, response); },
    });
}

void NHttpConnector::SendAgain() {
    if (m_vecFailedRequest.empty()) return;
    // Taken off the list before sending, so one call resends one request. The body is not rebuilt:
    // it still holds the token and user id of the first attempt.
    engine::HttpRequest request = std::move(m_vecFailedRequest.front());
    m_vecFailedRequest.erase(m_vecFailedRequest.begin());

    if (request.waitFlag) g_pNIndicator->StartIndicator();
    engine::HttpClient::instance().send(std::move(request));
    UpdateChainIndicator();
}

void NHttpConnector::AddReservPacket(int id) {
    m_queReservPacket.push_back(id);
}
