/*
 * Every send here returns at once and puts nothing on the network. The parameters are unnamed
 * because no body reads them.
 */
#include "net/realtime/CBattleUDP.h"

void CBattleUDP::SendUdpStartReq() {}
void CBattleUDP::SendUdpSync(int) {}
void CBattleUDP::SendUdpPushLeft(bool) {}
void CBattleUDP::SendUdpPushRight(bool) {}
void CBattleUDP::SendUdpFireJump(int, short, int, engine::Vec2) {}
void CBattleUDP::SendUdpFireAttack(int, int, engine::Vec2) {}
void CBattleUDP::SendUdpFireSKill(int, int, engine::Vec2) {}
void CBattleUDP::SendUdpFireItem(int, int, engine::Vec2) {}
void CBattleUDP::SendUdpDotDamage(int, int, engine::Vec2) {}
