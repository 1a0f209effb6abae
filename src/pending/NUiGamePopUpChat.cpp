/*
 * Ignores chat and channel refreshes, so the popup keeps showing what it had before.
 */
#include "ui/popups/chat/NUiGamePopUpChat.h"

void NUiGamePopUpChat::UpdateChat() {}
void NUiGamePopUpChat::RefreshChat() {}
void NUiGamePopUpChat::UpdateChannel() {}
