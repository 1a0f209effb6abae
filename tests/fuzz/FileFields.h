// Where the number fields of a resource file lie, found by walking the file as its format is written down, apart
// from the game's own readers. The cases at the edges and the fuzzer's seeds set them to the values that break
// careless readers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"

namespace fuzz {

struct FileField {
    // "element.tag", "key.start": the same name wherever the record recurs.
    std::string name;
    int offset;
    // 1, 2 or 4 bytes.
    int width;
    bool isFloat = false;
    // What the format masks each stored byte with: a protected chart's body.
    std::uint8_t mask = 0;
    // A whole number written out as decimal text inside a text whose 4-byte length lies here, as a script's JSON
    // holds its numbers: the value replaces the digits and the length follows. -1 for a number stored as bytes.
    int countedAt = -1;
};

// The fields of a file of that extension (".ngui", ".nspr", ".nani", ".nact", ".spar", ".sgpar", ".nmap",
// ".nzone", ".nai", ".nscr", ".tbl", and ".cfg" for the settings file), in file order, as far as the file can be
// followed. Flags and colour bytes are left out.
std::vector<FileField> NumberFields(std::string_view extension, Input file);

// The values that each field meets: for integers the largest and smallest of its width (a number written as text, of
// an int), -1 and 0; for floats also 2^31, ±1e30, NaN and infinity.
std::vector<double> EdgeValues(const FileField& field);

// The file with the field set to the value, cut to its width. A number written as text may change the file's size,
// which moves the fields after it: set several from the last one back.
Bytes WithValue(Input file, const FileField& field, double value);

// Each file with each field that its first occurrences name set to each edge value, at most `perName` of them for a
// name over all the files.
std::vector<Bytes> EdgeVariants(std::string_view extension, const std::vector<Bytes>& files, int perName);

}  // namespace fuzz
