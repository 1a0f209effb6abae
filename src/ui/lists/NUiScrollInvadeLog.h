// The rows of the invasion log.
#pragma once

#include "ui/lists/NUiScrollBase.h"

class NUiScrollInvadeLog : public NUiScrollBase {
public:
    int GetMaxUiItemCount() const override;
};
