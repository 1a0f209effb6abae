// Writes the ".nscr" story and tutorial scripts of the *.script.yaml files.
#pragma once

#include "sandbox/pack/Output.h"
#include "sandbox/pack/Packer.h"

namespace pack {

void WriteScripts(const Sources& sources, Output& output);

}  // namespace pack
