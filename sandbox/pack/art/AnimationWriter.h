// Writes the ".nani" files of the *.animation.yaml files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/pack/Output.h"
#include "sandbox/pack/art/SheetCatalogue.h"
#include "ui/toolkit/animation/AniEvents.h"

namespace pack {

// What an action sequence needs to know of the motions that it shows.
struct MotionOutline {
    std::string name;
    int length = 0;
    // "end", "loop", "hold", "stay" or the name of the motion that follows.
    std::string then;
    Yaml layers;
};

// By animation name, without ".nani".
using AnimationOutlines = std::map<std::string, std::vector<MotionOutline>, std::less<>>;

AnimationOutlines WriteAnimations(const Sources& sources, const SheetCatalogue& sheets, Output& output);

// The index of the motion with that name or number.
int MotionIndex(const std::vector<MotionOutline>& motions, const std::string& motion, const Place& asker);
struct Ending {
    int frame;
    eANI_CONTROL control;
};

// The control event that does `then` after `length` frames. Any other word than the four is a switch.
std::optional<Ending> EndingOf(std::string_view then, int length);
// The frames of a list, or every frame below `length` for "all".
std::vector<int> ReadFrames(const Yaml& frames, int length);

}  // namespace pack
