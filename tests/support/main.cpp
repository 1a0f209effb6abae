#include <gmock/gmock.h>

#include <cstdlib>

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

int main(int argc, char** argv) {
    // No test needs a display or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
