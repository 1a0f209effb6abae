/*
 * Ignores PvP count, enemy, defender and waiting time updates, and reports failure from Init
 * without touching the parent.
 */
#include "ui/screens/arena/NUiGamePvPBase.h"

void NUiGamePvPBase::UpdatePvPCount() {}
void NUiGamePvPBase::UpdatePvPEnemyInfo() {}
void NUiGamePvPBase::UpdateDefenderSelect() {}
bool NUiGamePvPBase::Init(engine::Node*) {
    return false;
}
void NUiGamePvPBase::UpdateWaitTime() {}
