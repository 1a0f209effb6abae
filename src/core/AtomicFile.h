// Replaces a file so that a crash, a power cut or a full disk leaves either the old contents or the new, never a
// mixture. The new contents go to a temporary file beside it, which takes the name only once it is whole and on
// the disk.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Only the app's own user may read the file. False when it was left as it was.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> contents);

// Removes the temporaries that writes of this file left beside it when the app was killed in the middle of them.
// Nothing reads them, and each holds a whole copy. A writer does this before it starts.
void RemoveStaleTemporaries(const std::string& path);

// The same for contents that come in parts. A writer that is not committed leaves the old file as it was.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False once anything failed; the rest is then ignored.
    bool Write(std::span<const std::uint8_t> bytes);
    // Puts the new contents in place. True when they are there and on the disk.
    bool Commit();

private:
    void Abandon();

    std::string m_strPath;
    std::string m_strTemporary;
    int m_nFile = -1;
    bool m_bGood = false;
};
