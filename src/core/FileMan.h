// Keeps a reader's position and holds every read inside its length.
#pragma once

#include "core/File.h"

class FileMan : public File {
public:
    int Read(void* destination, int size) override;
    // The position may leave the file; reads there deliver nothing.
    void Seek(int offset, fileorigin origin) override;
    int Tell() const override { return m_nPosition; }
    int Length() const override { return m_nLength; }

    // How many bytes can still be read.
    int Remaining() const;
    // Whether any read so far asked for more than there was.
    bool IsOverrun() const { return m_bOverrun; }

protected:
    explicit FileMan(int length) : m_nLength(length) {}

    // Moves past at most `size` bytes and returns how many there were.
    int Advance(int size);

    // Copies `size` bytes, all known to exist, from the current position without moving it.
    virtual void ReadMan(void* destination, int size) = 0;
    // Told of every move that Seek makes.
    virtual void SeekMan(int position) {}

private:
    int m_nPosition = 0;
    int m_nLength;
    bool m_bOverrun = false;
};
