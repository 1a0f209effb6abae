/*
 * Sets up the raid battle TCP singleton and pairs it with the raid UDP singleton. The constructor
 * fixes the packet type range and crypt type, the senders are empty and transmit nothing, and
 * GetEndpoint leads to the UDP side.
 */
#include "net/realtime/NRaidGameTcp.h"

#include "net/realtime/NRaidUDP.h"

NRaidGameTcp* const g_RaidGameTcp = CSingleton<NRaidGameTcp>::GetSingleton();

// Designated initialisers must follow the field order of the struct, so reordering its fields
// breaks this line.
NRaidGameTcp::NRaidGameTcp() : CBattleTCP({.nLowestType = 0, .nHighestType = 40, .nCryptType = 2}) {}

void NRaidGameTcp::SendLoadEndReq() {}
void NRaidGameTcp::SendReadyReq(bool) {}
void NRaidGameTcp::SendStartMobRegenReq() {}
void NRaidGameTcp::SendStartMobRegenEndReq() {}
void NRaidGameTcp::SendInitPos(const std::array<int, kRaidPartySize>&,
                               const std::array<engine::Vec2, kRaidPartySize>&) {}
void NRaidGameTcp::SendKickReq(int) {}
void NRaidGameTcp::SendResultReq() {}
void NRaidGameTcp::SendMobDamage(int, int, int) {}
void NRaidGameTcp::SendCharDie(int) {}
void NRaidGameTcp::SendUseHpReq() {}
void NRaidGameTcp::SendUseSpReq() {}
void NRaidGameTcp::SendAddBuff(int, int, int, int) {}
void NRaidGameTcp::SendRemoveBuff(int, bool, int) {}
void NRaidGameTcp::SendBuffInfo(int, int, float, int) {}
// Needs the full NRaidUDP definition to convert to its CBattleUDP base. The pointer is filled by
// another source file's static initialiser, so calling this before main may dereference null.
CBattleUDP& NRaidGameTcp::GetEndpoint() const {
    return *g_RaidUdp;
}
