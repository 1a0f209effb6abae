/*
 * Leaves the popup open, because CloseUI has an empty body.
 */
#include "ui/popups/guild/NUiGamePopUpCreateGuild.h"

void NUiGamePopUpCreateGuild::CloseUI() {}
