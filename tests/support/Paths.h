// Where the tests find the build's products and leave their own.
#pragma once

#include <filesystem>

namespace test {

std::filesystem::path SourceDir();
// Holds the programs in "bin".
std::filesystem::path BuildDir();
// The packed sample content.
std::filesystem::path ResourceDir();

}  // namespace test
