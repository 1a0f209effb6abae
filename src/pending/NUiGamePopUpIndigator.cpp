/*
 * Discards the packet text and both numbers, so no progress is shown from them.
 */
#include "ui/popups/system/NUiGamePopUpIndigator.h"

void NUiGamePopUpIndigator::SetPacketProc(const std::string&, int, int) {}
