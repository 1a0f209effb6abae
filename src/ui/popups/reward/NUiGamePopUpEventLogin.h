// The calendar of the log-in event.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpEventLogin : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::EventLogin;

    void UpdateInfo(bool first);
};
