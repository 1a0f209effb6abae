/*
 * Reports failure from Init and answers menu 0 as the selection, without tracking any choice.
 */
#include "ui/screens/week/NUiGameWeekBattle.h"

bool NUiGameWeekBattle::Init(engine::Node*) {
    return false;
}
int NUiGameWeekBattle::GetSelectMenu() const {
    return 0;
}
