// What a test of the whole game sets up before anything else and takes down last: a clock that only moves when it is
// told to, dice that always fall alike, and an ear on the diagnostic channel.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>

#include "core/Clock.h"

namespace test {

class Surroundings {
protected:
    Surroundings();
    // Fails the test for every report that was not expected.
    ~Surroundings();

    void AdvanceClock(std::chrono::duration<double> time);
    void ExpectMissing(std::string subject) { m_Expected.insert(std::move(subject)); }
    void AllowMissing(std::string subject) { m_Allowed.insert(std::move(subject)); }

private:
    std::atomic<WallTime> m_Now;
    std::mutex m_ReportsMutex;
    std::set<std::string> m_Reports;
    std::set<std::string> m_Expected;
    std::set<std::string> m_Allowed;
};

}  // namespace test
