/*
 * Publishes the shared UDP sender through a global pointer. Its sends never touch the packets they
 * are pointed to.
 */
#include "net/realtime/NGameUDP.h"

NGameUDP* const g_GameUdp = CSingleton<NGameUDP>::GetSingleton();

void NGameUDP::SendUdpSetTargeteffect(udpSetTargetEffect_t*) {}
void NGameUDP::SendUdpTryAttack(udpTryAttack_t*) {}
void NGameUDP::SendUdpDamageFromMob(udpDamageFromMob_t*) {}
