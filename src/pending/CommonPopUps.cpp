/*
 * Building a PopUpText ignores its number, and ShowMessage returns without displaying anything.
 */
#include "ui/toolkit/CommonPopUps.h"

PopUpText::PopUpText(int) {}

void ShowMessage(const PopUpText&) {}
