// Confirms selling the item selected in the list, or up to ten chosen at the workbench, and what they fetch.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpItemSell : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ItemSell;

private:
    void CustomizeByType() override;
    void OnDoneUp();
};
