#include "tests/support/PeerProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace test {

PeerProcess::PeerProcess(const std::string& testName, const Environment& environment) {
    std::vector<std::string> arguments{"/proc/self/exe", "--gtest_filter=" + testName,
                                       "--gtest_also_run_disabled_tests"};
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) variables.emplace_back(*entry);
    for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);

    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (std::string& text : texts) result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(variables);
    if (posix_spawn(&m_Pid, argv.front(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
        throw std::runtime_error("the second player could not be started");
    }
}

PeerProcess::~PeerProcess() {
    if (HasEnded()) return;
    kill(m_Pid, SIGTERM);
    Wait();
}

int PeerProcess::Wait() {
    if (m_ExitStatus) return *m_ExitStatus;
    int status = 0;
    while (waitpid(m_Pid, &status, 0) < 0) {
    }
    m_ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *m_ExitStatus;
}

bool PeerProcess::HasEnded() {
    if (m_ExitStatus) return true;
    int status = 0;
    if (waitpid(m_Pid, &status, WNOHANG) != m_Pid) return false;
    m_ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

std::optional<std::string> PeerProcess::Given(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace test
