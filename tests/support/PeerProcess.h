// A second player in a process of its own: one of this program's disabled tests, started as a child with what it
// needs to find the first player's servers in its environment. The two can tell each other what each has seen of
// itself, one word at a time, so that neither has to guess it from what the datagrams show of the other.
//
//     PeerProcess peer("ChatPeer.DISABLED_TalksBack", {{kChatPortVariable, std::to_string(port)}});
//     ...
//     peer.Tell("struck");               // in the child: PeerProcess::Heard("struck")
//     RunUntil([&] { return peer.HasSaid("struck"); });
//     EXPECT_EQ(peer.Wait(), 0);
#pragma once

#include <sys/types.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/realtime/CDescriptor.h"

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

    // Words to and from the child. A word is heard once it has arrived, and stays heard.
    void Tell(const std::string& word);
    bool HasSaid(const std::string& word);

    // In the child: the value that its parent gave, if this process is one.
    static std::optional<std::string> Given(const std::string& name);
    // In the child: the same words the other way.
    static void Say(const std::string& word);
    static bool Heard(const std::string& word);

private:
    // The child's ends of the two pipes.
    static constexpr int kFromParent = 3;
    static constexpr int kToParent = 4;

    struct Words {
        int descriptor = -1;
        std::string pending;
        std::set<std::string> heard;

        bool Has(const std::string& word);
    };
    static void Write(int descriptor, const std::string& word);
    static Words& FromParent();

    pid_t m_Pid = -1;
    std::optional<int> m_ExitStatus;
    CDescriptor m_ToChild;
    CDescriptor m_FromChildEnd;
    Words m_FromChild;
};

}  // namespace test
