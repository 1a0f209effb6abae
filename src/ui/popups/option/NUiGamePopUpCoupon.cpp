/*
 * Takes a coupon code from the platform keyboard and sends it to the server. An edit box without
 * any visible part brings up the keyboard, and its delegate calls copy what is typed into the text
 * widget. That widget holds the code: `OnDoneUp` reads it from there and not from the edit box.
 */
#include "ui/popups/option/NUiGamePopUpCoupon.h"

#include "core/DesignSize.h"
#include "net/web/NHttpConnector.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kCaption9 = 9,
    kCaption10 = 10,
    kDoneButton = 11,
    kCaption13 = 13,
    kField = 14,
    kCode = 16,
    kClose = 17,
    kCaption19 = 19
};
enum Text { kOk = 13, kCancel = 14, kNoticeTitle = 308, kCouponHint = 694, kCouponTitle = 695, kTypeCode = 1160 };

constexpr engine::Size kEditBoxSize{10, 10};

}  // namespace

void NUiGamePopUpCoupon::CustomizeByType() {
    BindTap(kDoneButton, &NUiGamePopUpCoupon::OnDoneUp);
    BindTap(kField, &NUiGamePopUpCoupon::OnCouponUp);
    BindTap(kClose, &NUiGamePopUpCoupon::OnCloseUp);
    m_UiText = FindText(kCode);
    // `OnDoneUp` submits whatever this widget holds, so any text from the layout must be cleared
    // first.
    SetText(m_UiText, "");

    // It draws nothing: it only brings up the keyboard.
    m_UiEditBox = engine::Make<engine::EditBox>(static_cast<engine::EditBoxDelegate*>(this));
    m_UiEditBox->setContentSize(kEditBoxSize);
    m_UiEditBox->setPosition(kDesignSize.center());
    m_UiEditBox->setKeyboardRequest({.singleLine = true, .sensitive = true});

    SetCaptions({{kCaption13, kOk}, {kCaption10, kCouponTitle}, {kCaption9, kCouponHint}, {kCaption19, kCancel}});
}

void NUiGamePopUpCoupon::OnCouponUp() {
    // Each tap on the field starts the entry over with an empty box instead of continuing the
    // earlier code.
    m_UiEditBox->setText("");
    m_UiEditBox->showKeyboard();
}

void NUiGamePopUpCoupon::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    SetText(m_UiText, text);
}

void NUiGamePopUpCoupon::editBoxReturn(engine::EditBox* box) {
    // The text is copied once more when entry ends, so the widget holds the final text even if the
    // last change was not reported.
    SetText(m_UiText, box->getText());
}

void NUiGamePopUpCoupon::OnDoneUp() {
    // A missing widget counts as an empty code and leads to the same message.
    const std::string code = m_UiText ? m_UiText->GetText() : std::string();
    if (code.empty()) {
        // The message opens on top and this popup stays, so the player can go on to type a code.
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, kNoticeTitle, kTypeCode);
        return;
    }
    // The reply closes the popup after a success.
    g_Http->SendCouponReq(code);
}

void NUiGamePopUpCoupon::OnCloseUp() {
    Close();
}
