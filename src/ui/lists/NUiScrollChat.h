// The whole chat history in the chat popup, the newest line at the bottom. Each line is a bubble beside its sender's
// portrait, on the right for the player's own lines and on the left for everyone else's.
#pragma once

#include "ui/lists/NUiScrollList.h"

class NUiResizePane;

struct stUiChat {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiText> m_UiTextName;
    engine::Retained<NUiText> m_UiTextMsg;
    engine::Retained<NUiText> m_UiTextMsgType;
    engine::Retained<NUiPane> m_UiPaneFlag;
    engine::Retained<NUiPane> m_UiPaneHero;
    engine::Retained<NUiText> m_UiTextLevel;
    engine::Retained<NUiResizePane> m_UiResizeBg;
    engine::Retained<NUiButton> m_UiBtn;
    engine::Retained<NUiPane> m_UiPaneMsg;
    // Of the line shown; the room and the boss only for a call for help.
    int m_nUID = 0;
    int m_nRaidRoomID = 0;
    int m_nRaidBossID = 0;
};

class NUiScrollChat : public NUiScrollList<stUiChat> {
public:
    using stUiChat = ::stUiChat;

    NUiScrollChat() { m_bIsTopAnchored = false; }

    int GetMaxUiItemCount() const override;

private:
    void BindRow(stUiChat& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiChat& row, int index) override;

    // Joins the room of a call for help, or shows the sender's hero.
    void OnUserBtnUp(const stUiChat& row);
};
