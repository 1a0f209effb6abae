/*
 * Discards the guild record without keeping a copy or a reference.
 */
#include "ui/popups/guild/NUiGamePopUpGuildInfo.h"

void NUiGamePopUpGuildInfo::SetGuildInfo(const stGuildListInfo&) {}
