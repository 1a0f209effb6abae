/*
 * Collects a name, an emblem and the auto-join choice and sends them in one creation request.
 * Typing arrives through the edit box callbacks, which update both the label and m_strGuildName;
 * the latter is what gets checked and sent. The create button runs the name checks itself, so
 * pressing the check button first is not required.
 */
#include "ui/popups/guild/NUiGamePopUpCreateGuild.h"

#include "core/NHelper.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/screens/guild/GuildEditBox.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kTitle = 4,
    kIconsCaption = 10,
    kNameCaption = 21,
    kNameButton = 22,
    kNameText = 24,
    kCheckButton = 25,
    kCheckCaption = 27,
    kAutoJoinCaption = 29,
    kAutoJoinButton = 30,
    kAutoJoinMarker = 32,
    kCloseButton = 33,
    kCloseCaption = 35,
    kCreateButton = 36,
    kPriceIcon = 38,
    kPrice = 39,
    kHiddenCaption = 40,
    kCreateCaption = 41,
};

enum Text {
    kOk = 13,
    kCancel = 14,
    kFoundGuild = 1008,
    kChooseIcon = 1010,
    kGuildName = 1011,
    kTypeName = 1012,
    kAutoJoin = 1013,
    kFound = 1014,
    kBadNameLength = 1032,
    kForbiddenWords = 1137,
};

constexpr GuildIconGrid::stTags kIconTags{.pane = 11, .button = 12, .icon = 14, .selection = 15};
constexpr int kMinTypedLength = 2;
constexpr int kMaxNameLength = 10;
constexpr float kPriceShift = 40;

}  // namespace

void NUiGamePopUpCreateGuild::CustomizeByType() {
    SetCaptions({{kTitle, kFoundGuild},
                 {kIconsCaption, kChooseIcon},
                 {kNameCaption, kGuildName},
                 {kCheckCaption, kOk},
                 {kAutoJoinCaption, kAutoJoin},
                 {kCreateCaption, kFound},
                 {kCloseCaption, kCancel},
                 {kHiddenCaption, kFoundGuild}});
    Hide(Find(kHiddenCaption));
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
    BindTap(kNameButton, &NUiGamePopUpCreateGuild::OnSetGuildNameUp);
    BindTap(kCheckButton, &NUiGamePopUpCreateGuild::OnConfirmGuildName);
    BindTap(kAutoJoinButton, &NUiGamePopUpCreateGuild::OnAutoUp);
    BindTap(kCreateButton, &NUiGamePopUpCreateGuild::OnCreateGuildUp);
    // The marker follows the member's initial value, so the popup opens with auto-join on.
    Show(Find(kAutoJoinMarker), m_bAutoJoin);

    m_TextGuildName = FindText(kNameText);
    SetText(m_TextGuildName, "");
    m_UiEditBox = CreateGuildEditBox(this);

    NUiText* price = FindText(kPrice);
    SetText(price, NHelper::GetCommaString(kFoundingPrice));
    // The two widgets have different pointer types, so both are cast to the common base to make
    // one list. Either may be missing.
    for (engine::Node* node : {static_cast<engine::Node*>(price), static_cast<engine::Node*>(Find(kPriceIcon))}) {
        if (node) node->setPositionX(node->getPositionX() + kPriceShift);
    }
    m_Icons.Build(*this, kIconTags, [this](int icon) { OnSelectIconUp(icon); });
}

void NUiGamePopUpCreateGuild::CloseUI() {
    SetUiVisible(false);
}

void NUiGamePopUpCreateGuild::OnSelectIconUp(int icon) {
    m_Icons.Select(icon);
}

// ---- The name ----

void NUiGamePopUpCreateGuild::OnSetGuildNameUp() {
    if (!m_UiEditBox) return;
    // The box starts empty at each press, so a name is typed afresh, not edited.
    m_UiEditBox->setText("");
    m_UiEditBox->showKeyboard();
}

void NUiGamePopUpCreateGuild::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    m_strGuildName = text;
    if (text.empty()) {
        SetTextTable(m_TextGuildName, kTypeName);
    } else {
        SetText(m_TextGuildName, text);
    }
}

// The stored name is cleared before the checks, so a refused or empty entry leaves nothing to
// found a guild with. A count of 1 or 11 brings the message and puts the prompt in the label; 2 to
// 10 is stored.
void NUiGamePopUpCreateGuild::editBoxReturn(engine::EditBox* box) {
    const std::string& text = box->getText();
    m_strGuildName.clear();
    if (text.empty()) return SetText(m_TextGuildName, "");
    const int length = NHelper::GetUtf8Count(text);
    if (length > kMaxNameLength || length < kMinTypedLength) {
        ShowMessage(kBadNameLength);
        return SetTextTable(m_TextGuildName, kTypeName);
    }
    m_strGuildName = text;
    SetText(m_TextGuildName, text);
}

int NUiGamePopUpCreateGuild::CheckName(const std::string& name) const {
    const int length = NHelper::GetUtf8Count(name);
    // Length comes before the words, so an empty name gets the request to type one and not the
    // message about forbidden words.
    if (length < 1 || length > kMaxNameLength) return kTypeName;
    if (NHelper::GetIsProhibitWordName(name) || !NHelper::GetIsNormalWord(name)) return kForbiddenWords;
    return 0;
}

void NUiGamePopUpCreateGuild::OnConfirmGuildName() {
    // Only a refusal is reported; a usable name brings no message.
    if (const int refusal = CheckName(m_strGuildName)) ShowMessage(refusal);
}

// ---- Founding ----

void NUiGamePopUpCreateGuild::OnAutoUp() {
    m_bAutoJoin = !m_bAutoJoin;
    Show(Find(kAutoJoinMarker), m_bAutoJoin);
}

// The popup stays open until the creation reply closes it.
void NUiGamePopUpCreateGuild::OnCreateGuildUp() {
    // The length is tested before the money, so a player who has typed nothing is asked for a name
    // and the popup stays open, however little gold there is.
    const int length = NHelper::GetUtf8Count(m_strGuildName);
    if (length < 1 || length > kMaxNameLength) return ShowMessage(kTypeName);
    // Exactly the price is enough. With less, the popup closes, and the typed name is not checked
    // for forbidden words.
    if (g_pNMyInfo->m_nMoney < kFoundingPrice) {
        ShowNotEnoughGold(eLOBBY_UI_TYPE::Guild);
        return Close();
    }
    // The length has passed by now, so a refusal here can only be about the words.
    if (const int refusal = CheckName(m_strGuildName)) return ShowMessage(refusal);
    g_Http->SendCreateGuildReq(m_Icons.GetSelected(), m_bAutoJoin, m_strGuildName);
}
