#include <signal.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "sandbox/server/StandIns.h"
#include "sandbox/server/model/Presets.h"

namespace {

// Where the game's default build settings look for it.
constexpr std::uint16_t kDefaultPort = 18080;

constexpr std::string_view kUsage =
    "usage: arpg-server RESOURCE_DIR [--preset new|veteran] [--port N]\n"
    "Serves on loopback until interrupted. Port 0 picks a free one.\n";

struct Options {
    std::filesystem::path resourceDir;
    server::Preset preset = server::Preset::New;
    std::uint16_t port = kDefaultPort;
};

bool ParseOption(std::string_view name, std::string_view value, Options& options) {
    if (name == "--preset") {
        const std::optional<server::Preset> preset = server::ParsePreset(value);
        options.preset = preset.value_or(options.preset);
        return preset.has_value();
    }
    // The whole value must be a number that fits 16 bits, so "80x" and "70000" are refused. The
    // port may be written under an unknown name too, but the result is then false and ParseOptions
    // drops the options.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.port);
    return name == "--port" && error == std::errc() && end == value.data() + value.size();
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    // Options come in pairs after the program name and the directory, so a valid argc is even.
    // This also keeps `argv[i + 1]` in range below.
    if (argc < 2 || argc % 2 != 0 || argv[1][0] == '-') return std::nullopt;
    Options options{.resourceDir = argv[1]};
    for (int i = 2; i < argc; i += 2) {
        if (!ParseOption(argv[i], argv[i + 1], options)) return std::nullopt;
    }
    return options;
}

void Serve(const Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    server::StandIns servers(options.resourceDir, options.preset, options.port);
    // The flush lets a program that reads this through a pipe see the address at once.
    std::cout << "listening on " << servers.Web().Host() << std::endl;
    int received = 0;
    // Returning from here destroys `servers`, so a stop signal ends in an orderly shutdown.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return EXIT_FAILURE;
    }
    try {
        Serve(*options);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
