// The bounded reader of all bytes that come from outside: resource files, the settings, packets.
//
// No read fails or leaves the block. One that finds too few bytes uses up the rest and sets IsOverrun(), so a parser
// may read a whole record and ask once at the end.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/FileMan.h"

static_assert(std::endian::native == std::endian::little, "fields are copied straight from little-endian formats");

class FileMem : public FileMan {
public:
    // Reads a block that the caller keeps alive.
    explicit FileMem(std::span<const std::uint8_t> block);
    // Takes the block over.
    explicit FileMem(std::vector<std::uint8_t>&& block);
    // The whole of a resource file, found through the search path. A missing file is reported as a diagnostic.
    static std::optional<FileMem> Open(std::string_view fileName);

    FileMem(FileMem&&) = default;
    FileMem& operator=(FileMem&&) = default;

    using FileMan::Read;

    // Fills a number, enumeration or plain record; it keeps its value unless all its bytes are there.
    template <class T>
    requires std::is_trivially_copyable_v<T>
    bool Read(T& field) {
        const std::span<const std::uint8_t> bytes = ReadBytes(sizeof(T));
        if (bytes.size() != sizeof(T)) return false;
        std::memcpy(&field, bytes.data(), sizeof(T));
        return true;
    }
    // One byte; any but 0 is true.
    bool Read(bool& field);

    // The next value, or `fallback` past the end.
    template <class T>
    T Get(T fallback = {}) {
        Read(fallback);
        return fallback;
    }

    // A view of at most `size` bytes, valid as long as the block.
    std::span<const std::uint8_t> ReadBytes(int size);
    // A field of `size` bytes as text, up to its first zero byte if it has one.
    std::string ReadText(int size);
    void Skip(int size) { Advance(size); }

    // A count found in the data, cut to between 0 and the number of records of `recordSize` bytes that can follow.
    int BoundCount(std::int64_t count, int recordSize = 1) const;

protected:
    void ReadMan(void* destination, int size) override;

private:
    std::vector<std::uint8_t> m_OwnedBlock;
    const std::uint8_t* m_pBlock;
};
