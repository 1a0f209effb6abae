// The popup in which the potions for the two quick slots are chosen: the potion picked in the list goes into the slot
// whose arrow is then tapped.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/PotionSlots.h"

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

protected:
    void CustomizeByType() override;

private:
    void OnEquipSelectUp(int slot);
    void OnOptionUp();

    engine::Retained<NUiScrollUseItemInfo> m_UiScrollItem;
    engine::Retained<NUiText> m_UiTextItemName;
    engine::Retained<NUiText> m_UiTextItemInfo;
    engine::Retained<NUiText> m_UiTextItemValse;
    PotionSlots m_PotionSlots;
};
