#include "battle/ui/NUiGameBattle.h"

void NUiGameBattle::InitStatus() {}
void NUiGameBattle::InitSkillIcon() {}
void NUiGameBattle::SetUserCount(int) {}
