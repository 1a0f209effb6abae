/*
 * Plays no title animation, whatever flag and number are passed.
 */
#include "ui/popups/battle/NUiGamePopUpDamage.h"

void NUiGamePopUpDamage::PlayTitleAni(bool, int) {}
