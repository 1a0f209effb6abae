/*
 * Takes the library's calls by name through Call, which records each one and then sorts it by its
 * prefix. Calls to the two social services go to CallService, which works on that service's public
 * state and answers through its callback; calls without a prefix act on the overlay in m_Views.
 * Two questions are answered by the return value, other outcomes by events. The recorded calls can
 * be read back until ForgetCalls.
 */
#include "desktop/JavaPart.h"

#include "core/ToInt.h"
#include "engine/scene/Director.h"
#include "platform/NNative.h"
#include "platform/social/NSocialBase.h"

namespace desktop {
namespace {

constexpr std::string_view kGooglePrefix = "GP_";
constexpr std::string_view kFacebookPrefix = "FB_";

void Report(NNative::eAPP_EVENT event, std::string data) {
    NNative::nativeTindleCallback(ToInt(event), std::move(data), 0);
}

}  // namespace

JavaPart::JavaPart() : m_Views(engine::Make<SystemViews>([this] { CloseWebView(); })) {
    SetJavaBridge(this);
    engine::Director::instance().setOverlay(m_Views);
}

// Overlay and bridge are detached here because the views' close callback holds this object, and
// later library calls would reach a destroyed one.
JavaPart::~JavaPart() {
    engine::Director::instance().setOverlay(nullptr);
    SetJavaBridge(nullptr);
}

bool JavaPart::Call(const JavaCall& call) {
    m_Calls.push_back(call);
    const std::string_view method = call.method;
    // Exact names are tested before their prefixes: FB_GetFriendInfo would otherwise reach
    // CallService, which knows no such operation and would send nothing.
    if (method == "FB_GetFriendInfo") {
        ReportFacebookFriends();
    } else if (method.starts_with(kFacebookPrefix)) {
        // Like the app, it names the friends before it tells who signed in: the game compares the two lists as soon
        // as the account is known, and would take friends not yet named for friends who left.
        if (method == "FB_GetUserInfo" && facebook.hasToken && !facebook.failing) ReportFacebookFriends();
        return CallService(facebook, NNative::nativeFacebookCallback, method.substr(kFacebookPrefix.size()));
    } else if (method == "GP_ShowAchievement") {
        m_Views->ShowNotice("Opens the games service's page of achievements");
    } else if (method.starts_with(kGooglePrefix)) {
        // The app's sign-in sheet; here it is over at once.
        if (method == "GP_Login" && !google.failing)
            m_Views->ShowNotice("Signed in to the games service as " + google.account);
        return CallService(google, NNative::nativeGooglePlusCallback, method.substr(kGooglePrefix.size()));
    } else {
        CallViews(call);
    }
    return false;
}

void JavaPart::ReportFacebookFriends() const {
    for (const Friend& player : facebookFriends) {
        NNative::nativeFBFriendInfoCallback(player.nickname, player.socialId, player.picture);
    }
}

// Both services share this code. The prefix is already cut, so FB_Login arrives as Login, and the
// callback decides which service the event comes from. An unknown operation sends no event and
// returns false.
bool JavaPart::CallService(Service& service, Callback callback, std::string_view operation) {
    if (operation == "Initialize") return true;
    if (operation == "GetHasToken") return service.hasToken;

    if (operation == "Login") {
        // A failing login also drops a token held from before, so GetHasToken then answers false.
        service.hasToken = !service.failing;
        callback(ToInt(service.hasToken ? eSOCIAL_EVENT::SignedIn : eSOCIAL_EVENT::Failure), 0, "");
    } else if (operation == "GetUserInfo" && service.hasToken && !service.failing) {
        callback(ToInt(eSOCIAL_EVENT::UserInfo), 0, service.account);
    } else if (operation == "GetUserInfo") {
        callback(ToInt(eSOCIAL_EVENT::Failure), 0, "");
    } else if (operation == "Logout" || operation == "Unregister") {
        service.hasToken = false;
        callback(ToInt(operation == "Logout" ? eSOCIAL_EVENT::SignedOut : eSOCIAL_EVENT::AccountReset), 0, "");
    }
    return false;
}

void JavaPart::CallViews(const JavaCall& call) {
    const std::vector<JavaCall::Argument>& arguments = call.arguments;
    if (call.method == "StartIndicator" || call.method == "StopIndicator") {
        m_Views->ShowSpinner(call.method == "StartIndicator");
    } else if (call.method == "ShowWebView") {
        const auto number = [&](int index) { return std::get<int>(arguments.at(index)); };
        // A page with a close button takes the whole screen. An embedded one is placed by its top-left corner.
        const bool closeButton = std::get<bool>(arguments.at(4));
        // The second number is the page's top edge, in coordinates that grow upwards, so the
        // height is taken off: 100, 500, 400, 300 gives a page of 400 by 300 with its origin at
        // (100, 200). The four numbers are read even for a full-screen page, so a missing one
        // throws there too.
        const engine::Rect embedded(number(0), number(1) - number(3), number(2), number(3));
        m_Views->ShowWebView(closeButton ? engine::Director::instance().getVisibleRect() : embedded, closeButton);
    } else if (call.method == "UpdateURL" && IsWebViewShown()) {
        m_Views->SetUrl(std::get<std::string>(arguments.at(0)));
        // Sent after SetUrl, so that the event carries the new address.
        Report(NNative::eAPP_EVENT::WebViewOpened, GetWebViewUrl());
    } else if (call.method == "RemoveWebView") {
        m_Views->RemoveWebView();
    } else if (call.method == "openURL") {
        // The app hands the address to the device's browser; the desktop says which one it was.
        m_Views->ShowNotice("Opens outside the game: " + std::get<std::string>(arguments.at(0)));
    } else if (call.method == "SendEmail") {
        m_Views->ShowNotice("Writes a mail to " + std::get<std::string>(arguments.at(0)));
    }
}

void JavaPart::ReportDevice() const {
    Report(NNative::eAPP_EVENT::DeviceLanguage, "en");
    Report(NNative::eAPP_EVENT::DeviceInfo, "desktop;Linux;PC");
}

// Only reports the closing: the page stays up until RemoveWebView is called. Without a page
// nothing is sent.
void JavaPart::CloseWebView() const {
    if (IsWebViewShown()) Report(NNative::eAPP_EVENT::WebViewClosed, "");
}

// Returns copies, which outlast ForgetCalls.
std::vector<std::vector<JavaCall::Argument>> JavaPart::CallsOf(std::string_view method) const {
    std::vector<std::vector<JavaCall::Argument>> calls;
    for (const JavaCall& call : m_Calls) {
        if (call.method == method) calls.push_back(call.arguments);
    }
    return calls;
}

std::vector<std::string> JavaPart::TextsOf(std::string_view method) const {
    std::vector<std::string> texts;
    // Throws if a recorded call has no arguments or its first one is not a text.
    for (const auto& arguments : CallsOf(method)) texts.push_back(std::get<std::string>(arguments.at(0)));
    return texts;
}

}  // namespace desktop
