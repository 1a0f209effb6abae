/*
 * Shows incoming chat over the battle and fades it out once it has been quiet for a while.
 * SetLobbyChatMsg feeds the raid's list or the ticker, and ShowChat makes that pane opaque and
 * restarts the timer. UpdateChat counts the timer down and starts the fade, whose end hides the
 * pane.
 */
#include "battle/stage/ModeTraits.h"
#include "battle/ui/NUiGameBattle.h"
#include "engine/actions/Actions.h"
#include "net/realtime/NChatTCP.h"
#include "net/web/NHttpConnector.h"
#include "state/NChatInfo.h"
#include "ui/lists/NUiScrollChatRaid.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kChatButton = 168, kTicker = 169, kRaidChatArea = 235, kRaidChatView = 238 };

constexpr int kFadeAction = 100;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void NUiGameBattle::BindChat() {
    BindTap(kChatButton, &NUiGameBattle::OnChatUp);
    m_ChatTicker.Bind(*this, kTicker);
    Hide(m_ChatTicker.m_UiPane);

    Show({Find(kRaidChatArea), Find(kRaidChatView)}, ModeIs(eGAME_MODE::Raid));
    if (!ModeIs(eGAME_MODE::Raid)) return;
    m_ScrollChatRaid = CreateList<NUiScrollChatRaid>(*this, kRaidChatView);
    m_ScrollChatRaid->UpdateList();
}

NUiPane* NUiGameBattle::GetChatPane() const {
    return m_ScrollChatRaid ? m_ScrollChatRaid->getUiScroll() : m_ChatTicker.m_UiPane.get();
}

void NUiGameBattle::SetLobbyChatMsg(const std::string& label, const std::string& name, const std::string& message,
                                    eLANGUAGE_TYPE language, ChatType type, bool fromTop) {
    if (m_ScrollChatRaid) {
        // This returns before ShowChat, so a message that a raid does not show leaves the timer
        // alone.
        if (!NChatInfo::IsRaidModeAbleMsg(type)) return;
        ShowChat();
        fromTop ? m_ScrollChatRaid->UpdateList() : m_ScrollChatRaid->ReUpdateList();
    } else if (message.empty()) {
        Hide(m_ChatTicker.m_UiPane);
    } else if (m_ChatTicker.IsWhole()) {
        ShowChat();
        m_ChatTicker.SetLine(label, name, message, language, type);
    }
}

void NUiGameBattle::ShowChat() {
    m_fChatShowTime = kChatShowSeconds;
    NUiPane* pane = GetChatPane();
    if (!pane) return;
    // A message can arrive in the middle of the fade. If the fade ran on, OnLobbyChatOffEnd would
    // hide the pane that has just been shown.
    pane->stopActionByTag(kFadeAction);
    pane->setOpacity(engine::kOpaque);
    pane->setVisible(true);
}

void NUiGameBattle::UpdateChat(float dt) {
    using namespace engine::act;
    // RunOut stands first so that the time runs even while the pane is hidden. It is true for a
    // single frame, so each countdown starts one fade at most.
    if (!RunOut(m_fChatShowTime, dt) || !IsVisible(GetChatPane())) return;
    GetChatPane()->runAction(Sequence(FadeOut(kFadeSeconds), Call(this, &NUiGameBattle::OnLobbyChatOffEnd)),
                             kFadeAction);
}

void NUiGameBattle::OnLobbyChatOffEnd(engine::Node* pane) {
    pane->setVisible(false);
    pane->setOpacity(engine::kOpaque);
}

void NUiGameBattle::OnChatUp() {
    if (!g_ChatTcp->IsConnected()) g_Http->SendGetChatServerInfoReq();
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Chat);
}
