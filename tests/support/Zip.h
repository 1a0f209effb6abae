// Zip archives for the patcher's tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace test {

enum class Compression { Deflated, Stored };

// The bytes of an archive of these names and contents.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries,
                Compression compression = Compression::Deflated);

}  // namespace test
