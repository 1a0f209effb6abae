// The base of the datagram endpoints. A thread of its own receives and queues; sending and parsing happen on the main
// thread.
#pragma once

#include <cstdint>
#include <string>

#include "net/realtime/CDescriptor.h"
#include "net/realtime/CThread.h"
#include "net/realtime/wire/CPacketCryption.h"

class CMyUDP {
public:
    virtual ~CMyUDP() = default;
    CMyUDP(const CMyUDP&) = delete;
    CMyUDP& operator=(const CMyUDP&) = delete;

    // Datagrams go to this address (dotted text), and those from any other are dropped.
    void SetServer(const std::string& address, int port);
    int GetServerPort() const { return m_nServerPort; }
    bool IsServerKnown() const { return m_nServerAddress != 0 && m_nServerPort > 0; }
    void SetCipher(const CPacketCryption& cipher) { m_Cipher = cipher; }

    // Binds the first free local port of the five from `port` upwards, and restarts the sequence numbers.
    bool Init(int port);
    bool Init() { return Init(m_nLocalPort); }
    // Closes the socket, and forgets the server and every datagram not yet parsed.
    virtual void Disconnect();
    virtual void Update(float dt) {}

    bool IsBound() const { return m_bBound; }
    bool IsStarted() const { return m_bStarted; }
    int GetLocalPort() const { return m_nLocalPort; }

protected:
    static constexpr int kDefaultOuterType = -100;

    explicit CMyUDP(int outerType = kDefaultOuterType);

    // Both send to the server, and nothing while unbound.
    void SendTo(PacketBytes datagram);
    void SendToEncrypt(PacketBytes record);
    virtual void Parse(PacketBytes datagram) {}

    CPacketCryption m_Cipher;
    // The server has acknowledged this endpoint's start request.
    bool m_bStarted = false;

private:
    bool OpenSocket();
    void CloseSocket();
    void RecvFrom();
    void QueueProc();

    const int m_nOuterType;
    // In network byte order.
    std::uint32_t m_nServerAddress = 0;
    int m_nServerPort = 0;
    int m_nLocalPort = 0;
    bool m_bBound = false;
    CDescriptor m_Socket;
    // After the socket, so that it ends before the socket closes.
    CThread m_Receiver;
};
