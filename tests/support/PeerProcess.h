// A second player in a process of its own: one of this program's disabled tests, started as a child with what it
// needs to find the first player's servers in its environment.
//
//     PeerProcess peer("ChatPeer.DISABLED_TalksBack", {{kChatPortVariable, std::to_string(port)}});
//     ...
//     EXPECT_EQ(peer.Wait(), 0);
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

class PeerProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    PeerProcess(const std::string& testName, const Environment& environment);
    // Ends the child if it still runs.
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // Waits for the child to end. Its test passed when this is 0.
    int Wait();
    bool HasEnded();

    // In the child: the value that its parent gave, if this process is one.
    static std::optional<std::string> Given(const std::string& name);

private:
    pid_t m_Pid = -1;
    std::optional<int> m_ExitStatus;
};

}  // namespace test
