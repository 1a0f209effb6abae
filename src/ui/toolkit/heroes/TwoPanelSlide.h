// The two halves of a hero screen: the left one slides in from the left, the right one from the right, and the
// screen hides itself once the right one has gone again.
#pragma once

#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/SlotWidgets.h"

class TwoPanelSlide {
public:
    void Bind(const WidgetScope& scope, int leftTag, int rightTag);
    void Open(NUiGame& screen) const;
    void Close(NUiGame& screen) const;
    // Whether the slide that ended, of this pane, finishes the screen's closing.
    bool IsRightPanel(const engine::Node* pane) const { return pane && pane == m_Right.m_UiPane; }

private:
    stMoveUi m_Left;
    stMoveUi m_Right;
};
