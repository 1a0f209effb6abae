/*
 * Packs a method's name and arguments into a JavaCall for the installed bridge.
 */
#include "platform/NNative.h"

#include <utility>

void NNative::Call(std::string method, std::vector<JavaCall::Argument> arguments) {
    if (JavaBridge* bridge = GetJavaBridge()) bridge->Call({std::move(method), std::move(arguments), false});
}

// False can mean no bridge as well as a Java answer.
bool NNative::Ask(std::string method) {
    JavaBridge* bridge = GetJavaBridge();
    return bridge && bridge->Call({std::move(method), {}, true});
}
