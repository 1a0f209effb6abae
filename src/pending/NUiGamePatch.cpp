/*
 * Discards patch progress and packet status, so the patch screen shows no change from them.
 */
#include "ui/lobby/NUiGamePatch.h"

void NUiGamePatch::SetPatchProgress(int, int) {}
void NUiGamePatch::SetPacketProc(const std::string&, int, int) {}
