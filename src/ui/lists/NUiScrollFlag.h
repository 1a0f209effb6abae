// The flags of one area, three to a row, in the popup that chooses the player's nation. The popup keeps the flag
// picked until its done button makes it the player's.
#pragma once

#include <array>

#include "ui/lists/NUiScrollList.h"

class NUiButton;
class NUiResizePane;
class NUiGamePopUpFlag;

class NUiScrollFlag;

struct stUiFlagListItem {
    struct stUiFlagSlot {
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiPane> m_UiPaneFlag;
        engine::Retained<NUiText> m_UiTextName;
        engine::Retained<NUiResizePane> m_UiResizeBg;
        int m_nFlagID = -1;
    };
    static constexpr int kSlotCount = 3;

    std::array<stUiFlagSlot, kSlotCount> m_Slots;
};

class NUiScrollFlag : public NUiScrollList<stUiFlagListItem> {
public:
    int GetMaxUiItemCount() const override;

    // The flag of the cell with that button, or -1.
    int GetBtnNID(const NUiButton* button) const;
    // The look of a chosen cell, or of another.
    static void SetBg(NUiResizePane* background, int selectedId, int flagId);

    int m_nArea = 0;

private:
    using stUiFlagSlot = stUiFlagListItem::stUiFlagSlot;

    void BindRow(stUiFlagListItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiFlagListItem& row, int index) override;
    void SetItemInfo(stUiFlagSlot& cell, int index) const;
    void OnSlotBtnUp(NUiPane* sender);
    NUiGamePopUpFlag* GetPopUp() const;
};
