// Compiles a folder of text content into the game's resource files.
#pragma once

#include <filesystem>
#include <vector>

namespace pack {

// All the content files of one kind, from every feature's folder, sorted by path.
using Sources = std::vector<std::filesystem::path>;

// Throws a PackError for the first mistake in the content.
void PackContent(const std::filesystem::path& contentDir, const std::filesystem::path& outDir);

}  // namespace pack
