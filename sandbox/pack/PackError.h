// A mistake in the content. Packing stops at the first one.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace pack {

struct Place {
    // "heroes/Hero.tsv:12", or the file alone when the line is 0.
    std::string ToString() const { return line > 0 ? file.string() + ":" + std::to_string(line) : file.string(); }

    std::filesystem::path file;
    int line = 0;
};

// what() is "file:line: reason".
class PackError : public std::runtime_error {
public:
    PackError(const Place& place, const std::string& reason) : runtime_error(place.ToString() + ": " + reason) {}
};

}  // namespace pack
