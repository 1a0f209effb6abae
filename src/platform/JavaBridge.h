// The way out to the app's Java part: a call of one static method of its class NNative. On a device JNI carries it;
// another host installs its own answers.
#pragma once

#include <string>
#include <variant>
#include <vector>

struct JavaCall {
    using Argument = std::variant<int, bool, std::string>;

    std::string method;
    std::vector<Argument> arguments;
    bool returnsBool = false;

    // As JNI spells it, for instance "(ILjava/lang/String;)V".
    std::string Signature() const;
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // The method's result; false for one that returns nothing or does not exist. Main thread only.
    virtual bool Call(const JavaCall& call) = 0;
};

// The bridge must live until it is replaced. Without one every call does nothing.
void SetJavaBridge(JavaBridge* bridge);
JavaBridge* GetJavaBridge();
