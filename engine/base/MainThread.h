// The one way for another thread to reach the game, whose state all lives on the main thread.
#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Queues `call` for the next frame. Safe on any thread; never runs it inline.
void RunOnMainThread(std::function<void()> call);

// Runs the calls queued so far, in order. Those that they queue wait for the next frame.
void DrainMainThreadCalls();

// Blocks until a call is queued, or for at most `timeout`; tells whether one is. A manual clock uses this to wait for
// what another thread hands over.
bool WaitForMainThreadCall(std::chrono::milliseconds timeout);

}  // namespace engine
