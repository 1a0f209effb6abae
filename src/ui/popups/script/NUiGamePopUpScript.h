// The dialogue of the story and the tutorials.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpScript : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Script;

    // Ends the script.
    void OnSkipUp();
};
