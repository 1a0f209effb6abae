/*
 * UpdateList has an empty body, so calling it changes nothing.
 */
#include "ui/lists/NUiScrollMail.h"

void NUiScrollMail::UpdateList() {}
