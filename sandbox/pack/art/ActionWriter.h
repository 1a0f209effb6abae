// Writes the ".nact" files of the *.actions.yaml files.
#pragma once

#include "sandbox/pack/art/AnimationWriter.h"

namespace pack {

void WriteActions(const Sources& sources, const AnimationOutlines& animations, Output& output);

}  // namespace pack
