/*
 * Passes the address in a reply to a client and starts the connection, with or without a wait
 * around it.
 */
#include "net/web/ServerAddress.h"

#include <cstdint>

#include "net/realtime/CMyTCP.h"
#include "net/web/JsonView.h"

bool ConnectToServer(CMyTCP& client, const JsonView& reply) {
    client.SetServerInfo(reply.Text("ip"), static_cast<std::uint16_t>(reply.Int("port")));
    return client.Init();
}

void ConnectToServerAndWait(CMyTCP& client, const JsonView& reply) {
    // Begins before the attempt, so that an answer finds the wait in place. An attempt that fails
    // at once brings no answer to end it, so it is ended here.
    client.BeginWait();
    if (!ConnectToServer(client, reply)) client.EndWait();
}
