/*
 * SetHeroID has an empty body and does not keep the ID.
 */
#include "ui/lists/NUiScrollSetBuffInfo.h"

void NUiScrollSetBuffInfo::SetHeroID(int) {}
