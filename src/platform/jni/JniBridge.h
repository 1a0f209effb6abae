// Carries the library's calls to the static methods of a Java class.
#pragma once

#include <jni.h>

#include "platform/JavaBridge.h"

class JniBridge : public JavaBridge {
public:
    // `javaClass` is a global reference, since the game's thread may not see the app's class loader.
    JniBridge(JavaVM* machine, jclass javaClass) : m_pMachine(machine), m_Class(javaClass) {}

    bool Call(const JavaCall& call) override;

private:
    JNIEnv* GetThreadEnvironment() const;

    JavaVM* m_pMachine;
    jclass m_Class;
};
