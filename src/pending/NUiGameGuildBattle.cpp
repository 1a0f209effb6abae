#include "ui/screens/guild/NUiGameGuildBattle.h"

void NUiGameGuildBattle::UpdateGuildTimeBar() {}
