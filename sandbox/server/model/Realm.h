// All that the stand-in servers know, in memory: the accounts, what they share, and what the gateway announces.
// The servers run on threads of their own, so whoever touches the realm holds its lock; a web handler already does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "sandbox/server/model/Account.h"
#include "sandbox/server/model/Charts.h"
#include "sandbox/server/model/Parts.h"

namespace server {

inline constexpr const char* kLoopback = "127.0.0.1";

// In seconds.
inline constexpr int kHour = 60 * 60;
inline constexpr int kDay = 24 * kHour;

// Seconds on the game's own clock, so that a test that moves it moves the server too.
std::int64_t Now();
// 0 once the moment has passed.
int SecondsUntil(std::int64_t moment);
// Until the week starts anew with a Monday, at midnight of the clock's local time.
int SecondsLeftInWeek();

class Realm {
public:
    static constexpr int kFirstUid = 1001;

    struct PatchArchive {
        int version;
        std::string name;
    };

    explicit Realm(const std::filesystem::path& resourceDir) : charts(resourceDir) {}

    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(m_Mutex); }

    // From `preset`, with a name and a password of its own. An account stays at its address for good.
    Account& CreateAccount();
    Account* FindAccount(int uid);
    template <class Test>
    Account* FindAccountIf(Test test) {
        for (auto& [uid, account] : accounts) {
            if (test(account)) return &account;
        }
        return nullptr;
    }

    // State that a feature shares among accounts. T is a plain struct, or has a constructor from `Realm&`.
    template <class T>
    T& Part() {
        return m_Parts.Get<T>(*this);
    }

    // From 0 to `count` - 1. The sequence is the same in every run, and leaves the game's dice alone.
    int Roll(int count);

    const Charts charts;
    std::map<int, Account> accounts;
    Preset preset = Preset::New;

    // While not empty the gateway turns players away to this page.
    std::string closedNoticeUrl;
    // The newest version of the app; 0 lets every version in.
    float clientVersion = 0;
    int resourceVersion = 0;
    std::vector<PatchArchive> patchArchives;
    // A client that wakes up on another day goes back to the title.
    int day = 1;
    // From Sunday = 1 to Saturday = 7. Unset, it is the clock's, as the machine that the server runs on reckons it.
    std::optional<int> weekday;
    int Weekday() const;

    // Where the servers listen on loopback; 0 for one that does not run.
    int webPort = 0;
    int chatPort = 0;
    int fieldPort = 0;
    int raidLobbyPort = 0;

private:
    std::mutex m_Mutex;
    Parts m_Parts;
    std::mt19937 m_Dice;
};

// Differs from run to run, so that two devices never hold the same password or token.
std::string MakeSecret();

}  // namespace server
