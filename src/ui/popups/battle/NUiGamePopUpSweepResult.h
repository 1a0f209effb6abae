// What each run of a sweep has won.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

// `CustomizeByType` fills the list from the sweep records in the player state, and first shrinks
// the layout when there is just one.
class NUiScrollSweep;

class NUiGamePopUpSweepResult : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::SweepResult;

    NUiScrollSweep* getUiScrollSweep() const { return m_UiScrollSweep; }

private:
    void CustomizeByType() override;
    void MakeCompact();
    void OnCloseUp() { Close(); }

    engine::Retained<NUiScrollSweep> m_UiScrollSweep;
};
