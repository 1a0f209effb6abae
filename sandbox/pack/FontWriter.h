// Links each font name of the *.fonts.tsv files to a font that is installed on this system.
#pragma once

#include "sandbox/pack/Output.h"
#include "sandbox/pack/Packer.h"

namespace pack {

void WriteFonts(const Sources& sources, Output& output);

}  // namespace pack
