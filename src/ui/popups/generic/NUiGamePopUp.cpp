#include "ui/popups/generic/NUiGamePopUp.h"

#include <algorithm>
#include <cmath>

#include "battle/stage/NStage.h"
#include "engine/scene/Director.h"
#include "ui/popups/generic/GenericPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

using engine::Size;

namespace {

enum Tag {
    kOuterPane = 3,
    kInnerPane = 4,
    kTitlePlate = 9,
    kTitle = 10,
    kContents = 11,
    kLeftButton = 12,
    kLeftCaption = 14,
    kRightButton = 15,
    kRightCaption = 17,
};

constexpr float kTextPadding = 20;
constexpr Size kMinTextArea(312, 173);
// Room for the title and the buttons, and the rim around all of it.
constexpr Size kInnerExtra(8, 133);
constexpr Size kOuterExtra(20, 24);
constexpr engine::Vec2 kButtonMargin(10, 13);

// A measured text is fractional. Whole, even sides keep the frames, which stand on their middles, and the buttons on
// their edges on whole points, where the slices of a plate meet without a seam.
float EvenCeil(float length) {
    return 2 * std::ceil(length / 2);
}

Size EvenCeil(Size size) {
    return {EvenCeil(size.width), EvenCeil(size.height)};
}

}  // namespace

void NUiGamePopUp::CustomizeByType() {
    m_UiPaneMainBg = Find(kOuterPane);
    m_UiPaneDecoBg = Find(kInnerPane);
    m_UiResizeTitle = Find<NUiResizePane>(kTitlePlate);
    m_UiTextTitle = FindText(kTitle);
    m_UiTextContents = FindText(kContents);
    m_UiBtnLeft = BindTap(kLeftButton, &NUiGamePopUp::OnLeftBtn);
    m_UiBtnRight = BindTap(kRightButton, &NUiGamePopUp::OnRightBtn);

    const auto [left, right, areTitleStrings] = GetGenericPopUp(GetPopUpType()).captions;
    Show(m_UiBtnLeft, left > 0);
    Show(m_UiBtnRight, right > 0);
    // At the title the game's own strings may not be loaded yet.
    const bool isOkAtTitle = right == kOkCaption && g_pNStage->GetSceneType() == eSCENE_TYPE::Title;
    if (left > 0) SetText(FindText(kLeftCaption), areTitleStrings ? TitleText(left) : GameText(left));
    if (right > 0)
        SetText(FindText(kRightCaption), areTitleStrings || isOkAtTitle ? TitleText(right) : GameText(right));
}

void NUiGamePopUp::SetTitleText(const std::optional<std::string>& title) {
    if (title) SetText(m_UiTextTitle, *title);
    Show({m_UiResizeTitle, m_UiTextTitle}, title.has_value());
}

void NUiGamePopUp::SetContentsText(const std::string& contents) {
    SetText(m_UiTextContents, contents);
}

void NUiGamePopUp::UpdateCustomizeByType() {
    if (!m_UiTextContents || !m_UiPaneMainBg || !m_UiPaneDecoBg) return;
    const Size inner = EvenCeil(FitContents() + kInnerExtra);
    m_UiPaneDecoBg->setContentSize(inner);
    m_UiPaneMainBg->setContentSize(inner + kOuterExtra);
    PlaceButtons();
    FitTitle();
}

// Wraps a text that is wider than half the screen, and returns the room that it needs.
Size NUiGamePopUp::FitContents() {
    const float maxWidth = std::trunc(engine::Director::instance().getVisibleSize().width / 2);
    if (m_UiTextContents->GetTextBoundingBox().size.width > maxWidth) {
        SetWidth(m_UiTextContents, maxWidth);
        m_UiTextContents->SetLineBreak(true);
    }
    const Size text = m_UiTextContents->GetTextBoundingBox().size + Size(kTextPadding, kTextPadding);
    return {std::max(text.width, kMinTextArea.width), std::max(text.height, kMinTextArea.height)};
}

void NUiGamePopUp::PlaceButtons() {
    if (!m_UiBtnLeft || !m_UiBtnRight) return;
    const engine::Vec2 middle = m_UiPaneDecoBg->getPosition();
    const engine::Vec2 reach = m_UiPaneDecoBg->getContentSize().center() - kButtonMargin;
    // A button without a partner stands in the middle.
    const auto place = [&](NUiButton& button, float side, const NUiButton& partner) {
        const engine::Vec2 anchor = button.getAnchorPointInPoints();
        const float x = partner.isVisible() ? side * (reach.x - anchor.x) : 0;
        button.setPosition(middle + engine::Vec2(x, anchor.y - reach.y));
    };
    place(*m_UiBtnLeft, -1, *m_UiBtnRight);
    place(*m_UiBtnRight, 1, *m_UiBtnLeft);
}

void NUiGamePopUp::FitTitle() {
    if (!IsVisible(m_UiTextTitle) || !m_UiResizeTitle) return;
    const float width = m_UiTextTitle->GetTextBoundingBox().size.width;
    if (width > m_UiResizeTitle->getContentSize().width) SetWidth(m_UiResizeTitle, EvenCeil(width + kTextPadding));
}

void NUiGamePopUp::OnLeftBtn() {
    Run(GetGenericPopUp(GetPopUpType()).left);
}

void NUiGamePopUp::OnRightBtn() {
    Run(GetGenericPopUp(GetPopUpType()).right);
}

void NUiGamePopUp::Run(const stGenericButton& button) {
    if (button.isReady && !button.isReady()) return;
    const stCustomData data(GetCustomData(), GetCustomData2());
    if (button.closesFirst) Close();
    if (button.action) button.action(data);
    if (!button.closesFirst) Close();
}
