/*
 * Finds widgets by tag from the front of the scene backwards, and judges whether they show by
 * their middle point alone. A widget counts as seen when it is running, visible through all its
 * parents, and its middle lies inside each clipping pane above it and the visible rectangle. A
 * half-covered widget therefore still counts while its middle is inside.
 */
#include "tests/support/WidgetFinder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/widgets/NUiScrollView.h"

namespace test {
namespace {

// Depth first with the last child first, so what is drawn on top is asked before what lies
// beneath, and a screen is asked only after its children. A hidden node rules out its whole
// subtree.
NUiPane* FindInFront(const engine::Node* node, int tag) {
    if (!node || !node->isVisible()) return nullptr;
    const engine::Node::Children& children = node->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (NUiPane* widget = FindInFront(*child, tag)) return widget;
    }
    const auto* screen = dynamic_cast<const NUiGame*>(node);
    return screen ? screen->GetFindTagUi(tag) : nullptr;
}

const NUiGame* ScreenOf(const engine::Node* node) {
    while (node && !dynamic_cast<const NUiGame*>(node)) node = node->getParent();
    return static_cast<const NUiGame*>(node);
}

}  // namespace

NUiPane* Target::Find() const {
    if (!m_Tag) return m_pWidget;
    // A screen given as null finds nothing; it does not fall back to the search through the whole
    // scene.
    if (m_Screen) return *m_Screen ? (*m_Screen)->GetFindTagUi(*m_Tag) : nullptr;
    return FindInFront(engine::Director::instance().getRunningScene(), *m_Tag);
}

std::string Target::Describe() const {
    const NUiPane* widget = Find();
    if (!widget) return m_Tag ? fmt::format("tag {} in a visible screen", *m_Tag) : "widget";
    const NUiGame* screen = ScreenOf(widget);
    return fmt::format("tag {} of {}", widget->getTag(), screen ? screen->GetLayoutName() : "no layout");
}

engine::Vec2 MiddleOf(const NUiPane& widget) {
    return widget.convertToWorldSpace(widget.getContentSize().center());
}

bool CanBeSeen(const NUiPane& widget) {
    if (!widget.isRunning() || !widget.isVisibleInTree()) return false;
    const engine::Vec2 middle = MiddleOf(widget);
    for (const engine::Node* node = widget.getParent(); node; node = node->getParent()) {
        const auto* pane = dynamic_cast<const NUiPane*>(node);
        if (pane && pane->IsClip() && !pane->getViewRect().contains(middle)) return false;
    }
    return engine::Director::instance().getVisibleRect().contains(middle);
}

bool CanBeScrolledIntoView(const NUiPane& widget) {
    if (!widget.isRunning() || !widget.isVisibleInTree()) return false;
    engine::Vec2 middle = MiddleOf(widget);
    const engine::Node* below = &widget;
    // `below` trails one step behind `node`, also after `continue`, so it tells whether the path
    // came up through the view's container or through another child.
    for (const engine::Node* node = widget.getParent(); node; below = node, node = node->getParent()) {
        const auto* view = dynamic_cast<const NUiScrollView*>(node);
        if (view && view->getContainer() == below) {
            // Scrolling brings in whatever lies within the container; from here on the view stands for it.
            const engine::Size size = view->getContainerSize();
            // In a container 2000 high under a view 400 high, a widget at 1500 passes, and the
            // view's middle is tested from there on. A container without a size skips the bounds
            // check.
            const engine::Vec2 inContainer = below->convertToNodeSpace(middle);
            if (size.width > 0 && size.height > 0 && !engine::Rect({}, size).contains(inContainer)) return false;
            middle = MiddleOf(*view);
            continue;
        }
        const auto* pane = dynamic_cast<const NUiPane*>(node);
        if (pane && pane->IsClip() && !pane->getViewRect().contains(middle)) return false;
    }
    return engine::Director::instance().getVisibleRect().contains(middle);
}

std::vector<NUiPane*> ShownCopiesOf(const NUiPane& widget) {
    const NUiGame* screen = ScreenOf(&widget);
    std::vector<NUiPane*> shown;
    // With tag 7 this asks for 7, 1007, 2007 and so on, and stops at the first row that is
    // missing. The widget must belong to a screen and carry the template's own tag, or the earlier
    // rows are left out.
    for (int row = 0; NUiPane* copy = screen->GetFindTagUi(InRow(row, widget.getTag())); ++row) {
        if (CanBeSeen(*copy)) shown.push_back(copy);
    }
    // Higher rows come first, then left to right. Rounding puts middles at 300.2 and 299.8 in one
    // row, so that x decides between them.
    std::ranges::sort(shown, {}, [](const NUiPane* copy) {
        const engine::Vec2 middle = MiddleOf(*copy);
        return std::pair(-std::round(middle.y), middle.x);
    });
    return shown;
}

}  // namespace test
