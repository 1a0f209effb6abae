// Aligning in the parent, and following a screen that is wider or taller than the design size.
#include <algorithm>

#include "core/DesignSize.h"
#include "core/SafeRate.h"
#include "core/ToInt.h"
#include "engine/scene/Director.h"
#include "ui/toolkit/widgets/NUiPane.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr int kAlignGridSide = 3;

Size GetVisibleSize() {
    return engine::Director::instance().getVisibleSize();
}

// A screen a quarter wider than the design gives 1.25 for x.
Vec2 GetStretch() {
    return {GetVisibleSize().width / kDesignSize.width, GetVisibleSize().height / kDesignSize.height};
}

// A parent that is scaled to nothing has no space to convert a position into.
bool IsFlattened(const engine::Node& node) {
    const engine::Transform t = node.getNodeToWorldTransform();
    // The determinant is zero when either scale is 0, and such a transform cannot be inverted.
    return t.a * t.d == t.b * t.c;
}

// A parent is updated before its children, so they fit to its new box. Widgets with negative tags
// are included, but a child that is no widget ends its branch.
void UpdateDescendants(const NUiPane* root, void (NUiPane::*update)()) {
    if (!root) return;
    for (engine::Node* child : root->getChildren()) {
        auto* widget = dynamic_cast<NUiPane*>(child);
        if (!widget) continue;
        (widget->*update)();
        UpdateDescendants(widget, update);
    }
}

}  // namespace

void NUiPane::setPosition(Vec2 position) {
    // Fitting moves the widget through this same setter, so only the first position may be kept as
    // home.
    if (!m_HomePosition) m_HomePosition = position;
    Control::setPosition(position);
}

void NUiPane::setContentSize(Size size) {
    if (!m_HomeSize) m_HomeSize = size;
    Control::setContentSize(size);
    // A new size shifts the widget's aligned edges and those of everything inside it. Aligning
    // only sets positions, so this does not call itself again.
    UpdateUiAlign();
    UpdateChildUiAlign(this);
}

void NUiPane::SetUiAlign(eUI_ALIGN align) {
    if (align == m_eAlign) return;
    m_eAlign = align;
    UpdateUiAlign();
}

void NUiPane::SetUiResize(eUI_RESIZE resize) {
    // Setting the same mode again does nothing; after a change of screen, call UpdateUiResize
    // instead. Going back to None keeps the present size.
    if (resize == m_eResize) return;
    m_eResize = resize;
    UpdateUiResize();
}

void NUiPane::SetRePosition(bool follow) {
    if (follow == m_bRePosition) return;
    m_bRePosition = follow;
    UpdateUiRePosition();
}

void NUiPane::UpdateUiAlign() {
    const engine::Node* parent = getParent();
    if (!parent || m_eAlign < eUI_ALIGN::TopLeft || m_eAlign > eUI_ALIGN::BottomRight || IsFlattened(*parent)) return;

    // Right is the sixth alignment, so its cell is 5: column 2, row 1.
    const int cell = ToInt(m_eAlign) - ToInt(eUI_ALIGN::TopLeft);
    const Rect room = parent->getWorldBoundingBox();
    const Size size = getWorldBoundingBox().size;
    // The centred rows and columns halve in double precision; the edges stay in single, so that a widget lands where
    // it always has on a scaled screen too.
    const auto place = [](int step, float start, float length, float own) {
        if (step == 0) return start;
        if (step == 1) return static_cast<float>(start + length * 0.5 - own * 0.5);
        return start + length - own;
    };
    // The enum lists rows from the top while y grows upwards, hence 2 minus the row.
    const Vec2 corner{place(cell % kAlignGridSide, room.minX(), room.size.width, size.width),
                      place(2 - cell / kAlignGridSide, room.minY(), room.size.height, size.height)};
    // The corner is the widget's lowest x and y, but a position refers to its anchor: a width of
    // 100 with an anchor of 0.5 adds 50.
    const Vec2 anchor{size.width * getAnchorPoint().x, size.height * getAnchorPoint().y};
    setPosition(parent->convertToNodeSpace(corner + anchor));
}

void NUiPane::UpdateUiResize() {
    const Size visible = GetVisibleSize();
    const Size home = m_HomeSize.value_or(Size());
    // Stretching starts from the home size, so repeated updates do not grow the widget further.
    const Size stretched{home.width * GetStretch().x, home.height * GetStretch().y};
    switch (m_eResize) {
        case eUI_RESIZE::Cover:
        case eUI_RESIZE::CoverCentered: return ScaleToCover(visible);
        case eUI_RESIZE::Fill: return FillSize(visible);
        case eUI_RESIZE::FillWidth: return FillSize({visible.width, getContentSize().height});
        case eUI_RESIZE::FillHeight: return FillSize({getContentSize().width, visible.height});
        case eUI_RESIZE::Stretch: return setContentSize(stretched);
        case eUI_RESIZE::StretchWidth: return setContentSize({stretched.width, home.height});
        case eUI_RESIZE::StretchHeight: return setContentSize({home.width, stretched.height});
        case eUI_RESIZE::None: return;
    }
}

void NUiPane::ScaleToCover(Size visible) {
    const Size box = getBoundingBox().size;
    // The larger ratio wins, so no side falls short: a 400 by 400 box on an 800 by 600 screen
    // gives 2 and 1.5, hence 2. The box includes the current scale, so a second call gives 1.
    const float factor = std::max(SafeRate(visible.width, box.width), SafeRate(visible.height, box.height));
    setScaleXY(getScaleX() * factor, getScaleY() * factor);

    // A change of scale does not pass through setContentSize, so alignment has to be renewed here.
    if (m_eResize == eUI_RESIZE::Cover) return UpdateUiAlign();
    if (!getParent()) return;
    const Rect room = getParent()->getBoundingBox();
    setPosition({room.maxX() * 0.5f + box.width * (getAnchorPoint().x - 0.5f),
                 room.maxY() * 0.5f + box.height * (getAnchorPoint().y - 0.5f)});
}

// The fill rectangle keeps its share of the widget.
void NUiPane::FillSize(Size size) {
    // The old size is needed for the ratio and must be read before it is replaced. A fill 80 wide
    // in a widget that grows from 100 to 150 becomes 120.
    const Size old = getContentSize();
    if (m_bFill && size.width != old.width) m_FillRect.size.width *= SafeRate(size.width, old.width);
    if (m_bFill && size.height != old.height) m_FillRect.size.height *= SafeRate(size.height, old.height);
    setContentSize(size);
}

void NUiPane::UpdateUiRePosition() {
    if (!m_bRePosition) return;
    const Vec2 home = m_HomePosition.value_or(Vec2());
    const Size visible = GetVisibleSize();
    // Working from home keeps repeated calls stable: x 100 on a screen 1.25 times as wide is 125
    // each time.
    setPosition({home.x * visible.width / kDesignSize.width, home.y * visible.height / kDesignSize.height});
}

void NUiPane::UpdateChildUiAlign(NUiPane* root) {
    UpdateDescendants(root, &NUiPane::UpdateUiAlign);
}

void NUiPane::UpdateChildUiResize(NUiPane* root) {
    UpdateDescendants(root, &NUiPane::UpdateUiResize);
}

// Where a widget both follows the screen and is aligned, the later update decides its position, so
// run this before UpdateChildUiAlign to let alignment win.
void NUiPane::UpdateChildRePosition(NUiPane* root) {
    UpdateDescendants(root, &NUiPane::UpdateUiRePosition);
}
