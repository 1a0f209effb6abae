/*
 * Runs a callback on a second thread whenever a descriptor has input, and stops that thread by
 * closing the writing end of a pipe it polls as well.
 */
#include "net/realtime/CThread.h"

#include <fcntl.h>
#include <poll.h>

#include <array>

bool CThread::Begin(int descriptor, std::function<void()> onReadable) {
    if (IsRun()) return true;
    std::array<int, 2> ends;
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return false;
    m_KeepRunning = CDescriptor(ends[1]);
    m_Thread = std::thread(ThreadProc, descriptor, CDescriptor(ends[0]), std::move(onReadable));
    return true;
}

void CThread::End() {
    if (!IsRun()) return;
    m_KeepRunning.Close();
    m_Thread.join();
}

void CThread::ThreadProc(int descriptor, const CDescriptor& stopSignal, const std::function<void()>& onReadable) {
    constexpr int kNoTimeOut = -1;
    for (;;) {
        std::array<pollfd, 2> watched = {{{stopSignal.Get(), POLLIN}, {descriptor, POLLIN}}};
        if (poll(watched.data(), watched.size(), kNoTimeOut) < 0) continue;
        // Closing the writing end shows as POLLHUP, which poll reports unasked. Checked first, so
        // that a stop wins over waiting input.
        if (watched[0].revents != 0) return;
        onReadable();
    }
}
