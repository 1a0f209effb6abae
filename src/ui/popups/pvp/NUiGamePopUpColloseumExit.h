// The countdown that is shown while the player leaves the colosseum. Closing it stays in the battle.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiNumberPane;

class NUiGamePopUpColloseumExit : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ColloseumExit;

    // Shows the seconds that have begun, so 0.4 s left still reads 1.
    void SetTime(int seconds);
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

private:
    void CustomizeByType() override;

    engine::Retained<NUiNumberPane> m_UiNumTime;
};
