/*
 * Tracks one web page from request to closing and uses each closing to move the notice queues on.
 * ShowWebView starts the indicator, and SetOpenedUrl or MarkClosed stops it. MarkClosed also
 * raises a flag that the next Update takes to show the following notice, chosen by the current
 * scene.
 */
#include "platform/NWebViewBase.h"

#include <utility>

#include "battle/stage/NStage.h"
#include "core/DesignSize.h"
#include "core/NIndicator.h"
#include "core/enums/ePOPUP_TYPE.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

void NWebViewBase::ShowWebView(const std::string&, float, float, float, float, bool) {
    // Only one report of a URL is awaited, however many pages are asked for before it.
    if (!std::exchange(m_bOpening, true)) g_pNIndicator->StartIndicator();
}

void NWebViewBase::SetOpenedUrl(const std::string& url) {
    m_strOpenedUrl = url;
    // The indicator stops only if a page was awaited, so a repeated report does not stop it twice.
    if (std::exchange(m_bOpening, false)) g_pNIndicator->StopIndicator();
}

bool NWebViewBase::MarkClosed() {
    // A page closed before it reported its URL lets the indicator go as well, or input would stay locked for good.
    if (m_strOpenedUrl.empty() && !m_bOpening) return false;
    SetOpenedUrl("");
    m_bJustClosed = true;
    return true;
}

void NWebViewBase::AddTitleNotice(std::string url) {
    m_TitleNotices.push_back(std::move(url));
}

void NWebViewBase::AddLobbyNotice(std::string url) {
    m_LobbyNotices.push_back(std::move(url));
}

void NWebViewBase::AddPopupNotice(std::string title, std::string message) {
    m_PopupNotices.push_back({std::move(title), std::move(message)});
}

void NWebViewBase::StartTitleNotice() {
    // With two pages and a popup queued, the first two calls show the pages and the third the
    // popup.
    if (!ShowNextPage(m_TitleNotices)) StartPopupNotice();
}

void NWebViewBase::StartLobbyNotice() {
    ShowNextPage(m_LobbyNotices);
}

void NWebViewBase::StartPopupNotice() {
    if (m_PopupNotices.empty()) return;
    // The notice is moved out first because pop_front destroys the element.
    const stPopupNotice notice = std::move(m_PopupNotices.front());
    m_PopupNotices.pop_front();
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, notice.strTitle, notice.strMessage);
}

bool NWebViewBase::ShowNextPage(std::deque<std::string>& urls) {
    if (urls.empty()) return false;
    const std::string url = std::move(urls.front());
    urls.pop_front();
    ShowWebView(url, 0, 0, kDesignSize.width, kDesignSize.height, true);
    return true;
}

void NWebViewBase::Update(float) {
    // Reading the flag also lowers it, so one closing advances the queue once.
    if (!std::exchange(m_bJustClosed, false)) return;
    if (g_pNStage->GetSceneType() == eSCENE_TYPE::Title) {
        StartTitleNotice();
    } else {
        StartLobbyNotice();
    }
}

void NWebViewBase::Clear() {
    m_TitleNotices.clear();
    m_LobbyNotices.clear();
    m_PopupNotices.clear();
    // Otherwise a page closed just before would still make Update look for a next notice.
    m_bJustClosed = false;
}
