/*
 * PerformKeyEvent has an empty body; the key data goes unread.
 */
#include "ui/toolkit/animation/NZtAniAction.h"

void NZtAniAction::PerformKeyEvent(const stActionKeyData&) {}
