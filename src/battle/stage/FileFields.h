// The plain fields of the map, zone and AI files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

#include "core/FileMem.h"

// The count in front of a list whose records take at least `recordSize` bytes.
inline int ReadCount(FileMem& file, int recordSize) {
    const auto count = file.Get<std::int32_t>();
    return file.BoundCount(count, recordSize);
}

template <class... Fields>
requires(std::is_trivially_copyable_v<Fields>&&...) void WriteFields(std::FILE* file, const Fields&... fields) {
    (std::fwrite(&fields, sizeof fields, 1, file), ...);
}
