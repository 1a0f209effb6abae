// A second player in a process of its own: one of this program's disabled tests, started as a child with what it
// needs to find the first player's servers in its environment. The two can tell each other what each has seen of
// itself, one word at a time, so that neither has to guess it from what the datagrams show of the other. And each can
// keep its game clock in step with the other's, so that a second of the one is a second of the other however busy
// the machine is: a process that has run ahead waits for the other's word that it has caught up.
//
//     PeerProcess peer("ChatPeer.DISABLED_TalksBack", {{kChatPortVariable, std::to_string(port)}});
//     ...
//     peer.KeepInStep(frameSeconds);     // before every frame; in the child: PeerProcess::KeepInStepWithParent
//     peer.Tell("struck");               // in the child: PeerProcess::Heard("struck")
//     RunUntil([&] { return peer.HasSaid("struck"); });
//     EXPECT_EQ(peer.Wait(), 0);
//
// The Await calls block, without running frames, until the word has come: the one who waits stands still in game
// time while the other catches up, so that neither sees the other's messages pile up into one frame. A word may
// carry a value, "hp=1200"; AwaitValue("hp") gives "1200". Each name is used once.
#pragma once

#include <sys/types.h>

#include <cstdint>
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
    // False when the child ends first.
    bool AwaitSaid(const std::string& word);
    // The first of these that has been said; empty when the child ends first.
    std::string AwaitSaidAny(const std::vector<std::string>& words);
    std::optional<std::string> AwaitValue(const std::string& name);

    // Returns once the child's game clock has come close enough to where this frame takes this process's clock, or
    // the child has ended. Both sides call it before every frame, from the child's first one on.
    void KeepInStep(double frameSeconds);

    // Whether this process was started as a second player.
    static bool IsChild();
    // In the child: the value that its parent gave, if this process is one.
    static std::optional<std::string> Given(const std::string& name);
    // In the child: the same words and steps the other way.
    static void Say(const std::string& word);
    static bool Heard(const std::string& word);
    // False when the parent ends first.
    static bool AwaitHeard(const std::string& word);
    static std::optional<std::string> AwaitHeardValue(const std::string& name);
    static void KeepInStepWithParent(double frameSeconds);

private:
    // The child's ends of the two pipes.
    static constexpr int kFromParent = 3;
    static constexpr int kToParent = 4;

    // What came from the other process: its words, and how far its game clock has run.
    struct Words {
        int descriptor = -1;
        std::string pending;
        std::set<std::string> heard;
        // In microseconds; none until the other has begun to keep in step.
        std::optional<std::int64_t> clock;
        bool ended = false;

        bool Has(const std::string& word);
        // Takes in what has arrived; with `wait`, waits for something to arrive first.
        void Read(bool wait);
        // What follows "name=" in a word heard so far.
        std::optional<std::string> ValueOf(const std::string& name) const;
        // Until `found` holds or the other has ended; tells whether it holds.
        template <class Found>
        bool Await(const Found& found);
    };
    // This process's side of the steps.
    struct Steps {
        std::int64_t clock = 0;
        bool begun = false;
    };
    static void Write(int descriptor, const std::string& word);
    // Tells whether the other took the line.
    static bool Send(int descriptor, const std::string& line);
    static void KeepInStep(int toOther, Words& fromOther, Steps& own, double frameSeconds);
    static Words& FromParent();

    pid_t m_Pid = -1;
    std::optional<int> m_ExitStatus;
    CDescriptor m_ToChild;
    CDescriptor m_FromChildEnd;
    Words m_FromChild;
    Steps m_Steps;
};

// Called before every frame by a test that may meet a second player: keeps this process in step with the other, be
// this the parent of `peer` or the child of another.
void KeepInStepWithPeer(std::optional<PeerProcess>& peer, double frameSeconds);

}  // namespace test
