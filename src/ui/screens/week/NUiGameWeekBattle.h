// The battles of the days of the week: seven day tabs over the list of that day's battles, the player's stock of the
// day's hero-enhance material and the plays left.
#pragma once

#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/TabBar.h"

class NUiScrollWeekBattle;

class NUiGameWeekBattle : public NUiGame {
public:
    NUiGameWeekBattle();
    ~NUiGameWeekBattle() override;

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

    // 0 to 6, Monday first; the list shows that day's battles.
    void SetSelectMenu(int day);
    // The day tab chosen, 0 to 6 from Monday.
    int GetSelectMenu() const;
    void UpdateItemInfo();

    NUiScrollWeekBattle* getScroll() const { return m_Scroll; }

private:
    void OnCompleteOpen() override {}

    TabBar m_Tabs{eTAB_STYLE::Status};
    engine::Retained<NUiScrollWeekBattle> m_Scroll;
    engine::Retained<NUiPane> m_UiPaneItem;
    engine::Retained<NUiPane> m_UiPaneItemIcon;
    engine::Retained<NUiText> m_UiTextItemCount;
    engine::Retained<NUiText> m_UiTextPlayCount;
};
