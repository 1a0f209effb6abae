/*
 * Binds the patch singleton to a global pointer and answers that no patch is needed, whatever
 * number is passed.
 */
#include "net/web/NPatch.h"

NPatch* const g_pNPatch = NPatch::GetInstance();

bool NPatch::GetNeedPatch(int) {
    return false;
}
