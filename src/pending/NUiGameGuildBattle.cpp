/*
 * Ignores guild battle refreshes, reports failure from Init and returns null for the ranking list.
 */
#include "ui/screens/guild/NUiGameGuildBattle.h"

void NUiGameGuildBattle::UpdateGuildTimeBar() {}
void NUiGameGuildBattle::UpdateGuild() {}
NUiScrollBase* NUiGameGuildBattle::getScrollRank() const {
    return nullptr;
}
bool NUiGameGuildBattle::Init(engine::Node*) {
    return false;
}
