// Runs when the Java part loads the library: finds the class NNative, gives it its native methods, and makes it the
// target of the library's calls.
#include <jni.h>

#include "core/BuildSettings.h"
#include "engine/io/Diagnostics.h"
#include "platform/NNative.h"
#include "platform/jni/JniBridge.h"
#include "platform/jni/JniText.h"

namespace {

void OnFacebook(JNIEnv* env, jclass, jint type, jint value, jstring data) {
    NNative::nativeFacebookCallback(type, value, FromJavaString(env, data));
}

void OnGooglePlus(JNIEnv* env, jclass, jint type, jint value, jstring data) {
    NNative::nativeGooglePlusCallback(type, value, FromJavaString(env, data));
}

// Here the text comes before the value, unlike in the two callbacks above. The order has to match
// the signature "(ILjava/lang/String;I)V" given at registration.
void OnAppEvent(JNIEnv* env, jclass, jint type, jstring data, jint value) {
    NNative::nativeTindleCallback(type, FromJavaString(env, data), value);
}

void OnMessageBox(JNIEnv*, jclass, jint type, jint button) {
    NNative::nativeMessageBoxCallback(type, button);
}

void OnCoupon(JNIEnv*, jclass) {
    NNative::nativeIgaWorksUseCouponCallback();
}

void OnFacebookFriend(JNIEnv* env, jclass, jstring nickname, jstring socialId, jstring picture) {
    NNative::nativeFBFriendInfoCallback(FromJavaString(env, nickname), FromJavaString(env, socialId),
                                        FromJavaString(env, picture));
}

void OnNowPlay(JNIEnv*, jclass) {
    NNative::nativeNowPlayCallback();
}

void OnDeepLink(JNIEnv* env, jclass, jstring json) {
    NNative::nativeNoticeDeepLinkCallback(FromJavaString(env, json));
}

void RegisterNativeMethods(JNIEnv* env, jclass javaClass) {
    // One at a time, so that an app built without one service keeps the callbacks of the others.
    const auto add = [&](std::string name, std::string signature, auto* function) {
        // JNINativeMethod wants writable characters, hence the strings taken by value. The cast
        // drops the function's type, so the compiler cannot notice a signature that disagrees with
        // the parameters: change both together.
        const JNINativeMethod method = {name.data(), signature.data(), reinterpret_cast<void*>(function)};
        // A method that the Java class does not declare leaves NoSuchMethodError pending, which
        // must go before the next registration.
        if (env->RegisterNatives(javaClass, &method, 1) != JNI_OK) env->ExceptionClear();
    };
    // Reads as int, int, String, returning void: the parameters of OnFacebook after the
    // environment and the class.
    add("nativeFacebookCallback", "(IILjava/lang/String;)V", OnFacebook);
    add("nativeGooglePlusCallback", "(IILjava/lang/String;)V", OnGooglePlus);
    add("nativeTindleCallback", "(ILjava/lang/String;I)V", OnAppEvent);
    add("nativeMessageBoxCallback", "(II)V", OnMessageBox);
    add("nativeIgaWorksUseCouponCallback", "()V", OnCoupon);
    add("nativeFBFriendInfoCallback", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", OnFacebookFriend);
    add("nativeNowPlayCallback", "()V", OnNowPlay);
    add("nativeNoticeDeepLinkCallback", "(Ljava/lang/String;)V", OnDeepLink);
}

}  // namespace

// The Java machine calls this once the library is loaded, and JNI_ERR makes that loading fail. The
// native methods are registered before the bridge is set, so Java can answer from the first call
// on.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    void* environment = nullptr;
    if (machine->GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    auto* env = static_cast<JNIEnv*>(environment);

    // FindClass expects slashes between the parts of a package, so javaPackage has to be written
    // that way.
    const std::string className = GetBuildSettings().javaPackage + "/NNative";
    const jclass javaClass = env->FindClass(className.c_str());
    if (!javaClass) {
        env->ExceptionClear();
        engine::Report(engine::Diagnostic::Kind::Failure, "no Java class " + className);
        return JNI_ERR;
    }

    RegisterNativeMethods(env, javaClass);
    // Static, because SetJavaBridge keeps its address beyond this function. The class needs a
    // global reference for the same reason: the local one from FindClass ends when JNI_OnLoad
    // returns.
    static JniBridge bridge(machine, static_cast<jclass>(env->NewGlobalRef(javaClass)));
    SetJavaBridge(&bridge);
    return JNI_VERSION_1_6;
}
