/*
 * Turns a JavaCall into a JNI call of a static method on the bridge's class and brings its answer
 * back as a bool. Call finds the method by name and signature, Invoke converts the arguments and
 * makes the call inside a local frame, and Call then clears whatever exception is left. A thread
 * without an environment, an unknown method and a Java exception all read as false, just as a void
 * method does.
 */
#include "platform/jni/JniBridge.h"

#include <vector>

#include "engine/io/Diagnostics.h"
#include "platform/jni/JniText.h"

namespace {

jvalue ToJavaValue(JNIEnv* env, const JavaCall::Argument& argument) {
    jvalue value{};
    if (const auto* number = std::get_if<int>(&argument)) value.i = *number;
    if (const auto* flag = std::get_if<bool>(&argument)) value.z = *flag ? JNI_TRUE : JNI_FALSE;
    if (const auto* text = std::get_if<std::string>(&argument)) value.l = ToJavaString(env, *text);
    return value;
}

// No other JNI call is allowed while an exception is pending.
bool TakeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

bool Invoke(JNIEnv* env, jclass javaClass, jmethodID method, const JavaCall& call) {
    std::vector<jvalue> values;
    for (const JavaCall::Argument& argument : call.arguments) {
        values.push_back(ToJavaValue(env, argument));
        // NewString throws when memory runs out. The exception stays pending for Call to clear,
        // since PopLocalFrame is among the few functions that JNI permits meanwhile.
        if (env->ExceptionCheck()) return false;
    }
    if (call.returnsBool) return env->CallStaticBooleanMethodA(javaClass, method, values.data()) == JNI_TRUE;
    env->CallStaticVoidMethodA(javaClass, method, values.data());
    return false;
}

}  // namespace

bool JniBridge::Call(const JavaCall& call) {
    JNIEnv* env = GetThreadEnvironment();
    if (!env) return false;

    const jmethodID method = env->GetStaticMethodID(m_Class, call.method.c_str(), call.Signature().c_str());
    if (TakeException(env) || !method) return false;

    // The frame releases the strings made for the call.
    bool result = false;
    // One slot per argument and a spare: two strings ask for 3, no arguments for 1.
    if (env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + 1) == JNI_OK) {
        result = Invoke(env, m_Class, method, call);
        env->PopLocalFrame(nullptr);
    }
    if (!TakeException(env)) return result;
    engine::Report(engine::Diagnostic::Kind::Failure, "Java exception in " + call.method);
    return false;
}

JNIEnv* JniBridge::GetThreadEnvironment() const {
    void* env = nullptr;
    if (m_pMachine->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
        // A daemon thread does not hold up the end of the Java machine. If attaching fails, env
        // stays null and Call gives up.
        m_pMachine->AttachCurrentThreadAsDaemon(&env, nullptr);
    }
    return static_cast<JNIEnv*>(env);
}
