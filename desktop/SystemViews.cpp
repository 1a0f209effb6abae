/*
 * Draws the overlay that lies over the game: a web page sheet and a notice as child nodes, and the
 * spinner directly in draw. ShowWebView builds the page with its touch listener, and RemoveWebView
 * drops them together with the address, so SetUrl has to follow ShowWebView. The update method
 * runs the clock that turns the spinner and takes the notice down when its time is up. A press on
 * the close button only calls the callback given at construction; it does not remove the page
 * here.
 */
#include "desktop/SystemViews.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/io/FileUtils.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace desktop {
namespace {

constexpr const char* kFont = "NotoSans-Bold.ttf";
constexpr float kFontSize = 22;
constexpr int kCaptionTag = 1;
constexpr int kBelowSpinner = -1;
constexpr engine::Color3 kPageColor{240, 242, 246};
constexpr engine::Color3 kInkColor{40, 48, 64};
constexpr engine::Size kButtonSize(120, 52);
constexpr float kMargin = 16;

constexpr engine::Size kNoticeSize(1000, 56);
constexpr float kNoticeSeconds = 4;
constexpr engine::Color3 kNoticeColor{24, 30, 44};
constexpr int kAboveWebView = 1;

// A ring of round dots, each with a dark rim so that it shows over light and dark screens alike; nothing is drawn
// between them, so the game stays to be seen around and inside the ring.
constexpr int kSpinnerDots = 12;
constexpr float kSpinnerRadius = 30;
constexpr float kDotRadius = 5;
constexpr float kRimWidth = 2;
constexpr float kDimmestDot = 0.25f;
constexpr engine::Color4F kRimColor(0, 0, 0, 0.55f);

// A disc made of one-pixel rows.
void FillDisc(engine::Renderer& renderer, const engine::Transform& toWorld, engine::Vec2 centre, float radius,
              engine::Color4F color) {
    // Each row is measured at its middle, so y stays inside the radius and the root is never taken
    // of a negative number. A radius of 5 gives ten rows, from -4.5 to 4.5.
    for (float y = -radius + 0.5f; y < radius; y += 1) {
        const float halfWidth = std::sqrt(radius * radius - y * y);
        renderer.fillRect({{centre.x - halfWidth, centre.y + y - 0.5f}, {2 * halfWidth, 1}}, toWorld, color);
    }
}

void SetCaption(engine::Node& sheet, const std::string& text, engine::Color3 color) {
    // The tag finds the previous caption, so that a new address replaces the old one instead of
    // being drawn over it.
    sheet.removeChildByTag(kCaptionTag);
    // The font belongs to the sample content, which a test need not load.
    if (!engine::FileUtils::instance().exists(kFont)) return;

    const auto label = engine::Make<engine::Label>();
    label->setFont(kFont, kFontSize);
    label->setString(text);
    label->setTextColor(color);
    label->setPosition(sheet.getContentSize().center());
    // A long address is drawn smaller rather than past the sheet's sides.
    const float room = sheet.getContentSize().width - 2 * kMargin;
    const float width = label->getContentSize().width;
    // On the notice, 1000 wide, there is room for 968; a text 1210 wide is scaled by 0.8. Shorter
    // texts keep their size.
    if (width > room) label->setScale(room / width);
    sheet.addChild(label, 0, kCaptionTag);
}

}  // namespace

void SystemViews::ShowWebView(const engine::Rect& area, bool closeButton) {
    // Clears any earlier page first, so that there is at most one, with one listener.
    RemoveWebView();
    m_Page = engine::Make<engine::ColorLayer>(kPageColor, area.size);
    m_Page->setPosition(area.origin);
    addChild(m_Page, kBelowSpinner);
    if (closeButton) {
        m_CloseButton = engine::Make<engine::ColorLayer>(kInkColor, kButtonSize);
        // The top right corner, relative to the page: on an area of 1136 by 640 the button's
        // origin is (1000, 572).
        m_CloseButton->setPosition((area.size - kButtonSize).toVec2() - engine::Vec2(kMargin, kMargin));
        SetCaption(*m_CloseButton, "Close", engine::kWhite);
        m_Page->addChild(m_CloseButton);
    }
    // The lowest possible number lets this listener take touches before the game's own.
    m_Touches = engine::Make<engine::TouchListener>(std::numeric_limits<int>::min(),
                                                    [this](engine::TouchEvent& event) { OnTouch(event); });
}

void SystemViews::RemoveWebView() {
    if (m_Page) removeChild(m_Page);
    m_Page.reset();
    m_CloseButton.reset();
    m_Touches.reset();
    m_Url.clear();
}

void SystemViews::SetUrl(const std::string& url) {
    m_Url = url;
    if (m_Page) SetCaption(*m_Page, url, kInkColor);
}

void SystemViews::ShowNotice(const std::string& text) {
    // A new notice replaces the one still showing and gets the full time for itself.
    if (m_NoticeSheet) removeChild(m_NoticeSheet);
    m_Notice = text;
    m_NoticeSeconds = kNoticeSeconds;
    m_NoticeSheet = engine::Make<engine::ColorLayer>(kNoticeColor, kNoticeSize);
    const engine::Rect screen = engine::Director::instance().getVisibleRect();
    m_NoticeSheet->setPosition({screen.midX() - kNoticeSize.width / 2, screen.minY() + kMargin});
    SetCaption(*m_NoticeSheet, text, engine::kWhite);
    addChild(m_NoticeSheet, kAboveWebView);
}

void SystemViews::update(float dt) {
    m_Seconds += dt;
    if (!m_NoticeSheet) return;
    m_NoticeSeconds -= dt;
    if (m_NoticeSeconds > 0) return;
    removeChild(m_NoticeSheet);
    m_NoticeSheet.reset();
    m_Notice.clear();
}

void SystemViews::OnTouch(engine::TouchEvent& event) {
    for (const engine::Touch* touch : event.getTouches()) {
        // Where a touch began decides whether the page takes it: one that slides off the page is
        // still kept from the game, and one that slides onto it is left alone. The button looks at
        // the present location instead, so sliding off it before lifting the finger does not close
        // the page.
        if (!m_Page->getWorldBoundingBox().contains(touch->getStartLocation())) continue;
        event.stopPropagation();
        const bool onButton = m_CloseButton && m_CloseButton->getWorldBoundingBox().contains(touch->getLocation());
        if (onButton && event.getPhase() == engine::TouchPhase::Ended) m_OnCloseButton();
    }
}

void SystemViews::onEnter() {
    Node::onEnter();
    // Without this, update would not be called: the spinner would stand still and notices would
    // stay.
    scheduleUpdate();
}

void SystemViews::draw(engine::Renderer& renderer, const engine::Transform& toWorld) {
    if (!m_SpinnerShown) return;
    const engine::Vec2 centre = engine::Director::instance().getVisibleSize().center();
    for (int dot = 0; dot < kSpinnerDots; ++dot) {
        // The brightest dot goes round once a second, and the others fade behind it.
        const float turn = static_cast<float>(dot) / kSpinnerDots;
        // At time 0 dot 0 has brightness 1, dot 11 behind it 0.92 and dot 3 ahead of it 0.25; a
        // quarter of a second later dot 3 has 1. The added 1 keeps the argument of fmod positive,
        // as a negative one would give a negative remainder and a brightness above 1.
        const float brightness = 1 - std::fmod(m_Seconds + 1 - turn, 1.0f);
        const engine::Vec2 direction(std::sin(2 * engine::kPi * turn), std::cos(2 * engine::kPi * turn));
        const engine::Vec2 middle = centre + direction * kSpinnerRadius;
        // The larger dark disc goes first, so that the dot covers all but its rim.
        FillDisc(renderer, toWorld, middle, kDotRadius + kRimWidth, kRimColor);
        FillDisc(renderer, toWorld, middle, kDotRadius, {1, 1, 1, std::max(brightness, kDimmestDot)});
    }
}

}  // namespace desktop
