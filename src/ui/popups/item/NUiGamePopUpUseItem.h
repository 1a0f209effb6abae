// The popup in which the potions for the two quick slots are chosen: the potion picked in the list goes into the slot
// whose arrow is then tapped.
#pragma once

#include <array>

#include "state/records/ItemRecords.h"
#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiScrollUseItemInfo;

class NUiGamePopUpUseItem : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::UseItem;

    NUiGamePopUpUseItem();
    ~NUiGamePopUpUseItem() override;

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void UpdateList();
    void ReUpdateList();
    // The picked potion's words, the arrows to put it in a slot, and what the two slots hold.
    void UpdateSlot();
    void SetVisibleEquipSelectUi(bool show);

    NUiScrollUseItemInfo* getUiScrollItem() const;

    // The arrow that puts the picked potion into a slot, as the inventory has it.
    struct stUiEquipSelect {
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiPane> m_UiPaneArrow;
    };
    // A quick slot; its caption shows while it is empty.
    struct stUiInvenUseSlot {
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiPane> m_UiPaneIcon;
        engine::Retained<NUiText> m_UiTextCount;
        engine::Retained<NUiText> m_UiTextBg;
    };

protected:
    void CustomizeByType() override;

private:
    void OnEquipSelectUp(int slot);
    void OnOptionUp();

    engine::Retained<NUiScrollUseItemInfo> m_UiScrollItem;
    engine::Retained<NUiText> m_UiTextItemName;
    engine::Retained<NUiText> m_UiTextItemInfo;
    engine::Retained<NUiText> m_UiTextItemValse;
    std::array<stUiEquipSelect, kPotionSlotCount> m_EquipSelects;
    std::array<stUiInvenUseSlot, kPotionSlotCount> m_UseSlots;
};
