/*
 * Shows the player's mail in two tabs and sends the requests to receive it, reload it or go back
 * to the lobby. Init builds the widgets once and leaves the screen hidden; a later show resets it
 * to the presents tab. The open tab is held twice, as the sub-type and as the tab bar's selection.
 * The title's count follows the selection, while the receive-all button, both its look and its
 * request, follows the sub-type. So the sub-type has to be set before SetSelectMenu redraws, or
 * the button would reflect the tab just left.
 */
#include "ui/screens/mail/NUiGameMail.h"

#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollMail.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// Tags of the widgets in gui_mail.ngui; a number changed here must change in the layout too,
// because widgets are found by tag alone.
enum Tag {
    kBackButton = 2,
    kRefreshButton = 3,
    kPresentsTab = 7,
    kPresentsDot = 10,
    kPresentsAlert = 11,
    kStaminaTab = 12,
    kStaminaDot = 15,
    kStaminaAlert = 16,
    kMailView = 18,
    kCountTitle = 47,
    kReceiveAllInfo = 48,
    kReceiveAllButton = 49,
    kReceiveAllOn = 50,
    kReceiveAllOff = 51,
    kReceiveAllCaption = 52,
};

enum Text { kStaminaGifts = 700, kPresents = 701, kMailCount = 702, kReceiveAllHint = 704, kReceiveAll = 707 };

constexpr engine::Color3 kEnabledCaption{255, 255, 255};
constexpr engine::Color3 kDisabledCaption{120, 120, 120};

}  // namespace

// Maps a tab index to the mail kind it lists. Any other value gives nullopt, which the callers use
// as their test for "no tab", so a new tab needs its case here before it can be selected.
std::optional<MailKind> NUiGameMail::KindOfTab(int tab) {
    switch (tab) {
        case kPresentsMenu: return MailKind::Present;
        case kStaminaMenu: return MailKind::Stamina;
        default: return std::nullopt;
    }
}

NUiGameMail::NUiGameMail() = default;
NUiGameMail::~NUiGameMail() = default;

bool NUiGameMail::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_mail.ngui")) return false;
    m_eOpenType = eUI_OPEN_TYPE::Right;
    // The order of the Add calls gives the tab indices, so it has to match the Menu enum: presents
    // first, stamina second.
    m_Tabs.Add(*this, kPresentsTab, kPresents);
    m_Tabs.Add(*this, kStaminaTab, kStaminaGifts);
    m_Tabs.BindTaps(*this, &NUiGameMail::OnMenuUp);
    m_UiPaneNewPresents = Find(kPresentsDot);
    m_UiPaneNewStamina = Find(kStaminaDot);

    m_UiTextAllReceiveTitle = FindText(kCountTitle);
    m_UiTextAllReceiveInfo = FindText(kReceiveAllInfo);
    m_UiTextAllReceive = FindText(kReceiveAllCaption);
    m_UiBtnAllReceive = BindTap(kReceiveAllButton, &NUiGameMail::onAllGetBtn);
    m_UiPaneAllReceiveOn = Find(kReceiveAllOn);
    m_UiPaneAllReceiveOff = Find(kReceiveAllOff);
    SetTextTable(m_UiTextAllReceiveInfo, kReceiveAllHint);
    SetTextTable(m_UiTextAllReceive, kReceiveAll);
    // Until a tab is chosen the title counts the stamina gifts.
    SetTextTable(m_UiTextAllReceiveTitle, kMailCount, g_pNMyInfo->GetMailCountForType(MailKind::Stamina));

    m_UiScrollMail = CreateList<NUiScrollMail>(*this, kMailView);
    m_UiScrollMail->UpdateList();
    SetText(FindText(kPresentsAlert), "!");
    SetText(FindText(kStaminaAlert), "!");
    BindTap(kBackButton, &NUiGameMail::OnBackBtn);
    BindTap(kRefreshButton, &NUiGameMail::OnRefreshUp);
    // Both dots are set here. The receive-all button is set too only if the sub-type already names
    // a tab.
    UpdateMailSubNew();
    NUiGame::SetUiVisible(false, parent);
    return true;
}

void NUiGameMail::SetUiVisible(bool show, engine::Node* parent) {
    NUiGame::SetUiVisible(show, parent);
    if (!show) return;
    // Goes to the base class to clear the sub-type. Without this, reopening on the presents tab
    // would meet the equality test in SetSubUiType and the base would not be told.
    NUiGame::SetSubUiType(kNoSubUiType);
    SetSubUiType(kPresentsMenu);
    SetSelectMenu(kPresentsMenu);
    // SetSelectMenu stops early when the tab bar's Select returns false, so the list is refreshed
    // here in either case.
    if (m_UiScrollMail) m_UiScrollMail->UpdateList();
}

void NUiGameMail::SetSubUiType(int type) {
    if (type != GetSubUiType()) NUiGame::SetSubUiType(type);
}

NUiScrollMail* NUiGameMail::getUiScrollMail() const {
    return m_UiScrollMail;
}

void NUiGameMail::OnMenuUp(int tab) {
    // The sub-type goes first because SetSelectMenu ends in UpdateMailSubNew, which reads it.
    SetSubUiType(tab);
    SetSelectMenu(tab);
}

void NUiGameMail::SetSelectMenu(int menu) {
    // The kind is tested first, so an index without a tab does not reach the tab bar.
    if (!KindOfTab(menu) || !m_Tabs.Select(menu)) return;
    UpdateAllInfo();
    UpdateMailSubNew();
}

void NUiGameMail::UpdateAllInfo() {
    // With no tab selected the title keeps its earlier text, but the list is still refreshed.
    if (const std::optional<MailKind> kind = KindOfTab(m_Tabs.GetSelected())) {
        SetTextTable(m_UiTextAllReceiveTitle, kMailCount, g_pNMyInfo->GetMailCountForType(*kind));
    }
    if (m_UiScrollMail) m_UiScrollMail->UpdateList();
}

void NUiGameMail::UpdateMailSubNew() {
    const NMyInfo& me = *g_pNMyInfo;
    Show(m_UiPaneNewPresents, me.GetMailReward(MailKind::Present));
    Show(m_UiPaneNewStamina, me.GetMailReward(MailKind::Stamina));

    // The dots cover both tabs, but the single receive-all button speaks for the open one. Without
    // a tab it is left as it was; otherwise caption colour, on/off pane and touch change together,
    // so a grey button cannot be tapped.
    const std::optional<MailKind> kind = KindOfTab(GetSubUiType());
    if (!kind) return;
    const bool hasMail = me.GetMailReward(*kind);
    SetFontColor(m_UiTextAllReceive, hasMail ? kEnabledCaption : kDisabledCaption);
    ShowEither(hasMail, m_UiPaneAllReceiveOn, m_UiPaneAllReceiveOff);
    SetTouchEnabled(m_UiBtnAllReceive, hasMail);
}

// The sub-type picks the request, and any other sub-type sends nothing. The widgets are not
// touched here; UpdateAllInfo and UpdateMailSubNew redraw them.
void NUiGameMail::onAllGetBtn() {
    constexpr int kEveryMail = -1;
    switch (GetSubUiType()) {
        case kPresentsMenu: g_Http->SendRecvMailPresentReq(kEveryMail); break;
        case kStaminaMenu: g_Http->SendRecvMailGiftStaminaReq(kEveryMail); break;
    }
}

void NUiGameMail::OnRefreshUp() {
    g_Http->SendMailList();
}

void NUiGameMail::OnBackBtn() {
    screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::Hub);
}
