// The flags of one area, in the popup that chooses the player's nation.
#pragma once

#include "ui/lists/NUiScrollBase.h"

class NUiScrollFlag : public NUiScrollBase {
public:
    int GetMaxUiItemCount() const override;

    int m_nArea = 0;
};
