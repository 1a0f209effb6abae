// Writes the ".nspr" files, each with its image inside. A sheet whose drawing has not changed is not drawn again.
#pragma once

#include "sandbox/pack/Output.h"
#include "sandbox/pack/art/SheetCatalogue.h"

namespace pack {

// `name` is without ".nspr".
void WriteSheet(const std::string& name, const Sheet& sheet, Output& output);
void WriteSheets(const SheetCatalogue& sheets, Output& output);

}  // namespace pack
