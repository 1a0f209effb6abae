// A mutex, and the guard that holds it for a scope.
#pragma once

#include <mutex>

class CMutex {
public:
    class Guard {
    public:
        explicit Guard(CMutex& mutex) : m_Mutex(mutex) { m_Mutex.On(); }
        ~Guard() { m_Mutex.Off(); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        CMutex& m_Mutex;
    };

    void On() { m_Mutex.lock(); }
    void Off() { m_Mutex.unlock(); }

private:
    std::mutex m_Mutex;
};
