/*
 * Runs a server as a child process and learns its address from the first line it prints. The
 * constructor connects the child's standard output to a pipe, spawns it and blocks until that line
 * arrives, so a finished object has a host to connect to. Stop ends the child and is shared by the
 * destructor and the failed start.
 */
#include "bench/measure/ServerProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace bench {

ServerProcess::ServerProcess(const std::filesystem::path& program, std::filesystem::path resourceDir)
    : m_ResourceDir(std::move(resourceDir)) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    // Closed after the duplication, so the child holds the pipe only as its standard output.
    posix_spawn_file_actions_addclose(&actions, ends[1]);

    // The argument array points into these strings, so they must stay alive and unchanged until
    // posix_spawn returns.
    std::string programName = program.string();
    std::string resources = m_ResourceDir.string();
    std::string presetOption = "--preset", preset = "veteran", portOption = "--port", anyPort = "0";
    std::vector<char*> arguments = {
        programName.data(), resources.data(), presetOption.data(), preset.data(), portOption.data(),
        anyPort.data(),     nullptr};
    const int spawned = posix_spawn(&m_Pid, programName.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With a write end still open here, a child that exits silently would leave fgets waiting
    // forever instead of seeing the end of the output.
    close(ends[1]);
    m_Output = fdopen(ends[0], "r");
    if (spawned != 0 || !m_Output) {
        if (m_Output) std::fclose(m_Output);
        throw std::runtime_error("cannot start " + programName);
    }

    // "listening on 127.0.0.1:PORT"
    constexpr std::string_view kGreeting = "listening on ";
    std::array<char, 256> line{};
    if (std::fgets(line.data(), static_cast<int>(line.size()), m_Output)) {
        const std::string_view text(line.data());
        // The greeting has 13 characters; with the newline at position 27, the 14 between them are
        // the host. Without a newline the rest of the text is taken.
        if (text.starts_with(kGreeting)) m_Host = text.substr(kGreeting.size(), text.find('\n') - kGreeting.size());
    }
    if (m_Host.empty()) {
        // A constructor that throws gets no destructor call, so the child has to be ended here.
        Stop();
        throw std::runtime_error("the server did not say where it listens");
    }
}

ServerProcess::~ServerProcess() {
    Stop();
}

void ServerProcess::Stop() {
    if (m_Pid > 0) {
        kill(m_Pid, SIGTERM);
        // Waits for the exit, so no zombie remains and the pipe is closed only after the child is
        // gone.
        waitpid(m_Pid, nullptr, 0);
        m_Pid = -1;
    }
    if (m_Output) std::fclose(std::exchange(m_Output, nullptr));
}

}  // namespace bench
