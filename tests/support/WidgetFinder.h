// Finds a widget on stage as a player would, and tells whether it can be seen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

class NUiGame;
class NUiPane;

namespace test {

// The widget that a test means. Layouts reuse each other's tags, so a bare tag is looked up in the frontmost visible
// screen or popup that has it; `{screen, tag}` looks in one behind that.
class Target {
public:
    Target(int tag) : m_Tag(tag) {}
    Target(const NUiGame* screen, int tag) : m_Screen(screen), m_Tag(tag) {}
    Target(NUiPane* widget) : m_pWidget(widget) {}

    NUiPane* Find() const;
    std::string Describe() const;

private:
    std::optional<const NUiGame*> m_Screen;
    std::optional<int> m_Tag;
    NUiPane* m_pWidget = nullptr;
};

// The tag of a template's widget in a copied row. Until a list is scrolled, row n shows entry n.
constexpr int InRow(int row, int tag) {
    return tag + row * 1000;
}

engine::Vec2 MiddleOf(const NUiPane& widget);
bool CanBeSeen(const NUiPane& widget);
// As `CanBeSeen`, but a widget in a scroll view's container counts wherever the container can bring it, below the fold
// or beyond it: the player sees it on scrolling there. What is hidden, or lies outside the container, still does not.
bool CanBeScrolledIntoView(const NUiPane& widget);
// Of a template row's widget and its copies, those that can be seen, in reading order.
std::vector<NUiPane*> ShownCopiesOf(const NUiPane& widget);

}  // namespace test
