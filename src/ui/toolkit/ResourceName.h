// The names of sheets, images and fonts inside the toolkit's files: a length, then that many bytes.
#pragma once

#include <cstdint>
#include <string>

#include "core/FileMem.h"

// A malformed length is reported and gives no name. The bytes it covers are passed over, so the record can go on.
std::string ReadResourceName(FileMem& file, std::int64_t length);

template <class Length>
std::string ReadResourceName(FileMem& file) {
    return ReadResourceName(file, file.Get<Length>());
}
