/*
 * Publishes the shared game connection through a global pointer. Its sends return at once and
 * transmit nothing, so no answer can follow from them.
 */
#include "net/realtime/NGameTCP.h"

NGameTCP* const g_Tcp = CSingleton<NGameTCP>::GetSingleton();

// The base class gets a value-initialised stTcpFormat, with no field set here.
NGameTCP::NGameTCP() : CMyTCP(stTcpFormat{}) {}

void NGameTCP::SendLoadEndReq() {}
void NGameTCP::SendDieReq(int) {}
void NGameTCP::SendMobAttakReq(const stAttackReq&) {}
void NGameTCP::SendGetResultReq() {}
void NGameTCP::SendReviveReq() {}
void NGameTCP::SendUseHpPotionReq() {}
void NGameTCP::SendUseSpPotionReq() {}
void NGameTCP::SendAddBuff(int, int, int, int) {}
void NGameTCP::SendRemoveBuff(int, bool) {}
