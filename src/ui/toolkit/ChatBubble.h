// One line of chat on a bubble that grows to the left: its channel's label, the sender and the message.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "state/records/ChatRecords.h"

class NUiPane;
class NUiResizePane;
class NUiText;
class WidgetScope;

struct ChatBubble {
    // The widgets have five consecutive tags, in the order of the members.
    void Bind(const WidgetScope& widgets, int paneTag);
    bool IsWhole() const;
    // Does nothing unless it is whole.
    void SetLine(const std::string& label, const std::string& name, const std::string& message, eLANGUAGE_TYPE language,
                 ChatType type) const;

    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiResizePane> m_UiResizeChat;
    engine::Retained<NUiText> m_UiTextChatType;
    engine::Retained<NUiText> m_UiTextChatName;
    engine::Retained<NUiText> m_UiTextChatMsg;
};
