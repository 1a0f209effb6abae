/*
 * Keeps none of the score rows it is given, so UpdateInfo has nothing to draw from.
 */
#include "ui/popups/pvp/NUiGamePopUpColloseumScore.h"

void NUiGamePopUpColloseumScore::AddInfo(int, int, int, int, int, int) {}
void NUiGamePopUpColloseumScore::UpdateInfo() {}
