// Writes a ".ngui" file for each *.layout.yaml. The *.pieces.yaml files hold the pieces that all of them may use.
#pragma once

#include "sandbox/pack/Output.h"
#include "sandbox/pack/Packer.h"
#include "sandbox/pack/art/SheetCatalogue.h"

namespace pack {

void WriteLayouts(const Sources& layouts, const Sources& pieceFiles, const SheetCatalogue& sheets, Output& output);

}  // namespace pack
