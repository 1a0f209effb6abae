// What a parser needs of a source of bytes.
#pragma once

class File {
public:
    enum class fileorigin { Start = 0, Current = 1, End = 2 };

    virtual ~File() = default;

    // Copies at most `size` bytes and returns how many there were.
    virtual int Read(void* destination, int size) = 0;
    virtual void Seek(int offset, fileorigin origin) = 0;
    virtual int Tell() const = 0;
    virtual int Length() const = 0;
};
