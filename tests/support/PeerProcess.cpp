/*
 * Starts the running program again for one named test and exchanges newline-terminated lines with
 * it over two socket pairs. What arrives collects in a Words: Read cuts it into lines, a clock
 * line replaces the last clock, any other line joins a set, and the Has, Await and ValueOf calls
 * look there. The parent keeps its Words in the object, the child in a static, and both go through
 * the same Read, Send and KeepInStep. Wait and HasEnded share one stored exit status.
 */
#include "tests/support/PeerProcess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace test {
namespace {

// Must stay above kFromParent and kToParent, the numbers 3 and 4 that the child's ends are moved
// to.
constexpr int kLowestEnd = 10;
// Only its presence counts: IsChild does not look at the value.
constexpr char kChildVariable[] = "ARPG_PEER_PROCESS";
// Marks a line that gives the sender's game clock rather than a word.
constexpr char kClockMark = '@';
// How far one clock may run ahead of the other, in microseconds. Above the longest frame, so that the two never
// wait for each other at once.
constexpr std::int64_t kClockSlack = 100'000;

struct Pipe {
    CDescriptor read;
    CDescriptor write;
};

// A pair of sockets rather than a pipe, so that writing to a process that has ended raises no signal.
Pipe OpenPipe() {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()) != 0)
        throw std::runtime_error("no pipe for the second player");
    // Above the child's numbers, so that no end is overwritten before it is moved.
    const auto lifted = [](int end) {
        CDescriptor original(end);
        // Gives the lowest free number from kLowestEnd up, and sets close-on-exec on the new
        // descriptor, which a plain duplicate would not have.
        return CDescriptor(fcntl(original.Get(), F_DUPFD_CLOEXEC, kLowestEnd));
    };
    return {lifted(ends[0]), lifted(ends[1])};
}

}  // namespace

PeerProcess::PeerProcess(const std::string& testName, const Environment& environment) {
    std::vector<std::string> arguments{"/proc/self/exe", "--gtest_filter=" + testName,
                                       "--gtest_also_run_disabled_tests"};
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) variables.emplace_back(*entry);
    for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
    variables.push_back(fmt::format("{}=1", kChildVariable));

    // The result points into the strings and ends with the null that posix_spawn needs. The
    // vectors of strings must therefore stay unchanged until the child has been started.
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (std::string& text : texts) result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(variables);

    // The duplicates lose the close-on-exec flag, the originals keep it.
    Pipe toChild = OpenPipe();
    Pipe fromChild = OpenPipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild.read.Get(), kFromParent);
    posix_spawn_file_actions_adddup2(&actions, fromChild.write.Get(), kToParent);
    const int spawned = posix_spawn(&m_Pid, argv.front(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("the second player could not be started");
    // Only this process's ends are kept. If a copy of the child's writing end stayed open here,
    // the read in Words::Read would never return zero, and an Await would hang after the child has
    // ended.
    m_ToChild = std::move(toChild.write);
    m_FromChildEnd = std::move(fromChild.read);
    m_FromChild.descriptor = m_FromChildEnd.Get();
}

// HasEnded also collects a child that has just finished, so the signal goes only to one that still
// runs. The Wait after it leaves no zombie process behind.
PeerProcess::~PeerProcess() {
    if (HasEnded()) return;
    kill(m_Pid, SIGTERM);
    Wait();
}

int PeerProcess::Wait() {
    // The system hands out the status of an ended child once, so later calls must answer from the
    // stored one.
    if (m_ExitStatus) return *m_ExitStatus;
    int status = 0;
    // A signal can interrupt the wait, which then returns -1 and is begun again.
    while (waitpid(m_Pid, &status, 0) < 0) {
    }
    // As in a shell, an end by signal counts from 128: SIGTERM, number 15, gives 143 and so cannot
    // pass for a test's 0.
    m_ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *m_ExitStatus;
}

bool PeerProcess::HasEnded() {
    if (m_ExitStatus) return true;
    int status = 0;
    // With WNOHANG the call returns 0 at once while the child still runs.
    if (waitpid(m_Pid, &status, WNOHANG) != m_Pid) return false;
    m_ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

void PeerProcess::Tell(const std::string& word) {
    Write(m_ToChild.Get(), word);
}

bool PeerProcess::HasSaid(const std::string& word) {
    return m_FromChild.Has(word);
}

bool PeerProcess::AwaitSaid(const std::string& word) {
    return m_FromChild.Await([&] { return m_FromChild.heard.contains(word); });
}

// When several of the words have been heard, the order of `words` decides, not the order in which
// they came.
std::string PeerProcess::AwaitSaidAny(const std::vector<std::string>& words) {
    const auto said = [&]() -> const std::string* {
        for (const std::string& word : words) {
            if (m_FromChild.heard.contains(word)) return &word;
        }
        return nullptr;
    };
    m_FromChild.Await([&] { return said() != nullptr; });
    return said() ? *said() : std::string();
}

std::optional<std::string> PeerProcess::AwaitValue(const std::string& name) {
    m_FromChild.Await([&] { return m_FromChild.ValueOf(name).has_value(); });
    return m_FromChild.ValueOf(name);
}

void PeerProcess::KeepInStep(double frameSeconds) {
    KeepInStep(m_ToChild.Get(), m_FromChild, m_Steps, frameSeconds);
}

void PeerProcess::KeepInStepWithParent(double frameSeconds) {
    // Static because a child has one parent: its clock runs on through all calls in this process.
    static Steps steps;
    KeepInStep(kToParent, FromParent(), steps, frameSeconds);
}

// Waits until the other clock is at most kClockSlack behind the end of this frame, then moves the
// own clock there. With the own clock at 200000 and a frame of a sixtieth of a second, the next is
// 216667, so the other must have announced at least 116667.
void PeerProcess::KeepInStep(int toOther, Words& fromOther, Steps& own, double frameSeconds) {
    // Lost on a process that has ended, which takes no more.
    const auto announce = [&] { Send(toOther, kClockMark + std::to_string(own.clock)); };
    // The starting clock goes out before any waiting. Without it both sides would wait for a first
    // clock that neither had sent.
    if (!std::exchange(own.begun, true)) announce();
    const std::int64_t next = own.clock + std::llround(frameSeconds * 1e6);
    // Takes in the clocks that have already arrived, so that the loop blocks only when the newest
    // of them is too old.
    fromOther.Read(false);
    while (!fromOther.ended && (!fromOther.clock || *fromOther.clock < next - kClockSlack)) fromOther.Read(true);
    own.clock = next;
    announce();
}

void KeepInStepWithPeer(std::optional<PeerProcess>& peer, double frameSeconds) {
    if (peer) {
        peer->KeepInStep(frameSeconds);
    } else if (PeerProcess::IsChild()) {
        PeerProcess::KeepInStepWithParent(frameSeconds);
    }
}

bool PeerProcess::IsChild() {
    return Given(kChildVariable).has_value();
}

std::optional<std::string> PeerProcess::Given(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void PeerProcess::Say(const std::string& word) {
    Write(kToParent, word);
}

bool PeerProcess::Heard(const std::string& word) {
    return FromParent().Has(word);
}

bool PeerProcess::AwaitHeard(const std::string& word) {
    Words& words = FromParent();
    return words.Await([&] { return words.heard.contains(word); });
}

std::optional<std::string> PeerProcess::AwaitHeardValue(const std::string& name) {
    Words& words = FromParent();
    words.Await([&] { return words.ValueOf(name).has_value(); });
    return words.ValueOf(name);
}

// The words are a few bytes each, far below what the sockets hold, so a write never blocks or splits.
void PeerProcess::Write(int descriptor, const std::string& word) {
    if (!Send(descriptor, word)) throw std::runtime_error("the other player did not take the word " + word);
}

bool PeerProcess::Send(int descriptor, const std::string& line) {
    const std::string terminated = line + "\n";
    // MSG_NOSIGNAL turns a write to an ended process into a plain failure instead of a SIGPIPE
    // that would end this one. A line taken only in part counts as a failure too.
    return send(descriptor, terminated.data(), terminated.size(), MSG_NOSIGNAL) == std::ssize(terminated);
}

PeerProcess::Words& PeerProcess::FromParent() {
    static Words words = [] {
        // Read goes on until nothing is left, so on a blocking descriptor its last round would
        // stand still even when asked not to wait.
        fcntl(kFromParent, F_SETFL, fcntl(kFromParent, F_GETFL) | O_NONBLOCK);
        return Words{.descriptor = kFromParent};
    }();
    return words;
}

bool PeerProcess::Words::Has(const std::string& word) {
    Read(false);
    return heard.contains(word);
}

void PeerProcess::Words::Read(bool wait) {
    if (ended) return;
    if (wait) {
        pollfd watched = {descriptor, POLLIN};
        // There is no time limit. The call also returns when the other side closes, and it is
        // repeated after a signal.
        while (poll(&watched, 1, -1) < 0) {
        }
    }
    std::array<char, 256> chunk;
    ssize_t count;
    while ((count = read(descriptor, chunk.data(), chunk.size())) > 0) pending.append(chunk.data(), count);
    // The other process has closed its end: it has ended.
    if (count == 0) ended = true;
    // Only whole lines are taken. Of "struck\nhp=12" the word "struck" is heard, and "hp=12" stays
    // in `pending` until the rest of its line arrives.
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
        const std::string line = pending.substr(0, end);
        if (line.starts_with(kClockMark)) {
            clock = std::stoll(line.substr(1));
        } else {
            heard.insert(line);
        }
    }
}

std::optional<std::string> PeerProcess::Words::ValueOf(const std::string& name) const {
    const std::string prefix = name + "=";
    // The set is sorted, so the first entry not below "hp=" is the value if there is one: from
    // "hp=1200" the text after the prefix is "1200". If a name were used twice, the value that
    // sorts first as text would win.
    const auto found = heard.lower_bound(prefix);
    if (found == heard.end() || !found->starts_with(prefix)) return std::nullopt;
    return found->substr(prefix.size());
}

template <class Found>
bool PeerProcess::Words::Await(const Found& found) {
    // `found` is tested before `ended`, so a word that arrived together with the other's end still
    // counts.
    for (Read(false); !found(); Read(true)) {
        if (ended) return false;
    }
    return true;
}

}  // namespace test
