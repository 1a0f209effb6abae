/*
 * Reads a name of 0 to 255 bytes and reports a length outside that range before passing over it.
 */
#include "ui/toolkit/ResourceName.h"

#include "engine/io/Diagnostics.h"

namespace {
constexpr int kMaxNameLength = 255;
}

std::string ReadResourceName(FileMem& file, std::int64_t length) {
    // The range is checked before the cast, so narrowing to int cannot change the length.
    if (length >= 0 && length <= kMaxNameLength) return file.ReadText(static_cast<int>(length));
    engine::Report(engine::Diagnostic::Kind::BadData, "resource name of length " + std::to_string(length));
    file.Skip(file.BoundCount(length));
    return {};
}
