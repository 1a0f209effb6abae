#include "ui/screens/treasure/NUiGameTreasureHunt.h"

bool NUiGameTreasureHunt::Init(engine::Node*) {
    return false;
}
void NUiGameTreasureHunt::UpdateTime(float) {}
void NUiGameTreasureHunt::UpdateTimeText() {}
