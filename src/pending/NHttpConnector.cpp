/*
 * Creates the shared connector behind g_Http and defines its lifetime. The general sends below
 * return at once, so SendAgain repeats nothing and SetWebInfo stores nothing.
 */
#include "net/web/NHttpConnector.h"

#include "core/NSingleton.h"

class FailedRequests {};

NHttpConnector* const g_Http = CSingleton<NHttpConnector>::GetSingleton();

NHttpConnector::NHttpConnector() = default;
NHttpConnector::~NHttpConnector() = default;

void NHttpConnector::SetWebInfo(std::string_view) {}
void NHttpConnector::SendAgain() {}
void NHttpConnector::SendTitlePacket(enWEBProtocol) {}
void NHttpConnector::SendGameToLobbyPacket() {}
void NHttpConnector::SendEvShopPacket() {}
