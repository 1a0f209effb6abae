// The game's one source of wall-clock time, and the millisecond counters built on it. Safe on any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

using WallTime = std::chrono::system_clock::time_point;

WallTime GetWallTime();
// An empty source restores the system's clock.
void SetClockSource(std::function<WallTime()> source);

// Milliseconds that wrap at 32 bits: only the difference of two readings means anything.
std::uint32_t GetTickCount();
std::uint32_t TimeGetTime();
// The same count, sign-extended.
std::int64_t GetTime();
// Milliseconds between two readings of GetTime, in either order.
std::int64_t GetDiffTime(std::int64_t first, std::int64_t second);
std::int64_t GetDiffTime(std::int64_t since);
