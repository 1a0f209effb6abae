// The plain fields of the map, zone and AI files.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

#include "core/FileMem.h"
#include "engine/base/Geometry.h"

// The count in front of a list whose records take at least `recordSize` bytes.
inline int ReadCount(FileMem& file, int recordSize) {
    const auto count = file.Get<std::int32_t>();
    return file.BoundCount(count, recordSize);
}

// A place, size or offset in map space. The game turns them into whole numbers (a character's depth is its y) and
// adds them up, so a file's value is held within this, a thousand screens' width, far beyond any map.
inline constexpr float kLargestCoordinate = 1'000'000;

// NaN reads as 0.
inline float ReadCoordinate(FileMem& file) {
    const auto value = file.Get<float>();
    return std::isnan(value) ? 0 : std::clamp(value, -kLargestCoordinate, kLargestCoordinate);
}
inline engine::Vec2 ReadMapPoint(FileMem& file) {
    const float x = ReadCoordinate(file);
    return {x, ReadCoordinate(file)};
}
inline engine::Rect ReadMapArea(FileMem& file) {
    const engine::Vec2 origin = ReadMapPoint(file);
    const engine::Vec2 size = ReadMapPoint(file);
    return {origin.x, origin.y, size.x, size.y};
}

template <class... Fields>
requires(std::is_trivially_copyable_v<Fields>&&...) void WriteFields(std::FILE* file, const Fields&... fields) {
    (std::fwrite(&fields, sizeof fields, 1, file), ...);
}
