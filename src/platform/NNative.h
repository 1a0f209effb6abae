// The library's side of the Java class NNative: calls of its static methods, and the native methods through which it
// answers. The game never waits for Java.
#pragma once

#include <string>
#include <vector>

#include "platform/JavaBridge.h"

class NNative {
public:
    // What nativeTindleCallback reports.
    enum class eAPP_EVENT { WebViewOpened = 0, WebViewClosed = 1, DeviceLanguage = 2, DeviceInfo = 6 };

    // The types of the arguments make the signature. A method that the class lacks does nothing, and answers false.
    static void Call(std::string method, std::vector<JavaCall::Argument> arguments = {});
    static bool Ask(std::string method);

    // Safe on any thread: each only queues its work for the main thread's next frame.
    static void nativeFacebookCallback(int type, int value, std::string data);
    static void nativeGooglePlusCallback(int type, int value, std::string data);
    static void nativeTindleCallback(int type, std::string data, int value);
    static void nativeMessageBoxCallback(int type, int button);
    static void nativeIgaWorksUseCouponCallback();
    static void nativeFBFriendInfoCallback(std::string nickname, std::string socialId, std::string picture);
    static void nativeNowPlayCallback() {}
    static void nativeNoticeDeepLinkCallback(std::string json);
};
