// Owns a socket or the end of a pipe.
#pragma once

#include <unistd.h>

#include <utility>

class CDescriptor {
public:
    CDescriptor() = default;
    // Takes the result of the call that opened it; -1 gives a closed descriptor.
    explicit CDescriptor(int descriptor) : m_nDescriptor(descriptor) {}
    CDescriptor(CDescriptor&& other) noexcept : m_nDescriptor(std::exchange(other.m_nDescriptor, kClosed)) {}
    CDescriptor& operator=(CDescriptor other) noexcept {
        std::swap(m_nDescriptor, other.m_nDescriptor);
        return *this;
    }
    ~CDescriptor() { Close(); }

    int Get() const { return m_nDescriptor; }
    bool IsOpen() const { return m_nDescriptor != kClosed; }
    void Close() {
        if (IsOpen()) close(std::exchange(m_nDescriptor, kClosed));
    }

private:
    static constexpr int kClosed = -1;
    int m_nDescriptor = kClosed;
};
