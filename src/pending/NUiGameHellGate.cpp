/*
 * Ignores hell gate updates, reports failure from Init and returns null for the ready button.
 */
#include "ui/screens/hellgate/NUiGameHellGate.h"

void NUiGameHellGate::UpdateHellGateInfo() {}
void NUiGameHellGate::UpdateHellGate() {}
bool NUiGameHellGate::Init(engine::Node*) {
    return false;
}
void NUiGameHellGate::UpdateHellGateTime() {}
NUiPane* NUiGameHellGate::GetReadyBtn() const {
    return nullptr;
}
