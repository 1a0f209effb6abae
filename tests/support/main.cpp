#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

// The graphics and sound drivers and the Java machine keep allocations until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\nleak:libjvm\n";
}
// Once a driver is unloaded, the leak checker can neither see what it holds nor tell its name.
extern "C" int dlclose(void*) {
    return 0;
}
// With glibc 2.36 the checker now and then misreads a driver's thread-local block, and crashes on it at exit.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

namespace {

// The game's state is global, so the tests of one process would see what the ones before them left: a run of many
// would fail where each alone passes. Only the chosen tests are known here, once the filter has been applied.
class OneTestAProcess : public testing::EmptyTestEventListener {
public:
    explicit OneTestAProcess(std::filesystem::path program) : m_Program(std::move(program)) {}

    void OnTestProgramStart(const testing::UnitTest& tests) override {
        const int count = tests.test_to_run_count();
        if (count <= 1) return;
        // The programs lie in <build>/bin, and each is labelled with its name after the prefix.
        const std::string name = m_Program.filename().string();
        const std::string label = name.substr(name.find('_') + 1);
        std::filesystem::path build = m_Program.parent_path().parent_path();
        if (build.empty()) build = "..";
        std::cerr << name << ": " << count << " tests asked for, but each needs a process of its own: run them with "
                  << "ctest --test-dir " << build.string() << " -L " << label << " -j3 (or -R a pattern), or "
                  << "name one test with --gtest_filter\n";
        std::exit(EXIT_FAILURE);
    }

private:
    std::filesystem::path m_Program;
};

}  // namespace

int main(int argc, char** argv) {
    // No test needs a display or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    // The listeners own what they are given.
    testing::UnitTest::GetInstance()->listeners().Append(new OneTestAProcess(argv[0]));
    return RUN_ALL_TESTS();
}
