#include "ui/popups/battle/NUiGamePopUpDefender.h"

void NUiGamePopUpDefender::CustomizeByType() {}
