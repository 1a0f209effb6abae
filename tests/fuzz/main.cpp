// The fuzzer, one row at a time: libFuzzer's driver around the table of Targets.cpp. The row is named by the variable
// ARPG_FUZZ_TARGET, or by the program's own name after "fuzz_". With ARPG_FUZZ_SEEDS set to a folder, the row's
// seeds are written there instead. scripts/fuzz runs it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/fuzz/FuzzTarget.h"

namespace {

const fuzz::Target* g_pTarget = nullptr;

std::string RowName(const char* program) {
    if (const char* name = std::getenv("ARPG_FUZZ_TARGET")) return name;
    const std::string file = std::filesystem::path(program).filename();
    const std::string prefix = "fuzz_";
    return file.starts_with(prefix) ? file.substr(prefix.size()) : "";
}

void WriteSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const fuzz::Bytes& seed : g_pTarget->seeds()) {
        std::ofstream(folder / ("seed-" + std::to_string(++number)), std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.data()), std::ssize(seed));
    }
    std::printf("%d seeds in %s\n", number, folder.c_str());
}

}  // namespace

// As for the tests: the checker may misread a library's thread-local block at exit.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
// The image and sound library keeps the text of its last error for good, one for each thread.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string name = RowName((*argv)[0]);
    g_pTarget = fuzz::FindTarget(name);
    if (!g_pTarget) {
        std::fprintf(stderr, "no row \"%s\"; the rows are:", name.c_str());
        for (const fuzz::Target& row : fuzz::Targets()) std::fprintf(stderr, " %s", std::string(row.name).c_str());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    fuzz::SetUpGame();
    if (const char* folder = std::getenv("ARPG_FUZZ_SEEDS")) {
        WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_pTarget->run({data, size});
    return 0;
}
