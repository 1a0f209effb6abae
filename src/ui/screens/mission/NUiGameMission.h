// The screen of the daily, weekly and event missions and the achievements, one tab each.
#pragma once

#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/TabBar.h"

class NUiScrollMission;

class NUiGameMission : public NUiGame {
public:
    NUiGameMission();
    ~NUiGameMission() override;

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void SetSubUiType(int type) override;

    void SetSelectMenu(int menu);
    // The red dots of the tabs that hold a reward to claim.
    void UpdateMissionSubNew();
    NUiScrollMission* getScrollMission() const;

private:
    void OnMenuUp(int tab);

    TabBar m_Tabs;
    std::vector<engine::Retained<NUiPane>> m_UiPaneNew;
    engine::Retained<NUiScrollMission> m_ScrollMission;
};
