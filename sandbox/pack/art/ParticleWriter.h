// Writes the ".spar" emitters and ".sgpar" groups of the *.particles.yaml files.
#pragma once

#include "sandbox/pack/Output.h"
#include "sandbox/pack/art/SheetCatalogue.h"

namespace pack {

void WriteParticles(const Sources& sources, const SheetCatalogue& sheets, Output& output);

}  // namespace pack
