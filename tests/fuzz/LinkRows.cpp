// The rows for the real-time links. A TCP client connects to a listener here, which sends it the input and closes;
// a datagram endpoint gets the input from a socket here, in datagrams. Both go through the game's own sockets,
// framing and threads, in the lobby or in a battle of the link's mode with a few players on the field.
#include <arpa/inet.h>
#include <lzf.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <limits>

#include "core/ToInt.h"
#include "engine/base/MainThread.h"
#include "net/realtime/NChatTCP.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NGameUDP.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/realtime/NRaidUDP.h"
#include "net/realtime/wire/FieldDatagrams.h"
#include "net/realtime/wire/RaidDatagrams.h"
#include "net/realtime/wire/stUDPHeader.h"
#include "tests/fuzz/Game.h"
#include "tests/fuzz/Rows.h"

namespace fuzz {
namespace {

constexpr int kHeaderSize = sizeof(stTcpHeader);
constexpr int kDatagramHeaderSize = sizeof(stUDPHeader);
// The most that one receive of the client takes in; more would wait for the framer to make room.
constexpr std::size_t kLongestStream = kMaxPacketSize - 1;
constexpr int kMostDatagrams = 16;
constexpr int kMostUpdates = 64;
constexpr auto kPatience = std::chrono::milliseconds(200);
// A datagram crosses the loopback at once; one that is refused would hold every input up.
constexpr auto kDatagramPatience = std::chrono::milliseconds(50);

// The first byte of an input: whether the harness fixes the check words, so that the fuzzer reaches past them, and
// where the game is when the bytes arrive.
enum Flag : std::uint8_t { kFixChecks = 1, kInBattle = 2, kPeersKnown = 4 };

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_Fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_Fd(std::exchange(other.m_Fd, -1)) {}
    ~Descriptor() {
        if (m_Fd >= 0) close(m_Fd);
    }
    int Get() const { return m_Fd; }

private:
    int m_Fd;
};

int PortOf(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

Descriptor Bound(int type) {
    Descriptor socket(::socket(AF_INET, type | SOCK_CLOEXEC, 0));
    const sockaddr_in any = {AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    bind(socket.Get(), reinterpret_cast<const sockaddr*>(&any), sizeof any);
    AllowPort(PortOf(socket.Get()));
    return socket;
}

// The server end of every TCP row.
const Descriptor& Listener() {
    static const Descriptor listener = [] {
        Descriptor socket = Bound(SOCK_STREAM | SOCK_NONBLOCK);
        listen(socket.Get(), SOMAXCONN);
        return socket;
    }();
    return listener;
}

Descriptor Accept(std::chrono::milliseconds patience) {
    pollfd waiting = {Listener().Get(), POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(patience.count())) <= 0) return Descriptor();
    return Descriptor(accept4(Listener().Get(), nullptr, nullptr, SOCK_CLOEXEC));
}

// Connections that some reply opened to this listener would be taken for the next row's.
void ForgetWaitingConnections() {
    while (Accept(std::chrono::milliseconds(0)).Get() >= 0) {
    }
}

void CloseEveryLink() {
    for (CMyTCP* client : std::initializer_list<CMyTCP*>{g_ChatTcp, g_Tcp, g_RaidLobbyTcp, g_RaidGameTcp}) {
        client->DisConnect();
    }
    g_GameUdp->Disconnect();
    g_RaidUdp->Disconnect();
}

// Walks the packets of a stream by their lengths and gives each header its right check word.
void FixChecks(Bytes& stream, const stTcpFormat& format) {
    for (std::size_t at = 0; at + kHeaderSize <= stream.size();) {
        auto header = ReadRecord<stTcpHeader>(std::span(stream).subspan(at));
        header.nCheck = HeaderCheck(header.nFirst, header.nType, header.nLength);
        std::memcpy(stream.data() + at, &header, sizeof header);
        const bool compressed = format.bCompression && header.nType == format.nCompressedType;
        const std::int64_t size = std::int64_t{header.nLength} + (compressed ? kHeaderSize : 0);
        if (size < kHeaderSize) return;
        at += size;
    }
}

// ---- TCP ----

// A body of that word over and over, so that a record names that id in whichever field.
Bytes Filled(std::size_t size, std::int32_t word) {
    Bytes bytes(size, 0);
    for (std::size_t at = 0; at + sizeof word <= size; at += sizeof word)
        std::memcpy(bytes.data() + at, &word, sizeof word);
    return bytes;
}

Bytes Packet(int type, int bodySize, std::int32_t word = 0) {
    Bytes packet = Filled(kHeaderSize + bodySize, word);
    const auto header = stTcpHeader::Plain(type, packet.size());
    std::memcpy(packet.data(), &header, sizeof header);
    return packet;
}

// Each whole number at its limits, and the bits of 2^31 and 1e30 as floats, for a record's words.
constexpr std::int32_t kLimitWords[] = {std::numeric_limits<std::int32_t>::max(),
                                        std::numeric_limits<std::int32_t>::min(), -1,
                                        std::bit_cast<std::int32_t>(2147483648.0f), std::bit_cast<std::int32_t>(1e30f)};

// A message of every type in a long and a short form, and a compressed one, in the lobby and in battle; in battle,
// one of every type that names each of `ids` throughout; and in both, one of every type with each number at its
// limits throughout, and with a result of 1 before them, so that a handler goes on to read them.
std::vector<Bytes> LinkSeeds(const stTcpFormat& format, std::span<const int> ids = {}) {
    constexpr int kShortBody = 48, kLongBody = 1200;
    std::vector<Bytes> seeds;
    for (const int id : ids) {
        for (int type = format.nLowestType + 1; type < format.nHighestType; ++type) {
            Bytes seed{static_cast<std::uint8_t>(kFixChecks | kInBattle | kPeersKnown)};
            const Bytes packet = Packet(type, kShortBody, id);
            seed.insert(seed.end(), packet.begin(), packet.end());
            seeds.push_back(std::move(seed));
        }
    }
    constexpr std::int32_t kResultOk = 1;
    for (const int flags : std::initializer_list<int>{kFixChecks, kFixChecks | kInBattle | kPeersKnown}) {
        for (const std::int32_t word : kLimitWords) {
            for (int type = format.nLowestType + 1; type < format.nHighestType; ++type) {
                for (const std::int32_t first : {word, kResultOk}) {
                    Bytes seed{static_cast<std::uint8_t>(flags)};
                    Bytes packet = Packet(type, kShortBody, word);
                    std::memcpy(packet.data() + kHeaderSize, &first, sizeof first);
                    seed.insert(seed.end(), packet.begin(), packet.end());
                    seeds.push_back(std::move(seed));
                }
            }
        }
        for (int type = format.nLowestType + 1; type < format.nHighestType; ++type) {
            for (const int body : {kShortBody, kLongBody}) {
                Bytes seed{static_cast<std::uint8_t>(flags)};
                const Bytes packet = Packet(type, body);
                seed.insert(seed.end(), packet.begin(), packet.end());
                seeds.push_back(std::move(seed));
            }
        }
    }
    if (format.bCompression) {
        const Bytes inner = Packet(format.nLowestType + 2, 300);
        Bytes packed(inner.size() * 2);
        packed.resize(lzf_compress(inner.data(), inner.size(), packed.data(), packed.size()));
        const auto header = stTcpHeader::Make(std::ssize(inner), format.nCompressedType, std::ssize(packed));
        Bytes seed{kInBattle};
        seed.insert(seed.end(), AsBytes(header).begin(), AsBytes(header).end());
        seed.insert(seed.end(), packed.begin(), packed.end());
        seeds.push_back(std::move(seed));
    }
    return seeds;
}

void RunLink(CMyTCP& client, const stTcpFormat& format, eGAME_MODE mode, Input input) {
    if (input.empty()) return;
    const std::uint8_t flags = input[0];
    Bytes stream(input.begin() + 1, input.begin() + std::min(input.size(), kLongestStream + 1));
    if (flags & kFixChecks) FixChecks(stream, format);
    if (flags & kInBattle) EnterBattle(mode);
    if (flags & kPeersKnown) {
        g_GameUdp->OnPeerListArrived();
        g_RaidUdp->OnPeerListArrived();
    }

    ForgetWaitingConnections();
    client.SetServerInfo("127.0.0.1", static_cast<std::uint16_t>(PortOf(Listener().Get())));
    client.Init();
    if (const Descriptor server = Accept(kPatience); server.Get() >= 0) {
        for (std::size_t sent = 0; sent < stream.size();) {
            const ssize_t count = send(server.Get(), stream.data() + sent, stream.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) break;
            sent += count;
        }
        // The end of the stream is the end of the input: the client reads to it and disconnects.
        shutdown(server.Get(), SHUT_WR);
        for (int update = 0; update < kMostUpdates && client.IsConnected(); ++update) {
            client.Update(0);
            engine::DrainMainThreadCalls();
        }
        if (flags & kInBattle) RunField(4);
    }
    ForgetWaitingConnections();
    CloseEveryLink();
    LeaveBattle();
}

// ---- Datagrams: each is a 16-bit length and its bytes ----

std::vector<std::pair<int, int>> Pairs(std::span<const int> firsts, std::span<const int> seconds) {
    std::vector<std::pair<int, int>> pairs;
    for (const int first : firsts) {
        for (const int second : seconds) pairs.emplace_back(first, second);
    }
    return pairs;
}

// Datagrams of every type from each peer, with a body of zeros or of one of `ids` throughout.
std::vector<Bytes> DatagramSeeds(int lowestType, int highestType, std::span<const int> ids = {}) {
    constexpr int kBodySize = 64;
    std::vector<int> words = {0};
    words.insert(words.end(), ids.begin(), ids.end());
    std::vector<Bytes> seeds;
    for (int type = lowestType; type <= highestType; ++type) {
        for (const auto& [sender, word] : Pairs(kPeerUids, words)) {
            Bytes seed{static_cast<std::uint8_t>(kFixChecks | kPeersKnown)};
            const int size = kDatagramHeaderSize + kBodySize;
            stUDPHeader header{.nSequence = type, .nType = type, .nLength = size, .nSenderUID = sender};
            header.nCheck = HeaderCheck(header.nSequence, header.nType, header.nLength);
            seed.push_back(static_cast<std::uint8_t>(size));
            seed.push_back(static_cast<std::uint8_t>(size >> 8));
            seed.insert(seed.end(), AsBytes(header).begin(), AsBytes(header).end());
            const Bytes body = Filled(kBodySize, word);
            seed.insert(seed.end(), body.begin(), body.end());
            seeds.push_back(std::move(seed));
        }
    }
    return seeds;
}

void RunDatagrams(CMyUDP& endpoint, eGAME_MODE mode, Input input) {
    if (input.empty()) return;
    const std::uint8_t flags = input[0];
    EnterBattle(mode);

    const Descriptor server = Bound(SOCK_DGRAM);
    endpoint.SetServer("127.0.0.1", PortOf(server.Get()));
    // A port that was free a moment ago.
    const int port = PortOf(Bound(SOCK_DGRAM).Get());
    if (endpoint.Init(port)) {
        AllowPort(endpoint.GetLocalPort());
        if (flags & kPeersKnown) {
            g_GameUdp->OnPeerListArrived();
            g_RaidUdp->OnPeerListArrived();
        }
        const sockaddr_in destination = {AF_INET, htons(endpoint.GetLocalPort()), {htonl(INADDR_LOOPBACK)}};
        std::size_t at = 1;
        for (int count = 0; count < kMostDatagrams && at + 2 <= input.size(); ++count) {
            const std::size_t size = std::min<std::size_t>(input[at] | input[at + 1] << 8, input.size() - at - 2);
            Bytes datagram(input.begin() + at + 2, input.begin() + at + 2 + size);
            at += 2 + size;
            if ((flags & kFixChecks) && datagram.size() >= 4 * sizeof(std::int32_t)) {
                auto header = ReadRecord<stUDPHeader>(datagram);
                header.nCheck = HeaderCheck(header.nSequence, header.nType, header.nLength);
                std::memcpy(datagram.data() + 3 * sizeof(std::int32_t), &header.nCheck, sizeof header.nCheck);
            }
            // An empty datagram never reaches the game.
            if (datagram.empty()) continue;
            sendto(server.Get(), datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&destination),
                   sizeof destination);
            if (engine::WaitForMainThreadCall(kDatagramPatience)) engine::DrainMainThreadCalls();
            RunField(2);
        }
        ForbidPort(endpoint.GetLocalPort());
    }
    ForbidPort(PortOf(server.Get()));
    CloseEveryLink();
    LeaveBattle();
}

}  // namespace

std::vector<Bytes> ChatSeeds() {
    return LinkSeeds({.nLowestType = 0, .nHighestType = 11, .bCompression = false});
}
void RunChat(Input input) {
    RunLink(*g_ChatTcp, {.nLowestType = 0, .nHighestType = 11, .bCompression = false}, eGAME_MODE::None, input);
}

std::vector<Bytes> FieldSeeds() {
    return LinkSeeds({});
}
void RunFieldLink(Input input) {
    RunLink(*g_Tcp, {}, eGAME_MODE::Colloseum, input);
}

std::vector<Bytes> RaidLobbySeeds() {
    return LinkSeeds({.nLowestType = 0, .nHighestType = 27});
}
void RunRaidLobby(Input input) {
    RunLink(*g_RaidLobbyTcp, {.nLowestType = 0, .nHighestType = 27}, eGAME_MODE::Raid, input);
}

std::vector<Bytes> RaidBattleSeeds() {
    return LinkSeeds({.nLowestType = 0, .nHighestType = 40}, kRaidBossIds);
}
void RunRaidBattle(Input input) {
    RunLink(*g_RaidGameTcp, {.nLowestType = 0, .nHighestType = 40}, eGAME_MODE::Raid, input);
}

std::vector<Bytes> FieldDatagramSeeds() {
    return DatagramSeeds(ToInt(FieldDatagram::StartReq), ToInt(FieldDatagram::DotDamage));
}
void RunFieldDatagrams(Input input) {
    RunDatagrams(*g_GameUdp, eGAME_MODE::Colloseum, input);
}

std::vector<Bytes> RaidDatagramSeeds() {
    return DatagramSeeds(ToInt(RaidDatagram::Crypt), ToInt(RaidDatagram::DrGuideMissile), kRaidBossIds);
}
void RunRaidDatagrams(Input input) {
    RunDatagrams(*g_RaidUdp, eGAME_MODE::Raid, input);
}

}  // namespace fuzz
