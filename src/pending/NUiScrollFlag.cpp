/*
 * The maximum item count is a constant 0, independent of state.
 */
#include "ui/lists/NUiScrollFlag.h"

int NUiScrollFlag::GetMaxUiItemCount() const {
    return 0;
}
