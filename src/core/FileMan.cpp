/*
 * Clamps reads and moves against the file's length and leaves the copying to ReadMan, which relies
 * on the position that is kept here.
 */
#include "core/FileMan.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int FileMan::Read(void* destination, int size) {
    const int available = std::clamp(size, 0, Remaining());
    // Copies before Advance moves the position, because ReadMan starts from the current one.
    if (available > 0) ReadMan(destination, available);
    return Advance(size);
}

void FileMan::Seek(int offset, fileorigin origin) {
    // Summed in 64 bits, so a large offset cannot overflow.
    std::int64_t target = offset;
    if (origin == fileorigin::Current) target += m_nPosition;
    if (origin == fileorigin::End) target += m_nLength;

    using Limits = std::numeric_limits<int>;
    const int position = static_cast<int>(std::clamp<std::int64_t>(target, Limits::min(), Limits::max()));
    if (position == m_nPosition) return;
    SeekMan(position);
    m_nPosition = position;
}

int FileMan::Remaining() const {
    return m_nPosition < 0 || m_nPosition > m_nLength ? 0 : m_nLength - m_nPosition;
}

int FileMan::Advance(int size) {
    const int available = std::clamp(size, 0, Remaining());
    // A negative size counts as an overrun too.
    if (available != size) m_bOverrun = true;
    m_nPosition += available;
    return available;
}
