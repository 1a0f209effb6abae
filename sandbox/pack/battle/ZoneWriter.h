// Writes the ".nzone" files of the *.zones.yaml files.
#pragma once

#include "sandbox/pack/Output.h"
#include "sandbox/pack/Packer.h"

namespace pack {

void WriteZoneFiles(const Sources& sources, Output& output);

}  // namespace pack
