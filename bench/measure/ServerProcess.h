// The stand-in servers in a process of their own, from this object's construction to its destruction.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace bench {

class ServerProcess {
public:
    // Throws std::runtime_error when the server does not start.
    ServerProcess(const std::filesystem::path& program, std::filesystem::path resourceDir);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // "address:port" of the web server.
    const std::string& Host() const { return m_Host; }
    const std::filesystem::path& ResourceDir() const { return m_ResourceDir; }

private:
    void Stop();

    const std::filesystem::path m_ResourceDir;
    pid_t m_Pid = -1;
    // Kept open: the server would be stopped by a write to a closed pipe.
    std::FILE* m_Output = nullptr;
    std::string m_Host;
};

}  // namespace bench
