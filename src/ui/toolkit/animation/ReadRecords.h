// What the readers of the animation and particle files share.
#pragma once

#include <cstdint>

#include "core/FileMem.h"
#include "engine/base/Geometry.h"

// Calls `readOne` as often as the count says. Past the end of a truncated file all records would read as the same
// zeros, so the list ends with the first one that is cut.
template <class Count, class ReadOne>
void ReadRecords(FileMem& file, ReadOne readOne) {
    const std::int64_t count = file.Get<Count>();
    for (std::int64_t i = 0; i < count && !file.IsOverrun(); ++i) readOne();
}

inline engine::Vec2 ReadPoint(FileMem& file) {
    return {file.Get<float>(), file.Get<float>()};
}
