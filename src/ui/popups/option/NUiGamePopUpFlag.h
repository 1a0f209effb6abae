// Lets the player choose a nation's flag, area by area.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/TabBar.h"

class NUiScrollFlag;

class NUiGamePopUpFlag : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Flag;

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

    // The list writes it when a flag is tapped; it becomes the player's on "done".
    int m_nSelectFlagID = -1;

private:
    void CustomizeByType() override;
    void OnCompleteOpen() override;
    void SetSelectStatusMenu(int area);
    void OnDoneBtnUp();

    TabBar m_AreaTabs;
    engine::Retained<NUiScrollFlag> m_Scroll;
};
