/*
 * Ignores treasure timing, items, rewards and selected ids, and reports failure from Init without
 * touching the parent.
 */
#include "ui/screens/treasure/NUiGameTreasureHunt.h"

bool NUiGameTreasureHunt::Init(engine::Node*) {
    return false;
}
void NUiGameTreasureHunt::UpdateTime(float) {}
void NUiGameTreasureHunt::UpdateTimeText() {}
void NUiGameTreasureHunt::SetItem() {}
void NUiGameTreasureHunt::UpdateTreasureInfo() {}
// Does not pass its values to SetItem, so the order of the two calls makes no difference.
void NUiGameTreasureHunt::SetItemRewardInfo(int, eREWARD_TYPE, int) {}
void NUiGameTreasureHunt::AddSelecrID(int) {}
