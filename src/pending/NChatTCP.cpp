/*
 * Publishes the shared chat connection through a global pointer; a guild change sends nothing.
 */
#include "net/realtime/NChatTCP.h"

NChatTCP* const g_ChatTcp = CSingleton<NChatTCP>::GetSingleton();

void NChatTCP::SendChangeGuild(int) {}
