#include "ui/screens/single/NUiGameSingleMode.h"

void NUiGameSingleMode::UpdateMission() {}
