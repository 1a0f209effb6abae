/*
 * Ignores mission refreshes, reports failure from Init and returns null for any tutorial button
 * number.
 */
#include "ui/screens/single/NUiGameSingleMode.h"

void NUiGameSingleMode::UpdateMission() {}
bool NUiGameSingleMode::Init(engine::Node*) {
    return false;
}
NUiPane* NUiGameSingleMode::GetTutoBtn(int) const {
    return nullptr;
}
