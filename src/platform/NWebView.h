// Web pages and mail, reached through the Java part.
#pragma once

#include "core/NSingleton.h"
#include "platform/NWebViewBase.h"

// Adds the Java calls to the base's page state and notice queues. Showing and removing a page also
// change that state; the other methods only forward.
class NWebView : public NWebViewBase, public NSingleton<NWebView> {
public:
    void OpenURL(const std::string& url) override;
    void SendEmail(const std::string& address) override;
    void ShowWebView(const std::string& url, float x, float y, float width, float height, bool closeButton) override;
    void UpdateURL(const std::string& url) override;
    bool RemoveWebView() override;
};

extern NWebView* const g_pNWebView;
