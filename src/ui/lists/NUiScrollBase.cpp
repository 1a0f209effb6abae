/*
 * Shows long data with a small pool of rows by turning scroll movement into recycling steps. Init
 * binds the panes, CreateItem builds the pool, and UpdateList then sizes the container for the
 * data and resets the window. From there the scroll callback feeds OnScrollMove, which splits the
 * distance into steps of one row; each ends in Recycle, which moves a single row. The data indices
 * and the pool rows at the two ends describe one window, so they must change together.
 */
#include "ui/lists/NUiScrollBase.h"

#include <algorithm>
#include <cmath>

#include "core/SafeRate.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/widgets/NUiScrollView.h"

namespace {

// How many rows lie between the view's edge and a row that may be recycled.
constexpr int kMarginCount = 3;

}  // namespace

void NUiScrollBase::Init(NUiGame* owner, NUiScrollView* view, NUiPane* container, NUiPane* rowTemplate) {
    // Binds all or nothing, so a test of m_UiScroll alone also vouches for both panes.
    if (!owner || !view || !container || !rowTemplate) return;
    m_pUiGame = owner;
    m_UiScroll = view;
    m_UiPaneItem = container;
    m_UiPaneBase = rowTemplate;
    view->setScrollCallback(this, [this](engine::Vec2 delta) { OnScrollMove(delta); });
}

void NUiScrollBase::Init(NUiGame* owner, int viewTag) {
    if (owner) Init(owner, owner->Find<NUiScrollView>(viewTag), owner->Find(viewTag + 1), owner->Find(viewTag + 2));
}

void NUiScrollBase::CreateItem() {
    if (!m_UiScroll) return;

    // The template keeps its distance from the container's top edge.
    const float oldHeight = m_UiPaneItem->getContentSize().height;
    SizeContainer(m_nPoolCount);
    m_UiPaneBase->setPositionY(m_UiPaneBase->getPositionY() + m_UiPaneItem->getContentSize().height - oldHeight);

    for (int missing = m_nPoolCount - GetUiListCount(); missing > 0; --missing) AddItem();
    UpdateUiVislbleAndPos();
    ScrollToStart();
}

void NUiScrollBase::InitItem() {
    if (!m_UiScroll) return;
    SizeContainer(GetMaxUiItemCount());
    UpdateUiVislbleAndPos();

    // The move below reports to `OnScrollMove`, so the window must agree with the rows by then.
    const bool startsAtFirstEnd = m_bIsTopAnchored || IsHorizontal();
    // First is the top or left end. With a pool of 8, a bottom-anchored list has data 7 at the top
    // and 0 at the bottom.
    m_nFirstItemIdx = m_nFirstRingIdx = startsAtFirstEnd ? 0 : m_nPoolCount - 1;
    m_nLastItemIdx = m_nLastRingIdx = startsAtFirstEnd ? m_nPoolCount - 1 : 0;
    ScrollToStart();
}

void NUiScrollBase::ReUpdateList() {
    if (!m_UiScroll) return;
    // Measured from the start, because a container's top edge moves with its length.
    const engine::Vec2 scrolled = m_UiPaneItem->getPosition() - GetStartOffset();
    UpdateList();
    // UpdateList may have changed the container's length, so the start is taken anew. The jump
    // back to the old place reaches OnScrollMove as one long move, which recycles the rows up to
    // it.
    const engine::Vec2 offset = GetStartOffset() + scrolled;
    m_UiScroll->setLocateContainer(IsHorizontal() ? engine::Vec2(offset.x, 0) : engine::Vec2(0, offset.y));
}

void NUiScrollBase::PlaceAtHomeSlot(NUiPane& pane, int row) const {
    const engine::Size size = pane.getContentSize();
    if (IsHorizontal()) {
        pane.setPositionX(row * size.width + m_fLeftMargin);
    } else if (m_bIsTopAnchored) {
        // y grows upwards: eight rows of 100 in a container of 815 put row 0 at 700 and row 7 at
        // 0.
        pane.setPositionY(m_UiPaneItem->getContentSize().height - (row + 1) * size.height - kEndMargin);
    } else {
        pane.setPositionY(row * size.height);
    }
}

int NUiScrollBase::GetRowCount(int entries, int columns) {
    // Rounds up: 7 entries in 3 columns give 9 / 3 = 3 rows.
    return SafeQuotient(entries + columns - 1, columns);
}

bool NUiScrollBase::IsHorizontal() const {
    return m_UiScroll->getDirection() == eSCROLL_VIEW_DIRECTION::Horizontal;
}

float NUiScrollBase::GetRowLength() const {
    const engine::Size size = m_UiPaneBase->getContentSize();
    return IsHorizontal() ? size.width : size.height;
}

void NUiScrollBase::SizeContainer(int rows) {
    const float length = rows * GetRowLength() + kEndMargin;
    engine::Size size = m_UiPaneItem->getContentSize();
    if (IsHorizontal()) {
        size.width = length;
    } else {
        // A container lower than the view would come to rest at its bottom.
        size.height = std::max(length, m_UiScroll->getContentSize().height);
    }
    m_UiScroll->setContainerSize(size, false);
}

engine::Vec2 NUiScrollBase::GetStartOffset() const {
    const bool startsAtTop = m_bIsTopAnchored && !IsHorizontal();
    return {0, startsAtTop ? m_UiScroll->minContainerOffset().y : 0};
}

void NUiScrollBase::ScrollToStart() {
    // A glide is not reported, so it would carry the view away from the rows.
    m_UiScroll->CancelAnimatedScroll();
    m_UiScroll->setLocateContainer(GetStartOffset());
}

void NUiScrollBase::OnScrollMove(engine::Vec2 delta) {
    // Truncating can add a step but never lose one. A length below 1 is refused, as the loop below
    // would not end with 0.
    const float rowLength = std::trunc(GetRowLength());
    if (GetIsUiEmpty() || rowLength < 1) return;

    const float distance = IsHorizontal() ? delta.x : delta.y;
    // Calls through these pointers stay virtual, so the override of a derived list runs.
    const auto forward = IsHorizontal() ? &NUiScrollBase::UpdateRightScrollList : &NUiScrollBase::UpdateUpScrollList;
    const auto back = IsHorizontal() ? &NUiScrollBase::UpdateLeftScrollList : &NUiScrollBase::UpdateDownScrollList;
    const auto step = distance > 0 ? forward : back;
    // A move of 250 over rows of 100 tries three steps, and the first refusal ends it.
    for (float rest = std::abs(distance); rest > 0; rest -= rowLength) {
        if ((this->*step)() == kNoRow) break;
    }
}

int NUiScrollBase::UpdateUpScrollList() {
    return Recycle(End::First);
}

int NUiScrollBase::UpdateDownScrollList() {
    return Recycle(End::Last);
}

int NUiScrollBase::UpdateLeftScrollList() {
    return Recycle(End::First);
}

int NUiScrollBase::UpdateRightScrollList() {
    return Recycle(End::Last);
}

// Moves the row at one end of the pool beyond the row at the other end.
int NUiScrollBase::Recycle(End from) {
    if (!m_UiScroll) return kNoRow;
    const bool fromFirst = from == End::First;
    int& takenRing = fromFirst ? m_nFirstRingIdx : m_nLastRingIdx;
    int& otherRing = fromFirst ? m_nLastRingIdx : m_nFirstRingIdx;

    // Data indices rise downwards in a top-anchored list and to the right in a horizontal one, so
    // taking the first row there leads to the next higher index. In a bottom-anchored list it is
    // the reverse.
    const int dataStep = fromFirst == (m_bIsTopAnchored || IsHorizontal()) ? 1 : -1;
    const int nextItem = (fromFirst ? m_nLastItemIdx : m_nFirstItemIdx) + dataStep;
    if (nextItem < 0 || (dataStep > 0 && nextItem >= GetMaxUiItemCount())) return kNoRow;

    NUiPane* taken = GetUiItem(takenRing);
    const NUiPane* neighbour = GetUiItem(otherRing);
    if (!taken || !neighbour || !HasPassedMargin(*taken, from)) return kNoRow;

    const engine::Size size = neighbour->getContentSize();
    if (IsHorizontal()) {
        taken->setPositionX(neighbour->getPositionX() + (fromFirst ? size.width : -size.width));
    } else {
        taken->setPositionY(neighbour->getPositionY() + (fromFirst ? -size.height : size.height));
    }

    // The moved row becomes the other end before the taken end passes to its neighbour in the
    // ring. In a top-anchored pool of 8, taking row 0 from the last end makes row (0 - 1 + 8) % 8
    // = 7 the last.
    otherRing = takenRing;
    takenRing = (takenRing + dataStep + m_nPoolCount) % m_nPoolCount;
    m_nFirstItemIdx += dataStep;
    m_nLastItemIdx += dataStep;
    return otherRing;
}

// Measured in the view's own space, so that it also holds while a popup is still growing to its size.
bool NUiScrollBase::HasPassedMargin(const NUiPane& row, End end) const {
    // A row's position is its lower left corner, hence one row more on the low side. With a view
    // of 400 and rows of 100, the top row may go from y 700 and the bottom one from -400, each
    // three rows clear of the view.
    const engine::Vec2 place = m_UiPaneItem->getPosition() + row.getPosition();
    const engine::Size size = row.getContentSize();
    const engine::Size view = m_UiScroll->getContentSize();
    if (IsHorizontal()) {
        return end == End::First ? place.x <= -(kMarginCount + 1) * size.width
                                 : place.x >= view.width + kMarginCount * size.width;
    }
    return end == End::First ? place.y >= view.height + kMarginCount * size.height
                             : place.y <= -(kMarginCount + 1) * size.height;
}
