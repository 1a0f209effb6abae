// The set buffs that a team completes, and the markers that show which of its heroes belong together.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "state/records/HeroRecords.h"
#include "ui/toolkit/widgets/NUiPane.h"

// By party buff id, the heroes that complete it.
using PartySets = std::map<int, std::vector<int>>;

// A place whose hero id is below 1 is empty.
PartySets FindPartySets(std::span<const stCharMiniInfo> team);

// The hero's first two sets, each in the colour of its place among the team's. `pane` shows when there is any. The
// sets past the fifth have no colour of their own and get `laterFrame`, or no marker at all without one.
void ShowSetMarkers(NUiPane* pane, NUiPane* first, NUiPane* second, int heroId, const PartySets& sets,
                    std::optional<int> laterFrame = kNoFrame);
