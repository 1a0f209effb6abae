/*
 * Keeps no HP, SP or team, so GetBarRect yields a value-initialised rectangle whatever was set
 * before.
 */
#include "battle/ui/NUiGameHp.h"

bool NUiGameHp::Init(engine::Node*) {
    return false;
}
void NUiGameHp::SetType(Team) {}
void NUiGameHp::SetHp(int, int, HpState) {}
void NUiGameHp::SetSp(int, int) {}
engine::Rect NUiGameHp::GetBarRect() const {
    return {};
}
