// The desktop program's command line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace desktop {

struct Options {
    engine::Size windowSize{1136, 640};
    std::string dataFolder;
    // Quit after this many frames.
    std::optional<int> frames;
    // Where the last of those frames is saved; empty for nowhere.
    std::string screenshot;
    bool help = false;
};

// Takes the arguments after the program's name. Throws std::invalid_argument with one line for the user.
Options ParseOptions(std::span<const std::string_view> arguments);

std::string Usage();

}  // namespace desktop
