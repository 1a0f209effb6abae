// The desktop program's command line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "sandbox/server/model/Presets.h"

namespace desktop {

struct Options {
    engine::Size windowSize{1136, 640};
    std::string dataFolder;
    // Empty for the sample content of this build.
    std::string resourceFolder;
    // "host:port" of a running web server. Empty starts the stand-in servers, with accounts of that preset.
    std::string webHost;
    server::Preset account = server::Preset::Veteran;
    // Quit after this many frames.
    std::optional<int> frames;
    // Where the last of those frames is saved; empty for nowhere.
    std::string screenshot;
    // Quit as soon as the hub takes input; running out of frames before that is a failure.
    bool untilHub = false;
    bool help = false;
};

// Takes the arguments after the program's name. Throws std::invalid_argument with one line for the user.
Options ParseOptions(std::span<const std::string_view> arguments);

std::string Usage();

}  // namespace desktop
