// The six missions of a single-mode chapter.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpSingleMisson : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::SingleMisson;

    void UpdateMissionInfo(int missionId);
};
