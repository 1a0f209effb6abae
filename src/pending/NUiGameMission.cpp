/*
 * Ignores menu choices and badge updates, reports failure from Init and returns null for the
 * mission list.
 */
#include "ui/screens/mission/NUiGameMission.h"

bool NUiGameMission::Init(engine::Node*) {
    return false;
}
void NUiGameMission::SetSelectMenu(int) {}
NUiScrollMission* NUiGameMission::getScrollMission() const {
    return nullptr;
}
void NUiGameMission::UpdateMissionSubNew() {}
