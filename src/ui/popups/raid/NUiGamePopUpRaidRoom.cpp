/*
 * Runs one popup in three variants, chosen by SetType, which shows the matching panel and binds
 * its fields. A tap on a field empties its edit box and opens the keyboard; each change is copied
 * to the text widget and to the string kept for that field. The return key sends the text through
 * TakeText, and OnDoneUp checks the kept strings once more before it uses them. A new room or a
 * password goes by way of g_pNRaidInfo to the preparation popup, while a room number is sent to
 * the lobby server directly.
 */
#include "ui/popups/raid/NUiGamePopUpRaidRoom.h"

#include <charconv>

#include "core/DesignSize.h"
#include "core/NHelper.h"
#include "data/GameText.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "state/NRaidInfo.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

enum Tag {
    kTitle = 9,
    kCloseButton = 10,
    kCancelCaption = 12,
    kDoneButton = 13,
    kDoneCaption = 15,
    kMakePanel = 16,
    kTitleCaption = 17,
    kTitleButton = 18,
    kTitleText = 20,
    kPasswordCaption = 21,
    kPasswordButton = 22,
    kPasswordText = 24,
    kOpenButton = 25,
    kOpenMark = 26,
    kOpenCaption = 27,
    kEnterPanel = 28,
    kEnterCaption = 29,
    kEnterButton = 30,
    kEnterText = 32,
};

enum Text {
    kOk = 13,
    kCancel = 14,
    kTextNotAllowed = 1137,
    kFindRoomTitle = 1874,
    kMakeRoomTitle = 1875,
    kRoomName = 1876,
    kDefaultTitle = 1877,
    kNoPassword = 1879,
    kPassword = 1880,
    kMakeIt = 1881,
    kRoomNumber = 1882,
    kRoomPassword = 1884,
    kEnter = 1885,
};

using ReadyType = NUiGamePopUpReady::eREADY_TYPE;

constexpr engine::Size kEditBoxSize{10, 10};
constexpr engine::Vec2 kEditBoxPlace{568, 320};

void OpenPreparation(ReadyType type) {
    if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) ready->SetReadyType(type);
}

}  // namespace

bool NUiGamePopUpRaidRoom::IsValidTitle(const std::string& text) {
    // An empty title passes because OnDoneUp puts the default name in its place.
    return text.empty() || (NHelper::GetIsNormalWord(text) && !NHelper::GetIsProhibitWordName(text) &&
                            NHelper::GetUtf8Count(text) <= kMaxTitleLength);
}

bool NUiGamePopUpRaidRoom::IsValidNumber(const std::string& text, int maxLength) {
    // Empty passes here too: it means no password for a new room, and number 0 for a search.
    return text.empty() || (NHelper::GetIsOnlyNumWord(text) && NHelper::GetUtf8Count(text) <= maxLength);
}

bool NUiGamePopUpRaidRoom::Init(ePOPUP_TYPE type, engine::Node* parent) {
    return NUiGamePopUpBase::Init(type, parent);
}

void NUiGamePopUpRaidRoom::CustomizeByType() {
    BindTap(kDoneButton, &NUiGamePopUpRaidRoom::OnDoneUp);
    BindTap(kCloseButton, &NUiGamePopUpRaidRoom::OnCloseUp);
    m_UiPanePwCheck = Find(kOpenMark);
}

void NUiGamePopUpRaidRoom::SetType(int variant) {
    // The type starts at -1, so the first call with a real variant gets through.
    if (variant == m_nType) return;
    m_nType = variant;
    Show(Find(kMakePanel), variant == kMakeRoom);
    Show(Find(kEnterPanel), variant != kMakeRoom);
    if (variant == kMakeRoom) {
        PrepareMakeRoom();
    } else if (variant == kFindRoom || variant == kEnterPassword) {
        PrepareEnter();
    }
}

engine::Retained<engine::EditBox> NUiGamePopUpRaidRoom::CreateEditBox(int maxLength) {
    const auto box = engine::Make<engine::EditBox>(static_cast<engine::EditBoxDelegate*>(this));
    box->setContentSize(kEditBoxSize);
    box->setPosition(kEditBoxPlace);
    // With 0 the box gets no limit of its own, and the length is checked only in TakeText and
    // OnDoneUp.
    if (maxLength > 0) box->setMaxLength(maxLength);
    box->setKeyboardRequest({.singleLine = true, .sensitive = true});
    addChild(box);
    return box;
}

void NUiGamePopUpRaidRoom::PrepareMakeRoom() {
    BindTap(kTitleButton, &NUiGamePopUpRaidRoom::OnMakeTitleUp);
    BindTap(kPasswordButton, &NUiGamePopUpRaidRoom::OnMakePwUp);
    BindTap(kOpenButton, &NUiGamePopUpRaidRoom::OnMakeCheckPw);
    SetCaptions({{kTitle, kMakeRoomTitle},
                 {kTitleCaption, kRoomName},
                 {kPasswordCaption, kNoPassword},
                 {kOpenCaption, kPassword},
                 {kDoneCaption, kMakeIt},
                 {kCancelCaption, kCancel}});
    m_UiTextMakeTitle = FindText(kTitleText);
    m_UiTextMakePw = FindText(kPasswordText);
    SetTextTable(m_UiTextMakeTitle, kDefaultTitle);
    SetTextTable(m_UiTextMakePw, kNoPassword);
    // Each box is made once and kept, so that preparing this variant again does not add a second
    // pair of children.
    if (!m_UiEditMakeTitle) m_UiEditMakeTitle = CreateEditBox(kMaxTitleLength);
    if (!m_UiEditMakePw) m_UiEditMakePw = CreateEditBox(kMaxPasswordLength);
}

void NUiGamePopUpRaidRoom::PrepareEnter() {
    BindTap(kEnterButton, &NUiGamePopUpRaidRoom::OnEnterTextUp);
    const bool find = m_nType == kFindRoom;
    SetCaptions({{kDoneCaption, kEnter},
                 {kCancelCaption, kCancel},
                 {kEnterCaption, find ? kRoomNumber : kRoomPassword},
                 {kTitle, find ? kFindRoomTitle : kOk}});
    m_UiTextEnter = FindText(kEnterText);
    SetText(m_UiTextEnter, "");
    // One box serves both the room number and the password of a locked room. Their limits differ,
    // 30 against 4, and the variant can change while the box stays, so no limit is fixed here.
    if (!m_UiEditEnter) m_UiEditEnter = CreateEditBox(0);
}

NUiText* NUiGamePopUpRaidRoom::TextOf(const engine::EditBox* box) const {
    // Boxes are told apart by identity; one that is neither of the new room's two counts as the
    // enter box.
    if (box == m_UiEditMakeTitle.get()) return m_UiTextMakeTitle;
    if (box == m_UiEditMakePw.get()) return m_UiTextMakePw;
    return m_UiTextEnter;
}

void NUiGamePopUpRaidRoom::OnMakeTitleUp() {
    m_UiEditMakeTitle->setText("");
    m_UiEditMakeTitle->showKeyboard();
}

void NUiGamePopUpRaidRoom::OnMakePwUp() {
    m_UiEditMakePw->setText("");
    m_UiEditMakePw->showKeyboard();
}

void NUiGamePopUpRaidRoom::OnEnterTextUp() {
    if (!m_UiEditEnter) return;
    m_UiEditEnter->setText("");
    m_UiEditEnter->showKeyboard();
}

void NUiGamePopUpRaidRoom::OnMakeCheckPw() {
    if (!m_UiPanePwCheck) return;
    // The mark stands for an open room, so it shows exactly while the password is off. With 1234
    // typed, a tap turns the password off, shows the mark and drops the 1234.
    m_bPassword = !m_bPassword;
    Show(m_UiPanePwCheck, !m_bPassword);
    if (!m_bPassword) {
        m_strPassword.clear();
        // An empty password field reads as it did when the popup opened.
        SetTextTable(m_UiTextMakePw, kNoPassword);
    }
}

void NUiGamePopUpRaidRoom::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    SetText(TextOf(box), text);
    if (box == m_UiEditMakeTitle.get()) m_strTitle = text;
    if (box == m_UiEditEnter.get()) m_strEnter = text;
    if (box == m_UiEditMakePw.get()) {
        m_strPassword = text;
        // Typing a first digit is enough to turn the password on. An empty text changes neither
        // the flag nor the mark, which is why TakeText resets both itself after a refusal.
        if (!text.empty()) {
            Show(m_UiPanePwCheck, false);
            m_bPassword = true;
        }
    }
}

bool NUiGamePopUpRaidRoom::TakeText(engine::EditBox* box, const std::string& text) {
    // The rule of the enter box comes first, and the two boxes of a new room replace it below. So
    // 12345 passes as a room number but is refused as a password.
    bool valid = IsValidNumber(text, m_nType == kFindRoom ? kMaxRoomNumberLength : kMaxPasswordLength);
    if (box == m_UiEditMakeTitle.get()) valid = IsValidTitle(text);
    if (box == m_UiEditMakePw.get()) valid = IsValidNumber(text, kMaxPasswordLength);
    if (valid) {
        editBoxTextChanged(box, text);
        return true;
    }
    // Clearing takes the same path as typing, so the kept string goes along with the shown text
    // and OnDoneUp cannot pick up the refused one.
    editBoxTextChanged(box, "");
    if (box == m_UiEditMakePw.get()) {
        // A refused password leaves the room open, and its field reads as at the start.
        m_bPassword = false;
        Show(m_UiPanePwCheck, true);
        SetTextTable(m_UiTextMakePw, kNoPassword);
    }
    ShowMessage(kTextNotAllowed);
    return false;
}

void NUiGamePopUpRaidRoom::editBoxReturn(engine::EditBox* box) {
    TakeText(box, box->getText());
}

void NUiGamePopUpRaidRoom::OnDoneUp() {
    // The keyboard may have been left without its return key: the texts are checked again here.
    if (m_nType == kMakeRoom) {
        // TakeText is called on a text known to fail, for its clearing and its message. Returning
        // here keeps the popup open for another try.
        if (!IsValidTitle(m_strTitle)) return (void)TakeText(m_UiEditMakeTitle, m_strTitle);
        if (!IsValidNumber(m_strPassword, kMaxPasswordLength)) return (void)TakeText(m_UiEditMakePw, m_strPassword);
    } else if (m_UiEditEnter &&
               !IsValidNumber(m_strEnter, m_nType == kFindRoom ? kMaxRoomNumberLength : kMaxPasswordLength)) {
        return (void)TakeText(m_UiEditEnter, m_strEnter);
    }

    SetUiVisible(false);
    switch (m_nType) {
        case kMakeRoom:
            // A name typed and then cleared gets the default too, so that no room goes without one.
            g_pNRaidInfo->m_strRoomTitle = m_strTitle.empty() ? GameText(kDefaultTitle) : m_strTitle;
            // Written in both cases, so that a password left from an earlier room does not carry
            // over to an open one.
            g_pNRaidInfo->m_strRoomPassword = m_bPassword ? m_strPassword : std::string();
            return OpenPreparation(ReadyType::RaidCreateRoom);
        case kFindRoom: {
            // No number, or one too long for any room, finds none; the server says so.
            int number = 0;
            // The number stays 0 when the string is empty or the value does not fit an int, so a
            // run of 30 nines sends 0, while 0042 sends 42.
            std::from_chars(m_strEnter.data(), m_strEnter.data() + m_strEnter.size(), number);
            return g_RaidLobbyTcp->SendFindRoomReq(number);
        }
        case kEnterPassword:
            g_pNRaidInfo->m_strRoomPassword = m_strEnter;
            return OpenPreparation(ReadyType::RaidEnterRoom);
        // Without a variant, Done has only hidden the popup.
        default: return;
    }
}

void NUiGamePopUpRaidRoom::OnCloseUp() {
    Close();
}
