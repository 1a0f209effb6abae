// Writes the ".nai" scripts of the *.ai.yaml files.
#pragma once

#include "sandbox/pack/Output.h"
#include "sandbox/pack/Packer.h"

namespace pack {

void WriteAiScripts(const Sources& sources, Output& output);

}  // namespace pack
