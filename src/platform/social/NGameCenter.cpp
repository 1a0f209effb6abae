/*
 * Sets the global pointer to the one NGameCenter instance.
 */
#include "platform/social/NGameCenter.h"

NGameCenter* const g_pNGameCenter = NGameCenter::GetInstance();
