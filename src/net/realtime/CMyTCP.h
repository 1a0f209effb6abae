// The base of every real-time TCP client: connects without blocking, frames what arrives, and reconnects after a
// loss. All of it runs on the main thread, from Update.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/realtime/CDescriptor.h"
#include "net/realtime/wire/CPacketCryption.h"
#include "net/realtime/wire/CPacketFramer.h"

class CMyTCP {
public:
    virtual ~CMyTCP() = default;
    CMyTCP(const CMyTCP&) = delete;
    CMyTCP& operator=(const CMyTCP&) = delete;

    // Resolves and stores the address for the next Init; a host that cannot be resolved stores none.
    void SetServerInfo(const std::string& host, std::uint16_t port);
    void ClearServerInfo();
    // Starts connecting to the stored address. A refusal only shows later, as a lost link.
    bool Init();
    virtual void Update(float dt);

    // Closes the socket but keeps the stored address, the log-in and a pending reconnect.
    virtual void Clear();
    void Close() { Clear(); }
    // Closes the socket and forgets all of that.
    virtual void DisConnect();
    // Disconnects, and asks the web server for a new address five seconds later.
    void SetReConnect();
    // The peer closed the link, or a receive failed.
    virtual void OnDisconnectFromServer() { DisConnect(); }
    // Asks the web server for this client's server; the reply stores the address and calls Init.
    virtual void SendTcpServerInfo() {}

    // Holds the busy indicator up until the server has answered or the link has closed, whichever comes first.
    void BeginWait();
    void EndWait();

    bool IsConnected() const { return m_bConnected; }
    bool IsLoggedIn() const { return m_bLoggedIn; }
    bool IsReConnectPending() const { return m_bReConnect; }
    // Of the current connection, as dotted text.
    const std::string& GetServerAddress() const { return m_Current.host; }

    // Both drop the packet when the link is closed.
    void Send(PacketBytes packet);
    void SendCrypt(PacketBytes packet);
    template <WireRecord Record>
    void Send(const Record& record) {
        Send(AsBytes(record));
    }
    template <WireRecord Record>
    void SendCrypt(const Record& record) {
        SendCrypt(AsBytes(record));
    }

protected:
    explicit CMyTCP(const stTcpFormat& format) : m_nCryptType(format.nCryptType), m_Framer(format) {}

    // `packet` includes its header. The handler may close or reopen this client.
    virtual void Parse(int type, PacketBytes packet) {}
    // The last chance to send, just before the socket closes.
    virtual void SendClose() {}

    CPacketCryption m_Cipher;
    // Set by the client's connect acknowledgement.
    bool m_bLoggedIn = false;

private:
    struct Address {
        bool IsKnown() const { return !host.empty() && port != 0; }

        std::string host;
        std::uint16_t port = 0;
    };

    static constexpr float kReConnectSeconds = 5.0f;

    bool ConnectNonBlock();
    void CloseSocket();
    void Recv();
    void FlushSendBuffer();
    void UpdateReConnect(float dt);

    const int m_nCryptType;
    CDescriptor m_Socket;
    bool m_bConnected = false;
    bool m_bWaiting = false;
    Address m_Current;
    Address m_Stored;
    bool m_bReConnect = false;
    float m_fReConnectTime = kReConnectSeconds;

    CPacketFramer m_Framer;
    // What the socket would not take yet.
    std::vector<std::uint8_t> m_SendBuffer;
    std::array<std::uint8_t, kMaxPacketSize> m_CryptArea{};
};
