/*
 * Ignores raid list, room and visibility changes without calling a base version, and reports
 * failure from Init.
 */
#include "ui/screens/raid/NUiGameRaid.h"

bool NUiGameRaid::Init(engine::Node*) {
    return false;
}
void NUiGameRaid::SetUiVisible(bool, engine::Node*) {}
void NUiGameRaid::UpdateList() {}
// The span is a view into the caller's storage, valid just as long as that storage lives; nothing
// is kept here.
void NUiGameRaid::UpdateRoomInfo(std::span<const stHeroInfo>) {}
void NUiGameRaid::OnEndUiClose(engine::Node*) {}
