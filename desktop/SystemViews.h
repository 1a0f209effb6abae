// What the app's Java part draws over the game: the busy spinner, a web view, here a sheet that shows its address, and
// a short notice of what the app would have opened outside the game.
#pragma once

#include <functional>
#include <string>

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

namespace desktop {

class SystemViews : public engine::Node {
public:
    explicit SystemViews(std::function<void()> onCloseButton) : m_OnCloseButton(std::move(onCloseButton)) {}

    bool IsSpinnerShown() const { return m_SpinnerShown; }
    void ShowSpinner(bool shown) { m_SpinnerShown = shown; }

    bool IsWebViewShown() const { return m_Page != nullptr; }
    // Touches inside the area do not reach the game.
    void ShowWebView(const engine::Rect& area, bool closeButton);
    void RemoveWebView();
    const std::string& GetUrl() const { return m_Url; }
    void SetUrl(const std::string& url);

    // Shown for a few seconds at the bottom of the screen, over the game; touches pass through.
    void ShowNotice(const std::string& text);
    const std::string& GetNotice() const { return m_Notice; }

    void onEnter() override;
    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    void OnTouch(engine::TouchEvent& event);

    const std::function<void()> m_OnCloseButton;
    bool m_SpinnerShown = false;
    float m_Seconds = 0;

    engine::Retained<engine::Node> m_Page;
    engine::Retained<engine::Node> m_CloseButton;
    engine::Retained<engine::TouchListener> m_Touches;
    std::string m_Url;

    engine::Retained<engine::Node> m_NoticeSheet;
    std::string m_Notice;
    float m_NoticeSeconds = 0;
};

}  // namespace desktop
