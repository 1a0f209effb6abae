// Answers the library's calls as the app's Java part would, for the desktop program and the tests. Like the real one
// it never answers inside a call: its events arrive in the next frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "desktop/SystemViews.h"
#include "platform/JavaBridge.h"

namespace desktop {

// It is the library's bridge for as long as it lives.
class JavaPart : public JavaBridge {
public:
    struct Service {
        std::string account;
        bool hasToken = false;
        // Makes signing in, and asking for the account, fail.
        bool failing = false;
    };
    struct Friend {
        std::string nickname;
        std::string socialId;
        std::string picture;
    };

    JavaPart();
    ~JavaPart() override;
    JavaPart(const JavaPart&) = delete;
    JavaPart& operator=(const JavaPart&) = delete;

    bool Call(const JavaCall& call) override;

    // What the app tells the library when it starts: the device's language and model.
    void ReportDevice() const;
    // What the web view's own close button does.
    void CloseWebView() const;

    bool IsSpinnerShown() const { return m_Views->IsSpinnerShown(); }
    bool IsWebViewShown() const { return m_Views->IsWebViewShown(); }
    const std::string& GetWebViewUrl() const { return m_Views->GetUrl(); }
    const std::string& GetNotice() const { return m_Views->GetNotice(); }

    // The arguments of every call of one method so far, oldest first.
    std::vector<std::vector<JavaCall::Argument>> CallsOf(std::string_view method) const;
    // Their first arguments, for a method that takes a text.
    std::vector<std::string> TextsOf(std::string_view method) const;
    void ForgetCalls() { m_Calls.clear(); }

    Service google{"desktop-player"};
    Service facebook{"desktop-facebook"};
    std::vector<Friend> facebookFriends;

private:
    using Callback = void (*)(int type, int value, std::string data);

    void ReportFacebookFriends() const;
    static bool CallService(Service& service, Callback callback, std::string_view operation);
    void CallViews(const JavaCall& call);

    const engine::Retained<SystemViews> m_Views;
    std::vector<JavaCall> m_Calls;
};

}  // namespace desktop
