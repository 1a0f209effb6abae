// The runs of a sweep.
#pragma once

#include "ui/lists/NUiScrollBase.h"

class NUiScrollSweep : public NUiScrollBase {
public:
    void OnShowOpenAction();
};
