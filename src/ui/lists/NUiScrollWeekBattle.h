// The week battles of the day chosen on the week-battle screen's tabs, one column each: the title, the enemy standing
// in the lobby, the entry condition, up to three rewards, and the battle button, which only today's battles enable.
#pragma once

#include <array>

#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/SlotWidgets.h"

class NObject_Character;

struct stUiWeekBattleReward {
    engine::Retained<NUiPane> m_UiPane;
    stUiRewardSlot m_Slot;
};

struct stUiWeekBattleItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiButton> m_UiBtn;
    engine::Retained<NUiResizePane> m_UiResizeBtn;
    engine::Retained<NUiPane> m_UiPaneChar;
    engine::Retained<NObject_Character> m_ObjChar;
    engine::Retained<NUiText> m_UiTextTitle;
    engine::Retained<NUiText> m_UiTextCondition;
    engine::Retained<NUiPane> m_UiPaneBg;
    engine::Retained<NUiPane> m_UiPaneReward;
    engine::Retained<NUiText> m_UiTextBattle;
    std::array<stUiWeekBattleReward, 5> m_Rewards;
    // -1 while the column shows no battle.
    int m_nWeekBattleID = 0;
};

class NUiScrollWeekBattle : public NUiScrollList<stUiWeekBattleItem> {
public:
    static constexpr int kColumnCount = 4;

    NUiScrollWeekBattle();
    ~NUiScrollWeekBattle() override;

    int GetMaxUiItemCount() const override { return kColumnCount; }
    // The battle of the column whose button that is; -1 for none.
    int GetBtnID(const NUiPane* button) const;

private:
    void BindRow(stUiWeekBattleItem& column, const WidgetScope& widgets) override;
    void SetItemInfo(stUiWeekBattleItem& column, int index) override;
    void ShowEnemy(stUiWeekBattleItem& column, int heroId);
    void ShowRewards(stUiWeekBattleItem& column, const struct TblWeekBattle& battle);
    void OnSlotBtnUp(NUiPane* sender);
};
