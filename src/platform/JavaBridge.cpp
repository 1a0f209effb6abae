#include "platform/JavaBridge.h"

#include <array>
#include <atomic>

namespace {
// The Java part may load the library on another thread than the one that runs the game.
std::atomic<JavaBridge*> g_pJavaBridge = nullptr;
}  // namespace

std::string JavaCall::Signature() const {
    static constexpr std::array<const char*, std::variant_size_v<Argument>> kTypes = {"I", "Z", "Ljava/lang/String;"};
    std::string signature = "(";
    for (const Argument& argument : arguments) signature += kTypes[argument.index()];
    return signature + (returnsBool ? ")Z" : ")V");
}

void SetJavaBridge(JavaBridge* bridge) {
    g_pJavaBridge = bridge;
}

JavaBridge* GetJavaBridge() {
    return g_pJavaBridge;
}
