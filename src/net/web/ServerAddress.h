// Hands a real-time client the "ip" and "port" of a reply, and has it connect.
#pragma once

class CMyTCP;
class JsonView;

// False when the attempt fails at once.
bool ConnectToServer(CMyTCP& client, const JsonView& reply);
// The same behind the busy indicator, which the client lowers when its server has answered.
void ConnectToServerAndWait(CMyTCP& client, const JsonView& reply);
