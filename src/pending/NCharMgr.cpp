/*
 * Publishes the shared manager through a global pointer; swapping the main player changes nothing.
 */
#include "battle/stage/NCharMgr.h"

// Set during static initialisation, whose order between source files is not fixed, so another
// file's static initialiser may still find null here.
NCharMgr* const g_pNCharMgr = NCharMgr::GetInstance();

void NCharMgr::SwapMainPlayer(int) {}
