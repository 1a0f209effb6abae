/*
 * Creates the raid lobby TCP singleton with a default stTcpFormat; its room requests have empty
 * bodies, so room ids and passwords go nowhere.
 */
#include "net/realtime/NRaidLobbyTcp.h"

NRaidLobbyTcp* const g_RaidLobbyTcp = CSingleton<NRaidLobbyTcp>::GetSingleton();

NRaidLobbyTcp::NRaidLobbyTcp() : CMyTCP(stTcpFormat{}) {}

void NRaidLobbyTcp::SendCreateRoomReq() {}
void NRaidLobbyTcp::SendJoinRoomReq(int, std::string_view) {}
void NRaidLobbyTcp::SendGetRoomReq(int) {}
void NRaidLobbyTcp::SendChangePassReq(std::string_view) {}
void NRaidLobbyTcp::SendQuickJoinReq(int) {}
