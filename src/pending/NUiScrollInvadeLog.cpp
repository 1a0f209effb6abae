/*
 * Reports a constant 0 as its maximum, without reading any state.
 */
#include "ui/lists/NUiScrollInvadeLog.h"

int NUiScrollInvadeLog::GetMaxUiItemCount() const {
    return 0;
}
