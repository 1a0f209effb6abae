/*
 * Fills one chat line and lays it out from right to left. Bind looks up the five widgets by tag,
 * IsWhole tells whether all of them were found, and SetLine sets the texts, measures them and
 * sizes the bubble to fit.
 */
#include "ui/toolkit/ChatBubble.h"

#include "core/NHelper.h"
#include "ui/toolkit/WidgetScope.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum TagOffset { kBubble = 1, kLabel = 2, kName = 3, kMessage = 4 };

constexpr float kNameGap = 5;
constexpr float kPadding = 20;

float ShowAndMeasure(NUiText& widget, const std::string& text) {
    widget.SetText(text);
    return widget.GetTextBoundingBox().size.width;
}

}  // namespace

void ChatBubble::Bind(const WidgetScope& widgets, int paneTag) {
    m_UiPane = widgets.Find(paneTag);
    m_UiResizeChat = widgets.Find<NUiResizePane>(paneTag + kBubble);
    m_UiTextChatType = widgets.FindText(paneTag + kLabel);
    m_UiTextChatName = widgets.FindText(paneTag + kName);
    m_UiTextChatMsg = widgets.FindText(paneTag + kMessage);
}

bool ChatBubble::IsWhole() const {
    return m_UiPane && m_UiResizeChat && m_UiTextChatType && m_UiTextChatName && m_UiTextChatMsg;
}

void ChatBubble::SetLine(const std::string& label, const std::string& name, const std::string& message,
                         eLANGUAGE_TYPE language, ChatType type) const {
    if (!IsWhole()) return;
    // News is put into the reader's language; anything else is in the sender's.
    m_UiTextChatMsg->SetFontName(IsChatNews(type) ? NHelper::GetFontName() : NHelper::GetFontName(language));
    // Measured only after the font is set, since the width depends on it.
    const float messageWidth = ShowAndMeasure(*m_UiTextChatMsg, message);
    const float nameWidth = ShowAndMeasure(*m_UiTextChatName, name);
    const float labelWidth = ShowAndMeasure(*m_UiTextChatType, label);

    // Each text ends where the one to its right begins. With the message at x 400 and widths of
    // 120, 60 and 40, the name goes to 275, the label to 215, and the bubble is 245 wide.
    m_UiTextChatName->setPositionX(m_UiTextChatMsg->getPositionX() - messageWidth - kNameGap);
    m_UiTextChatType->setPositionX(m_UiTextChatName->getPositionX() - nameWidth);
    SetWidth(m_UiResizeChat, messageWidth + nameWidth + labelWidth + kPadding + kNameGap);
}
