/*
 * Fills the global map manager pointer during static initialisation, so static initialisers in
 * other source files cannot count on it being set.
 */
#include "battle/stage/NMapMgr.h"

NMapMgr* const g_pNMapMgr = NMapMgr::GetInstance();
