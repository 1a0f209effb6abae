#include "ui/screens/hellgate/NUiGameHellGate.h"

void NUiGameHellGate::UpdateHellGateInfo() {}
void NUiGameHellGate::UpdateHellGate() {}
