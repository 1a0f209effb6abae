// The heroes and inventory screen.
#pragma once

#include "state/records/ItemRecords.h"
#include "ui/toolkit/NUiGame.h"

class NUiPane;

class NUiScrollBase;

class NUiGameInven : public NUiGame {
public:
    // The values of the sub type. From `Sell` on the player is picking items at the workbench.
    enum class eSUB_STATE { Hero, Skill, Items, Sell, Enhance, Sum, OverEn, Craft };
    bool Init(engine::Node* parent) override;
    void Update(float dt);
    eSUB_STATE GetSubState() const { return static_cast<eSUB_STATE>(GetSubUiType()); }
    bool IsAtWorkbench() const { return GetSubState() >= eSUB_STATE::Sell; }
    void OnSellOrCancellUp();
    void UpdateStatus();
    void UpdateLeftItemInfo();
    NUiScrollBase* getUiScrollItem() const;
    NUiPane* getUiPaneStatusWing() const;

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
    void UpdateBattlePower();
    void UpdateCharNew();
    void UpdateSkillNew();
    void UpdateItemUseSlot();

    // The effects of what the server has granted. `row` is unchecked.
    void PlaySkillUp(int row);
    void PlaySkillAttrUp(int row);
    void PlayHeroGradeUp(int heroId);
    void PlayItemEnhanceAni(bool levelRose);
};
