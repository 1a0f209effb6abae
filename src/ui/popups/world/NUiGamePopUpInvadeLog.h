// The invasions that the player has made and suffered.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiScrollInvadeLog;

class NUiGamePopUpInvadeLog : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::InvadeLog;

    void UpdateInfo();
    // Null until the log is first filled.
    NUiScrollInvadeLog* getScroll() const { return m_Scroll.get(); }

private:
    void CustomizeByType() override;
    void OnCompleteOpen() override;

    engine::Retained<NUiScrollInvadeLog> m_Scroll;
};
