// A thread that waits for input on a descriptor and can be stopped at once, wherever it waits.
#pragma once

#include <functional>
#include <thread>

#include "net/realtime/CDescriptor.h"

class CThread {
public:
    ~CThread() { End(); }

    // Calls `onReadable` on the new thread whenever `descriptor` has input. Does nothing when it already runs.
    bool Begin(int descriptor, std::function<void()> onReadable);
    // Returns once the thread has ended; only then may the descriptor be closed.
    void End();
    bool IsRun() const { return m_Thread.joinable(); }

private:
    static void ThreadProc(int descriptor, const CDescriptor& stopSignal, const std::function<void()>& onReadable);

    // The writing end of a pipe that the thread watches too: closing it wakes the thread.
    CDescriptor m_KeepRunning;
    std::thread m_Thread;
};
