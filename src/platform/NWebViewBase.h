// The state of the web page that the platform shows over the game, and the queues of notices that follow one another
// as the player closes them.
#pragma once

#include <deque>
#include <string>

class NWebViewBase {
public:
    virtual ~NWebViewBase() = default;

    // In the platform's browser.
    virtual void OpenURL(const std::string& url) {}
    virtual void SendEmail(const std::string& address) {}
    // Input stays locked until the page reports its URL or is closed.
    virtual void ShowWebView(const std::string& url, float x, float y, float width, float height, bool closeButton);
    virtual void UpdateURL(const std::string& url) {}
    // Whether there was a page to close.
    virtual bool RemoveWebView() { return false; }

    // Empty when no page is open.
    const std::string& GetOpenedUrl() const { return m_strOpenedUrl; }
    void SetOpenedUrl(const std::string& url);

    // A screen that embeds a page clears this, so that the stage's back key leaves the page alone.
    bool GetBackKeyCloses() const { return m_bBackKeyCloses; }
    void SetBackKeyCloses(bool closes) { m_bBackKeyCloses = closes; }

    void AddTitleNotice(std::string url);
    void AddLobbyNotice(std::string url);
    void AddPopupNotice(std::string title, std::string message);
    // Each shows the next notice of its kind. The title's pages are followed by the popups.
    void StartTitleNotice();
    void StartLobbyNotice();
    void StartPopupNotice();

    // Goes on to the next notice after a page was closed.
    void Update(float dt);
    // Drops the notices.
    void Clear();

protected:
    // Forgets the page that is open or on its way; false when there is none.
    bool MarkClosed();

private:
    struct stPopupNotice {
        std::string strTitle;
        std::string strMessage;
    };

    bool ShowNextPage(std::deque<std::string>& urls);

    bool m_bJustClosed = false;
    std::string m_strOpenedUrl;
    bool m_bOpening = false;
    std::deque<std::string> m_TitleNotices;
    std::deque<std::string> m_LobbyNotices;
    std::deque<stPopupNotice> m_PopupNotices;
    bool m_bBackKeyCloses = true;
};
