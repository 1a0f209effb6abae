/*
 * Reads the wall clock through a replaceable source guarded by one mutex, and derives the wrapping
 * millisecond counters from that reading. Each counter goes through GetWallTime, so a source set
 * with SetClockSource shifts them together.
 */
#include "core/Clock.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

struct ClockSource {
    std::mutex mutex;
    std::function<WallTime()> now;
};

// Built on first use, because constructors read the clock while the library loads.
ClockSource& Source() {
    static ClockSource source;
    return source;
}

}  // namespace

WallTime GetWallTime() {
    ClockSource& source = Source();
    const std::lock_guard lock(source.mutex);
    // The source runs with the mutex held, so it must not call GetWallTime or SetClockSource
    // itself.
    return source.now ? source.now() : std::chrono::system_clock::now();
}

void SetClockSource(std::function<WallTime()> now) {
    ClockSource& source = Source();
    const std::lock_guard lock(source.mutex);
    source.now = std::move(now);
}

std::uint32_t GetTickCount() {
    const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(GetWallTime().time_since_epoch());
    return static_cast<std::uint32_t>(elapsed.count());
}

std::uint32_t TimeGetTime() {
    return GetTickCount();
}

std::int64_t GetTime() {
    return static_cast<std::int32_t>(GetTickCount());
}

std::int64_t GetDiffTime(std::int64_t first, std::int64_t second) {
    // Unsigned subtraction survives the wrap: 5 minus -6 gives 11. Readings must lie less than
    // 2^31 ms apart, about 24 days.
    const std::uint32_t difference = static_cast<std::uint32_t>(first) - static_cast<std::uint32_t>(second);
    return std::abs(std::int64_t{static_cast<std::int32_t>(difference)});
}

std::int64_t GetDiffTime(std::int64_t since) {
    return GetDiffTime(GetTime(), since);
}
