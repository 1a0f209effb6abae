/*
 * Discards the defender type and hero list; the list pointers are not read, so null has no effect.
 */
#include "ui/popups/battle/NUiGamePopUpDefender.h"

void NUiGamePopUpDefender::CustomizeByType() {}
void NUiGamePopUpDefender::SetType(eDEFENDER_TYPE, const Heroes*) {}
void NUiGamePopUpDefender::UpdateDefenderSelect(const Heroes*) {}
