/*
 * Turns the command line into an Options value by way of one table, kFlags. ParseOptions finds the
 * row whose name equals the argument, and the row's function checks the value and writes the
 * field; Usage prints the same rows, so an option and its help stay together. A repeated option
 * overwrites the earlier one. Every refusal leaves as std::invalid_argument, and the half-filled
 * options are lost with it.
 */
#include "desktop/Options.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace desktop {
namespace {

constexpr int kMaxWindowSide = 8192;
constexpr int kMaxPort = 65535;

// Accepts a text only if the whole of it is a number from 1 to max. The parser stops at the first
// character that is not a digit, so comparing end with last refuses "30x"; an empty or overflowing
// text sets the error, and "-5" parses but fails the test for being positive.
std::optional<int> ParseCount(std::string_view text, int max = std::numeric_limits<int>::max()) {
    int value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last && value > 0 && value <= max ? std::optional(value) : std::nullopt;
}

// Splits at the first cross: "1136x640" gives 1136 and 640, while "1136x640x2" leaves "640x2" as
// the height and is refused.
bool TakeSize(Options& options, std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return false;
    const std::optional<int> width = ParseCount(text.substr(0, cross), kMaxWindowSide);
    const std::optional<int> height = ParseCount(text.substr(cross + 1), kMaxWindowSide);
    if (!width || !height) return false;
    options.windowSize = {*width, *height};
    return true;
}

bool TakeFrames(Options& options, std::string_view text) {
    options.frames = ParseCount(text);
    return options.frames.has_value();
}

bool TakeAccount(Options& options, std::string_view text) {
    const std::optional<server::Preset> preset = server::ParsePreset(text);
    options.account = preset.value_or(options.account);
    return preset.has_value();
}

// The last colon splits off the port, so a host may hold colons itself: "[::1]:8080" has port
// 8080. The test against npos must come before the parse, since npos + 1 wraps to 0 and a bare
// "8080" would pass for a port.
bool TakeServer(Options& options, std::string_view text) {
    const std::size_t colon = text.rfind(':');
    options.webHost = text;
    return colon != text.npos && colon > 0 && ParseCount(text.substr(colon + 1), kMaxPort);
}

template <std::string Options::*Field>
bool TakeText(Options& options, std::string_view text) {
    options.*Field = text;
    // An empty text is refused because an empty field in Options means that the option was not
    // given.
    return !text.empty();
}

template <bool Options::*Field>
bool TakeSwitch(Options& options, std::string_view) {
    options.*Field = true;
    return true;
}

struct Flag {
    std::string_view name;
    // Empty for a flag that takes none.
    std::string_view value;
    // The value's name, in the column before this one, is both shown in the help and used to
    // decide whether the next argument is consumed.
    std::string_view meaning;
    // False refuses the value.
    bool (*take)(Options&, std::string_view value);
};

constexpr Flag kFlags[] = {
    {"--account", "new|veteran",
     "start from nothing, or with heroes and riches (default); with --server, the kind of its accounts", TakeAccount},
    {"--server", "HOST:PORT", "use a running web server instead of starting the stand-in", TakeServer},
    {"--resources", "DIR", "use these resource files instead of the sample content",
     TakeText<&Options::resourceFolder>},
    {"--size", "WxH", "size of the window in pixels (default: 1136x640)", TakeSize},
    {"--data", "DIR", "folder for settings and downloads (default: $XDG_DATA_HOME/arpg)",
     TakeText<&Options::dataFolder>},
    {"--frames", "N", "quit after N frames", TakeFrames},
    {"--until-hub", "", "with --frames: quit in the hub, and fail if it is not reached",
     TakeSwitch<&Options::untilHub>},
    {"--screenshot", "FILE", "with --frames: save the last frame as a PNG", TakeText<&Options::screenshot>},
    {"--help", "", "show this text", TakeSwitch<&Options::help>},
};

// An empty variable counts as unset. With only HOME=/home/user the result is
// /home/user/.local/share/arpg; with neither variable it lies under the current folder.
std::string DefaultDataFolder() {
    const char* const data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return fmt::format("{}/arpg", data);
    const char* const home = std::getenv("HOME");
    return fmt::format("{}/.local/share/arpg", home && *home ? home : ".");
}

}  // namespace

Options ParseOptions(std::span<const std::string_view> arguments) {
    Options options;
    // Set before the loop, so that --data can replace it.
    options.dataFolder = DefaultDataFolder();
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const Flag* flag = std::ranges::find(kFlags, *argument, &Flag::name);
        if (flag == std::end(kFlags)) {
            throw std::invalid_argument(fmt::format("unknown option '{}' (--help lists them)", *argument));
        }
        const bool needsValue = !flag->value.empty();
        // Steps on to the value, which the loop's own increment then passes. At the end of the
        // list it throws before anything is read there.
        if (needsValue && ++argument == arguments.end()) {
            throw std::invalid_argument(fmt::format("{} needs {}", flag->name, flag->value));
        }
        if (!flag->take(options, needsValue ? *argument : "")) {
            throw std::invalid_argument(fmt::format("{} needs {}, not '{}'", flag->name, flag->value, *argument));
        }
    }
    // Checked after the loop, so that the two options may come in either order.
    if (!options.screenshot.empty() && !options.frames) throw std::invalid_argument("--screenshot needs --frames");
    if (options.untilHub && !options.frames) throw std::invalid_argument("--until-hub needs --frames");
    return options;
}

std::string Usage() {
    std::string usage = "Usage: ./run [options]\n\n";
    for (const Flag& flag : kFlags) {
        usage += fmt::format("  {:<24}{}\n", fmt::format("{} {}", flag.name, flag.value), flag.meaning);
    }
    return usage +
           "\nThe mouse is a touch and Escape is the back key. With SDL_VIDEODRIVER=offscreen no display is needed.\n";
}

}  // namespace desktop
