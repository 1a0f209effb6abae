// The two potion quick slots and, beside each, the arrow button that puts the picked potion into it. The inventory's
// item page and the use-item popup show the same group.
#pragma once

#include <array>

#include "state/records/ItemRecords.h"
#include "ui/toolkit/WidgetScope.h"

class PotionSlots {
public:
    // The first tag of each group; the second slot and the second arrow follow at fixed steps.
    struct Tags {
        int firstSlot = engine::kNoTag;
        int firstSelect = engine::kNoTag;
    };

    // `onSelect` is a member of the scope's owner and is given the slot. The arrows start hidden.
    template <class Handler>
    void Bind(const WidgetScope& scope, const Tags& tags, Handler onSelect) {
        for (int slot = 0; slot < kPotionSlotCount; ++slot) {
            BindSlot(scope, tags, slot);
            scope.BindTap(m_Selects[slot].m_UiBtn, onSelect, slot);
        }
    }

    // The potions that the player has put into the slots, and how many are left.
    void Fill() const;
    // The arrows come and go with their buttons, and bob while they show.
    void ShowSelects(bool show) const;
    NUiButton* GetSelectButton(int slot) const;

private:
    struct stUiEquipSelect {
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiPane> m_UiPaneArrow;
    };
    // Its caption shows while it is empty.
    struct stUiInvenUseSlot {
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiPane> m_UiPaneIcon;
        engine::Retained<NUiText> m_UiTextCount;
        engine::Retained<NUiText> m_UiTextBg;
    };

    void BindSlot(const WidgetScope& scope, const Tags& tags, int slot);

    std::array<stUiEquipSelect, kPotionSlotCount> m_Selects;
    std::array<stUiInvenUseSlot, kPotionSlotCount> m_Slots;
};
