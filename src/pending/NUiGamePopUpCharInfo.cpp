/*
 * Discards the owner, card kind and hero data; neither pointer is read, so null has no effect.
 */
#include "ui/popups/hero/NUiGamePopUpCharInfo.h"

void NUiGamePopUpCharInfo::SetOwner(int, const std::string&) {}
void NUiGamePopUpCharInfo::SetType(HeroCardKind) {}
void NUiGamePopUpCharInfo::SetCharInfo(const stCharInfo*, const Potions*) {}
