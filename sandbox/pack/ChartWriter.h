// Packs <Chart>.tsv files into the game's charts: Hero.tsv into "tb_Hero.tbl", String.tsv into "tb_String_ENG.tbl" and
// its twelve siblings. The files of one name are merged, and a chart without any is packed empty.
#pragma once

#include "sandbox/pack/Output.h"
#include "sandbox/pack/Packer.h"

namespace pack {

void WriteCharts(const Sources& sources, Output& output);

}  // namespace pack
