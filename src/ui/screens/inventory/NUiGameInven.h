// The heroes and inventory screen.
#pragma once

#include "engine/scene/Node.h"
#include "state/records/ItemRecords.h"

class NUiPane;

class NUiGameInven : public engine::Node {
public:
    // Whether the item being worked on is a worn one rather than the one selected in the list.
    bool IsEquipMode() const;
    EquipSlot GetSelectEquipItemIdx() const;
    // Where the hero's figure stands.
    NUiPane* getUiPaneLeftHeroLayout() const;

    void RefreshHero();
    void RefreshItem();
    void UpdateStatusInfo(bool weaponChanged);
    void UpdateSkillInfo();
    void UpdateItemInfo();
    void UpdateItemSlotCount();
    void UpdateNewEquipItemSlot(EquipSlot slot);
    void OnClearEquipItem();
};
