// Writes the ".nmap" files of the *.map.yaml files.
#pragma once

#include "sandbox/pack/Output.h"
#include "sandbox/pack/art/SheetCatalogue.h"

namespace pack {

void WriteMaps(const Sources& sources, const SheetCatalogue& sheets, Output& output);

}  // namespace pack
