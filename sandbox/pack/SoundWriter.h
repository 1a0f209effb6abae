// Generates the sounds of the *.sounds.tsv files, each a few plain notes.
// They are WAV data under the ".ogg" and ".mp3" names that the game asks for: the mixer goes by content.
#pragma once

#include "sandbox/pack/Output.h"
#include "sandbox/pack/Packer.h"

namespace pack {

void WriteSounds(const Sources& sources, Output& output);

}  // namespace pack
