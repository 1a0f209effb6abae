// The mails of the mail screen's selected tab, presents or stamina gifts, each with its reward, the time left when it
// expires, and a button that receives it alone.
#pragma once

#include <optional>

#include "state/records/SocialRecords.h"
#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/SlotWidgets.h"

struct stMailItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiResizePane> m_UiPaneBg;
    engine::Retained<NUiPane> m_UiPaneItemIcon;
    engine::Retained<NUiPane> m_UiPaneItemCharIcon;
    engine::Retained<NUiText> m_UiTextItemTitle;
    engine::Retained<NUiText> m_UiTextItemInfo;
    engine::Retained<NUiText> m_UiTextItemRestTime;
    engine::Retained<NUiButton> m_UiBtnGet;
    engine::Retained<NUiText> m_UiTextGet;
    engine::Retained<NUiResizePane> m_UiResizePaneIconBg;
    // The sender, or how many days a package still pays.
    engine::Retained<NUiText> m_UiTextNick;
    stUiRewardSlot m_Reward;
    int m_nMailIdx = -1;
};

class NUiScrollMail : public NUiScrollList<stMailItem> {
public:
    // 0 outside the two mailboxes.
    int GetMaxUiItemCount() const override;

private:
    void BindRow(stMailItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stMailItem& row, int index) override;
    void OnSlotBtnUp(const stMailItem& row);

    // The mailbox of the screen's tab, if it is one.
    std::optional<MailKind> GetKind() const;
};
