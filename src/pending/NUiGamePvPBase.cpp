#include "ui/screens/arena/NUiGamePvPBase.h"

void NUiGamePvPBase::UpdatePvPCount() {}
void NUiGamePvPBase::UpdatePvPEnemyInfo() {}
void NUiGamePvPBase::UpdateDefenderSelect() {}
