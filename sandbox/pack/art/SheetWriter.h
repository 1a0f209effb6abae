// Writes the ".nspr" files, each with its image inside. A sheet whose drawing has not changed is not drawn again.
#pragma once

#include "sandbox/pack/Output.h"
#include "sandbox/pack/art/SheetCatalogue.h"

namespace pack {

void WriteSheets(const SheetCatalogue& sheets, Output& output);

}  // namespace pack
