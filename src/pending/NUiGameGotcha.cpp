/*
 * Drops menu choices and result updates, and reports failure from Init without touching the parent
 * node.
 */
#include "ui/screens/gacha/NUiGameGotcha.h"

bool NUiGameGotcha::Init(engine::Node*) {
    return false;
}
void NUiGameGotcha::SetSelectMenu(int) {}
void NUiGameGotcha::UpdateTime() {}
void NUiGameGotcha::UpdateResult(bool, int) {}
void NUiGameGotcha::UpdateItemResult(int) {}
void NUiGameGotcha::UpdateWingResult(bool) {}
void NUiGameGotcha::UpdateResultClose() {}
