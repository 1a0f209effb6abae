#include "ui/toolkit/heroes/TwoPanelSlide.h"

#include "ui/toolkit/WidgetSetters.h"

namespace {
using Slide = NUiGame::eUI_OPEN_TYPE;
}  // namespace

void TwoPanelSlide::Bind(const WidgetScope& scope, int leftTag, int rightTag) {
    m_Left.Set(scope.Find(leftTag));
    m_Right.Set(scope.Find(rightTag));
    // Hidden until the screen opens, so that its first opening slides them in and ends as every later one does.
    Hide({m_Left.m_UiPane.get(), m_Right.m_UiPane.get()});
}

void TwoPanelSlide::Open(NUiGame& screen) const {
    screen.PlayUiOpen(Slide::Left, m_Left.m_BasePos, m_Left.m_UiPane);
    screen.PlayUiOpen(Slide::Right, m_Right.m_BasePos, m_Right.m_UiPane);
}

void TwoPanelSlide::Close(NUiGame& screen) const {
    screen.PlayUiClose(Slide::Left, m_Left.m_BasePos, m_Left.m_UiPane);
    screen.PlayUiClose(Slide::Right, m_Right.m_BasePos, m_Right.m_UiPane);
}
