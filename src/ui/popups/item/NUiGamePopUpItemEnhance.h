// Confirms enhancing an item with the materials chosen at the workbench, and their gold cost.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpItemEnhance : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ItemEnhance;

private:
    void CustomizeByType() override;
    void OnCancelUp() { Close(); }
    void OnDoneUp();

    int m_nNeedGold = 0;
};
