// Replies and packets name hosts and ports, and the game connects to them. Here no input may reach past the ports
// that the rows serve themselves, so these calls of the C library are wrapped: any other address is refused as if
// nothing listened there, and no name but the loopback's is resolved.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <string_view>

#include "tests/fuzz/Game.h"

namespace {

std::mutex g_Mutex;
std::set<int> g_AllowedPorts;

bool MayReach(const sockaddr* address, socklen_t size) {
    if (!address) return true;
    if (address->sa_family == AF_INET && size >= sizeof(sockaddr_in)) {
        sockaddr_in inet{};
        std::memcpy(&inet, address, sizeof inet);
        if (ntohl(inet.sin_addr.s_addr) != INADDR_LOOPBACK) return false;
        const std::scoped_lock lock(g_Mutex);
        return g_AllowedPorts.contains(ntohs(inet.sin_port));
    }
    // Local sockets are no network; every other family is.
    return address->sa_family == AF_UNIX || address->sa_family == AF_UNSPEC;
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

namespace fuzz {

void AllowPort(int port) {
    const std::scoped_lock lock(g_Mutex);
    g_AllowedPorts.insert(port);
}

void ForbidPort(int port) {
    const std::scoped_lock lock(g_Mutex);
    g_AllowedPorts.erase(port);
}

}  // namespace fuzz

extern "C" int connect(int socket, const sockaddr* address, socklen_t size) {
    static auto* const real = Real<int(int, const sockaddr*, socklen_t)>("connect");
    if (!MayReach(address, size)) {
        errno = ECONNREFUSED;
        return -1;
    }
    return real(socket, address, size);
}

extern "C" ssize_t sendto(int socket, const void* data, size_t length, int flags, const sockaddr* address,
                          socklen_t size) {
    static auto* const real = Real<ssize_t(int, const void*, size_t, int, const sockaddr*, socklen_t)>("sendto");
    if (!MayReach(address, size)) {
        errno = ECONNREFUSED;
        return -1;
    }
    return real(socket, data, length, flags, address, size);
}

extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
    static auto* const real = Real<int(const char*, const char*, const addrinfo*, addrinfo**)>("getaddrinfo");
    const std::string_view name = node ? node : "";
    if (node && name != "127.0.0.1" && name != "localhost") return EAI_NONAME;
    return real(node, service, hints, result);
}
