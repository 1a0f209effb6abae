// The chat lines that a raid shows over its battle, the newest at the bottom.
#pragma once

#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/ChatBubble.h"

class NUiScrollChatRaid : public NUiScrollList<ChatBubble> {
public:
    using stUiChatRaid = ChatBubble;

    NUiScrollChatRaid() { m_bIsTopAnchored = false; }

    int GetMaxUiItemCount() const override;

private:
    void BindRow(stUiChatRaid& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiChatRaid& row, int index) override;
};
