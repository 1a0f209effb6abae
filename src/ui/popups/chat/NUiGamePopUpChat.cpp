/*
 * Runs a chat window with a message list, three channel tabs and two edit boxes, one for the
 * message and one for a channel number. The popup is the delegate of both boxes, and the callbacks
 * tell them apart by pointer. Typed text is copied into the label m_UiTextChat, and sending reads
 * that label, not the box. The selected tab and channel live in g_pNChatInfo, and the Update
 * methods repaint from there, so they have to run after a change.
 */
#include "ui/popups/chat/NUiGamePopUpChat.h"

#include <cctype>
#include <charconv>

#include "battle/stage/NStage.h"
#include "engine/render/ColorLayer.h"
#include "net/realtime/NChatTCP.h"
#include "state/NChatInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollChat.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kTitle = 11,
    kChatView = 12,
    kNormalButton = 32,
    kNormalCaption = 34,
    kGuildButton = 35,
    kGuildCaption = 37,
    kRaidButton = 38,
    kRaidCaption = 40,
    kTypeArea = 42,
    kTypedLine = 43,
    kSendButton = 44,
    kSendCaption = 46,
    kCloseButton = 47,
};
enum Text {
    kRaidWord = 23,
    kGuildWord = 26,
    kNoticeTitle = 308,
    kInChannel = 365,
    kChannelWord = 367,
    kSend = 369,
    kChannelNumber = 379,
    kRaidOnlyInRaid = 1923,
};

constexpr int kChatPoolCount = 18;
constexpr engine::Size kEditSize{568, 30};
constexpr engine::Vec2 kEditPlace{568, 320};
constexpr const char* kChatPlaceholder = "Input Msg";

constexpr engine::Color3 kSelectedTab{255, 255, 255};
constexpr engine::Color3 kOtherTab{166, 166, 166};

// Like atoi: blanks, a sign and the digits at the start, and 0 for none.
int ReadChannel(const std::string& text) {
    int channel = 0;
    const char* start = text.data();
    const char* const end = text.data() + text.size();
    while (start != end && std::isspace(static_cast<unsigned char>(*start))) ++start;
    // std::from_chars accepts a minus but no plus, so the plus is skipped by hand. It must be
    // followed by a digit: "+12" gives 12, while "+-5" stays at the plus and gives 0 instead of
    // -5. The length test comes first because start[1] is read.
    if (end - start > 1 && *start == '+' && std::isdigit(static_cast<unsigned char>(start[1]))) ++start;
    // On failure std::from_chars leaves channel untouched, so text without digits and a number too
    // large for an int both give 0. Parsing stops at the first other character: "12ab" gives 12.
    std::from_chars(start, end, channel);
    return channel;
}

}  // namespace

// The boxes hold a plain pointer to this popup as their delegate. It is cleared here so that a box
// still referenced elsewhere cannot call into a destroyed object. Both are null if CustomizeByType
// never ran.
NUiGamePopUpChat::~NUiGamePopUpChat() {
    if (m_EditChat) m_EditChat->setDelegate(nullptr);
    if (m_EditChannel) m_EditChannel->setDelegate(nullptr);
}

void NUiGamePopUpChat::CustomizeByType() {
    SetCaptions({{kNormalCaption, kChannelWord},
                 {kGuildCaption, kGuildWord},
                 {kSendCaption, kSend},
                 {kRaidCaption, kRaidWord}});
    m_UiTextTitle = FindText(kTitle);
    m_UiTextChat = FindText(kTypedLine);
    BindTap(kTypeArea, &NUiGamePopUpChat::OnChatUp);
    BindTap(kSendButton, &NUiGamePopUpChat::OnSendUp);
    m_UiBtnChannelNormal = BindTap(kNormalButton, &NUiGamePopUpChat::OnNormalChannelUp);
    m_UiBtnChannelGuild = BindTap(kGuildButton, &NUiGamePopUpChat::OnGuildChannelUp);
    m_UiBtnChannelRaid = BindTap(kRaidButton, &NUiGamePopUpChat::OnRaidChannelUp);
    BindTap(kCloseButton, &NUiGamePopUpChat::OnCloseUp);

    // Lies under the keyboard, where the platform shows what is typed.
    m_LayerBack = engine::Make<engine::ColorLayer>(engine::Color4{255, 255, 255, 255}, kEditSize);
    m_LayerBack->setAnchorPoint({0.5f, 0.5f});
    m_LayerBack->setIgnoreAnchorForPosition(false);
    m_LayerBack->setPosition(kEditPlace);
    m_LayerBack->setVisible(false);
    addChild(m_LayerBack);

    m_EditChat = CreateEditBox(kChatPlaceholder);
    m_EditChannel = CreateEditBox(GameText(kChannelNumber));

    m_ScrollChat = CreateList<NUiScrollChat>(*this, {kChatView, kChatPoolCount});
    // The list has to be created first, since UpdateChat does nothing without it. The title is not
    // filled here but in SetUiVisible, each time the window is shown.
    UpdateChat();
    UpdateChannelBtn();
}

engine::Retained<engine::EditBox> NUiGamePopUpChat::CreateEditBox(const std::string& placeholder) {
    // EditBoxDelegate is a private base, so the conversion has to be made here, inside the class.
    // engine::Make would have no access to it.
    auto box = engine::Make<engine::EditBox>(static_cast<engine::EditBoxDelegate*>(this));
    box->setContentSize(kEditSize);
    box->setPosition(kEditPlace);
    box->setPlaceholder(placeholder);
    box->setKeyboardRequest({.singleLine = true, .sensitive = true});
    addChild(box);
    return box;
}

void NUiGamePopUpChat::UpdateChannel() {
    SetTextTable(m_UiTextTitle, kInChannel, g_pNChatInfo->GetSelectChannel());
}

void NUiGamePopUpChat::RefreshChat() {
    if (m_ScrollChat) m_ScrollChat->ReUpdateList();
}

void NUiGamePopUpChat::UpdateChat() {
    if (m_ScrollChat) m_ScrollChat->UpdateList();
}

void NUiGamePopUpChat::UpdateChannelBtn() {
    const ChatType selected = g_pNChatInfo->GetSelectType();
    // Sets the resting colour together with the current one, so that both agree on whether the tab
    // is selected.
    const auto style = [selected](NUiButton* button, ChatType type) {
        const engine::Color3 color = type == selected ? kSelectedTab : kOtherTab;
        SetRestingColor(button, color);
        SetColor(button, color);
    };
    style(m_UiBtnChannelNormal, ChatType::Normal);
    style(m_UiBtnChannelGuild, ChatType::Guild);
    style(m_UiBtnChannelRaid, ChatType::Raid);
}

// Title and list are refreshed before the window appears, so it opens with the current channel and
// messages. Hiding also dismisses both keyboards, which belong to the boxes and not to the
// window's own visibility. Close through this method to keep that.
void NUiGamePopUpChat::SetUiVisible(bool show, engine::Node* parent) {
    if (show) {
        UpdateChannel();
        UpdateChat();
    } else {
        if (m_EditChat) m_EditChat->hideKeyboard();
        if (m_EditChannel) m_EditChannel->hideKeyboard();
    }
    NUiGamePopUpBase::SetUiVisible(show, parent);
}

void NUiGamePopUpChat::OnChatUp() {
    m_EditChat->setText("");
    m_EditChat->showKeyboard();
}

void NUiGamePopUpChat::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (box == m_EditChat) SetText(m_UiTextChat, text);
}

// Return only finishes the typing: a chat line goes to the label and waits for the send button. A
// channel number is sent at once, and the title is left to UpdateChannel.
void NUiGamePopUpChat::editBoxReturn(engine::EditBox* box) {
    if (box == m_EditChat) {
        SetText(m_UiTextChat, box->getText());
    } else if (box == m_EditChannel) {
        g_ChatTcp->SendChangeChannel(ReadChannel(box->getText()));
    }
}

void NUiGamePopUpChat::OnSendUp() {
    if (!m_UiTextChat || m_UiTextChat->GetText().empty()) return;
    g_pNChatInfo->SendChatMsg(m_UiTextChat->GetText());
    // Emptying the label keeps a second tap from sending the same line again, because the test
    // above then returns early.
    SetText(m_UiTextChat, "");
}

// The tab has two uses. From guild chat it switches back to normal chat. Otherwise it leaves the
// selection as it is and asks for a channel number, which editBoxReturn sends on.
void NUiGamePopUpChat::OnNormalChannelUp() {
    if (g_pNChatInfo->GetSelectType() == ChatType::Guild) {
        g_pNChatInfo->SetSelectType(ChatType::Normal);
    } else {
        m_EditChannel->setText("");
        m_EditChannel->showKeyboard();
    }
    UpdateChannelBtn();
}

void NUiGamePopUpChat::OnGuildChannelUp() {
    g_pNChatInfo->SetSelectType(ChatType::Guild);
    UpdateChannelBtn();
}

void NUiGamePopUpChat::OnRaidChannelUp() {
    // The stage's game mode is consulted only during a battle. A refusal returns before
    // SetSelectType, so the earlier tab stays selected and coloured.
    if (!screens::InBattle() || g_pNStage->GetGameMode() != eGAME_MODE::Raid) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, kNoticeTitle, kRaidOnlyInRaid);
        return;
    }
    g_pNChatInfo->SetSelectType(ChatType::Raid);
    UpdateChannelBtn();
}

void NUiGamePopUpChat::OnCloseUp() {
    SetUiVisible(false);
}
