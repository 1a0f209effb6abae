// Links each font name of the *.fonts.tsv files to a font that is installed on this system.
#pragma once

#include "sandbox/pack/Output.h"
#include "sandbox/pack/Packer.h"

namespace pack {

// The first that is installed of the file names in `candidates`, which spaces separate.
std::filesystem::path FindInstalledFont(std::string_view candidates, const Place& place);

void WriteFonts(const Sources& sources, Output& output);

}  // namespace pack
