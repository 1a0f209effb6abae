#include "ui/screens/gacha/NUiGameGotcha.h"

bool NUiGameGotcha::Init(engine::Node*) {
    return false;
}
void NUiGameGotcha::SetSelectMenu(int) {}
void NUiGameGotcha::UpdateTime() {}
