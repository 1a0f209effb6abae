/*
 * Discards the URL it is given, so no page is opened or remembered.
 */
#include "ui/popups/system/NUiGamePopUpCheck.h"

void NUiGamePopUpCheck::SetUrl(const std::string&) {}
