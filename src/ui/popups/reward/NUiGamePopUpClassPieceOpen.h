// Reveals one reward.
#pragma once

#include "core/enums/eREWARD_TYPE.h"
#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpClassPieceOpen : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::ClassPieceOpen;

    void SetItem(int id, eREWARD_TYPE type, int count);
};
