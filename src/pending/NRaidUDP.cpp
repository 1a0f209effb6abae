/*
 * Creates the raid UDP singleton, taking its crypt value from the RaidDatagram enum; the senders
 * are empty and never read the damage structs they are handed.
 */
#include "net/realtime/NRaidUDP.h"

#include "net/realtime/wire/RaidDatagrams.h"

NRaidUDP* const g_RaidUdp = CSingleton<NRaidUDP>::GetSingleton();

NRaidUDP::NRaidUDP() : CBattleUDP(ToInt(RaidDatagram::Crypt)) {}

void NRaidUDP::SendUdpDamageChar(ruDamageChar_t*) {}
void NRaidUDP::SendUdpDamageMob(ruDamageMob_t*) {}
void NRaidUDP::SendUdpHealHp(int, int) {}
void NRaidUDP::SendUdpHealSp(int, int) {}
void NRaidUDP::SendUdpDrGuideMissile(int, engine::Vec2, float, bool, float) {}
