/*
 * Carries out page requests through Java, while NWebViewBase tracks what is open.
 */
#include "platform/NWebView.h"

#include "platform/NNative.h"

NWebView* const g_pNWebView = NWebView::GetInstance();

void NWebView::OpenURL(const std::string& url) {
    NNative::Call("openURL", {url});
}

void NWebView::SendEmail(const std::string& address) {
    NNative::Call("SendEmail", {address});
}

void NWebView::ShowWebView(const std::string& url, float x, float y, float width, float height, bool closeButton) {
    NWebViewBase::ShowWebView(url, x, y, width, height, closeButton);
    // Coordinates lose their fraction, 10.9 becoming 10; the signature is "(IIIIZ)V".
    NNative::Call("ShowWebView", {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                                  static_cast<int>(height), closeButton});
    UpdateURL(url);
}

void NWebView::UpdateURL(const std::string& url) {
    NNative::Call("UpdateURL", {url});
}

bool NWebView::RemoveWebView() {
    // Marking first means that a later closing report from Java finds no page and does not call
    // Java again.
    if (!MarkClosed()) return false;
    NNative::Call("RemoveWebView");
    return true;
}
