// What this process has cost so far, as the system counts it.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace bench {

// Processor time of all threads, user and system, in seconds since the program was started.
inline double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Resident memory in megabytes (of 2^20 bytes), shared pages included.
inline double ResidentMegabytes() {
    constexpr double kMegabyte = 1 << 20;
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

}  // namespace bench
