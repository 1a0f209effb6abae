// The short list of sort orders that drops from a sort button.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpSort : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Sort;

    enum class Kind { Heroes = 0, Items = 1, Preparation = 2 };

    void SetOpenType(Kind kind);
    // Places the list beside the button that opened it.
    void UpdateInfo(const NUiPane* anchor);
};
