/*
 * Fills groups of widgets from their tags and notes where a sliding panel rests. The Bind methods
 * share one helper that assigns every member it is given, so binding a group again replaces its
 * earlier widgets, with null where a tag is now left out.
 */
#include "ui/toolkit/SlotWidgets.h"

namespace {

template <class Widget>
void FindUnlessLeftOut(const WidgetScope& scope, int tag, engine::Retained<Widget>& widget) {
    // The test comes before the lookup because a shifted scope adds its offset to the tag, after
    // which kNoTag could no longer be told from a real one.
    widget = tag == engine::kNoTag ? nullptr : scope.Find<Widget>(tag);
}

}  // namespace

void stCharSlotUi::Bind(const WidgetScope& scope, const Tags& tags) {
    FindUnlessLeftOut(scope, tags.pane, m_UiPane);
    FindUnlessLeftOut(scope, tags.button, m_UiBtn);
    FindUnlessLeftOut(scope, tags.background, m_UiPaneCharImgBg);
    FindUnlessLeftOut(scope, tags.portrait, m_UiPaneCharImg);
    FindUnlessLeftOut(scope, tags.grade, m_Grade.m_UiPaneImg);
    FindUnlessLeftOut(scope, tags.level, m_UiTextLevel);
}

void stUiEquipSlot::Bind(const WidgetScope& scope, const Tags& tags) {
    FindUnlessLeftOut(scope, tags.button, m_UiBtn);
    FindUnlessLeftOut(scope, tags.caption, m_UiTextBg);
    FindUnlessLeftOut(scope, tags.icon, m_UiPaneImg);
    FindUnlessLeftOut(scope, tags.selection, m_UiPaneSelect);
    FindUnlessLeftOut(scope, tags.grade, m_Grade.m_UiPaneImg);
    FindUnlessLeftOut(scope, tags.enhanceBackground, m_UiPaneEnBg);
    FindUnlessLeftOut(scope, tags.enhanceLevel, m_UiTextEnLevel);
    FindUnlessLeftOut(scope, tags.count, m_UiTextCount);
}

void stUiRewardSlot::Bind(const WidgetScope& scope, const Tags& tags) {
    FindUnlessLeftOut(scope, tags.pane, m_UiPane);
    FindUnlessLeftOut(scope, tags.background, m_UiPaneBg);
    FindUnlessLeftOut(scope, tags.portrait, m_UiPaneCharImg);
    FindUnlessLeftOut(scope, tags.icon, m_UiPaneItemImg);
    FindUnlessLeftOut(scope, tags.grade, m_Grade.m_UiPaneImg);
    FindUnlessLeftOut(scope, tags.count, m_UiTextCount);
}

void stUiRewardSlot::Bind(const WidgetScope& scope, int paneTag) {
    // For a pane with tag 60 the portrait is sought at 63, the icon at 64 and the count at 67.
    // Offsets 2 and 5 are not bound.
    Bind(scope.Shifted(paneTag), {.pane = 0, .background = 1, .portrait = 3, .icon = 4, .grade = 6, .count = 7});
}

void stMoveUi::Set(NUiPane* pane) {
    m_UiPane = pane;
    // The resting place is wherever the pane stands now, so call this before it slides. A null
    // pane keeps the earlier place.
    if (pane) m_BasePos = pane->getPosition();
}
