/*
 * Finds widgets by tag below a root, makes rows out of a template and ties handlers to an owner. A
 * scope's offset is added to the tags it is asked for, and AddRow shifts a copy's tags and its
 * scope by the same amount, so one set of tag constants serves each row. Handlers are registered
 * under the scope's owner, and Unbind removes them by that owner.
 */
#include "ui/toolkit/WidgetScope.h"

#include "core/Format.h"
#include "core/ToInt.h"
#include "engine/io/Diagnostics.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

std::string GetLayoutNameOf(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (const auto* screen = dynamic_cast<const NUiGame*>(node)) return screen->GetLayoutName();
    }
    return "no layout";
}

}  // namespace

// Goes depth first, so with duplicate tags the first in child order wins. A root that has the tag
// but is no NUiPane does not end the search.
NUiPane* WidgetScope::Search(engine::Node* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) {
        if (auto* widget = dynamic_cast<NUiPane*>(root)) return widget;
    }
    for (engine::Node* child : root->getChildren()) {
        // A child with a negative tag or of another class is skipped with all that lies below it.
        // The root itself is not held to this.
        if (child->getTag() < 0 || !dynamic_cast<NUiPane*>(child)) continue;
        if (NUiPane* found = Search(child, tag)) return found;
    }
    return nullptr;
}

// Without a root, what is missing has been reported already.
void WidgetScope::ReportMissing(int tag) const {
    if (!m_pScopeRoot) return;
    // This search accepts any NUiPane, so a hit means that the tag exists but the widget is not of
    // the class asked for.
    const bool otherClass = Search(m_pScopeRoot, tag + m_nTagOffset) != nullptr;
    engine::Report(engine::Diagnostic::Kind::MissingWidget,
                   FormatText("tag %d in %s%s", tag + m_nTagOffset, GetLayoutNameOf(m_pScopeRoot),
                              otherClass ? " is of another class" : ""));
}

NUiPane* WidgetScope::GetRootPane() const {
    return dynamic_cast<NUiPane*>(m_pScopeRoot);
}

WidgetScope WidgetScope::AddRow(NUiPane* rowTemplate, int index, int tagStep) const {
    // Row 0 is the template itself, with its own tags.
    if (!rowTemplate || index == 0) return Within(rowTemplate);
    if (!rowTemplate->getParent()) return Within(nullptr);
    const engine::Retained<NUiPane> row = NUiPane::createCopyNUi(rowTemplate, index * tagStep);
    rowTemplate->getParent()->addChild(row);
    // For index 2 and a step of 1000, the template's tag 7 is 2007 in the copy, and the shift by
    // 2000 lets a search for 7 find it.
    return Within(row).Shifted(index * tagStep);
}

void WidgetScope::SetCaptions(std::initializer_list<stCaption> captions) const {
    for (const auto& [tag, stringId] : captions) SetTextTable(FindText(tag), stringId);
}

void WidgetScope::Attach(NUiPane& widget, eCONTROL_EVENT events, UiHandler handler) const {
    // Removing this owner's handler first means that binding again replaces it, where otherwise
    // one tap would run both.
    Unbind(&widget, events);
    const auto forward = [handler = std::move(handler)](engine::Control* sender, int event, engine::Vec2 position) {
        handler(static_cast<NUiPane*>(sender), static_cast<eCONTROL_EVENT>(event), position);
    };
    widget.addHandler(ToInt(events), forward, m_pScopeOwner);
}

void WidgetScope::Unbind(NUiPane* widget, eCONTROL_EVENT events) const {
    if (widget) widget->removeHandlers(ToInt(events), m_pScopeOwner);
}
