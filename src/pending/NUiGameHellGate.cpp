#include "ui/screens/hellgate/NUiGameHellGate.h"

void NUiGameHellGate::UpdateHellGateInfo() {}
