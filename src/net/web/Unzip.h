// Unpacks the patcher's archives. Their names and those of their entries come from the network.
#pragma once

#include <string>
#include <string_view>

// False for an empty or absolute name, and for one with a ".." step or a zero byte.
bool StaysInsideFolder(std::string_view name);

// Creates the folders on the way to a file.
bool CreateParentFolders(const std::string& file);

// Writes the entries in order, and stops with false at the first that is damaged, would leave the folder or cannot be
// written whole. Those before it stay.
bool UnzipInto(const std::string& archive, const std::string& folder);
