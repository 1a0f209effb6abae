// Dragging, pinching, and what follows a release: a fling, or a snap to a page.
#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "ui/toolkit/widgets/NUiScrollView.h"

using engine::Touch;
using engine::Vec2;

namespace {

constexpr std::size_t kMaxTouches = 3;
constexpr float kDragThresholdInches = 7.0f / 160;
// The share of its speed that a fling keeps each frame, and the speed in points at which it ends.
constexpr float kDeceleration = 0.96f;
constexpr float kRestingSpeed = 1;
// How far past an end a fling may go, as a share of the window.
constexpr float kBounceMargin = 0.2f;
// A drag counts for this share of a page more than it has covered.
constexpr float kPageBias = 1.0f / 3;

float ToInches(float points) {
    const engine::Director& director = engine::Director::instance();
    return std::abs(points * director.getFrameScale() / director.getDpi());
}

// A step does not carry past a bound, but neither is a position that is already beyond one pulled back.
float StepWithin(float position, float step, float low, float high) {
    return std::clamp(position + step, std::min(low, position), std::max(high, position));
}

}  // namespace

bool NUiScrollView::CanScroll() const {
    return m_pContainer && isEnabled() && isVisibleInTree();
}

bool NUiScrollView::IsTracked(const Touch* touch) const {
    return std::ranges::any_of(m_Touches, [touch](const Touch* tracked) { return tracked == touch; });
}

void NUiScrollView::Untrack(const Touch* touch) {
    std::erase_if(m_Touches, [touch](const Touch* tracked) { return tracked == touch; });
}

// A release goes unheard while input is off or the view is off stage. Nobody else holds such a touch any more.
void NUiScrollView::DropLiftedTouches() {
    std::erase_if(m_Touches, [](const Touch* tracked) { return tracked->getReferenceCount() == 1; });
    if (m_Touches.empty()) ClearTouchObject();
}

void NUiScrollView::ClearTouchObject() {
    m_Touches.clear();
    m_bDragging = false;
    m_bTouchMoved = false;
}

void NUiScrollView::setTouchEnabled(bool enabled) {
    NUiPane::setTouchEnabled(enabled);
    if (!enabled) ClearTouchObject();
}

bool NUiScrollView::TouchBegan(Touch* touch, engine::TouchEvent&) {
    if (IsEatTouch()) return true;
    if ((m_fPageWidth > 0 && m_bSnapping) || !CanScroll() || !isTouchInside(touch)) return false;
    DropLiftedTouches();
    // A finger beyond the third, or one that lands while a drag is under way, changes nothing; but it lies on the
    // list, so nothing behind the list may have it either.
    if (m_Touches.size() >= kMaxTouches || m_bTouchMoved) return true;
    if (!getViewRect().contains(touch->getLocation())) return false;

    if (!IsTracked(touch)) m_Touches.emplace_back(touch);
    if (m_Touches.size() == 1) {
        m_TouchPoint = convertToNodeSpace(touch->getLocation());
        m_bDragging = true;
        m_ScrollDistance = {};
        m_fTouchLength = 0;
    } else if (m_Touches.size() == 2) {
        m_TouchPoint = convertToNodeSpace((m_Touches[0]->getLocation() + m_Touches[1]->getLocation()) / 2);
        m_fTouchLength = GetPinchLength();
        m_bDragging = false;
    }
    return true;
}

float NUiScrollView::GetPinchLength() const {
    return m_pContainer->convertToNodeSpace(m_Touches[0]->getLocation())
        .distance(m_pContainer->convertToNodeSpace(m_Touches[1]->getLocation()));
}

bool NUiScrollView::TouchMoved(Touch* touch, engine::TouchEvent&) {
    if (IsEatTouch()) return true;
    if (!CanScroll() || !IsTracked(touch)) return false;
    if (m_Touches.size() == 1 && m_bDragging) return Drag();

    // Two fingers that landed on one point give no length to scale from; the zoom waits for a new pinch.
    const bool pinching = m_bPinchZoom && m_Touches.size() == 2 && !m_bDragging && m_fTouchLength > 0;
    if (pinching) setZoomScale(getZoomScale() * GetPinchLength() / m_fTouchLength);
    return true;
}

// False until the finger has gone far enough to mean it.
bool NUiScrollView::Drag() {
    const Vec2 location = m_Touches.front()->getLocation();
    const Vec2 point = convertToNodeSpace(location);
    Vec2 move{ScrollsX() ? point.x - m_TouchPoint.x : 0, ScrollsY() ? point.y - m_TouchPoint.y : 0};
    if (!m_bTouchMoved) {
        if (ToInches(move.length()) < kDragThresholdInches) return false;
        // The way to the threshold is not made up for, or the content would jump.
        move = {};
        m_bTouchMoved = true;
    }
    m_TouchPoint = point;
    if (getViewRect().contains(location)) {
        m_ScrollDistance = move;
        setContentOffset(getContentOffset() + move);
    }
    return true;
}

bool NUiScrollView::TouchEnded(Touch* touch, engine::TouchEvent&) {
    const bool released = CanScroll() && IsTracked(touch);
    if (released && m_Touches.size() == 1) {
        if (m_fPageWidth > 0) {
            OnMoveByDivideDist(touch->getLocation() - touch->getStartLocation());
        } else {
            schedule(&NUiScrollView::deaccelerateScrolling);
        }
    }
    Untrack(touch);
    // Before the drag is forgotten: the handlers may ask whether this touch scrolled.
    if (released) SendEvent(eCONTROL_EVENT::UpInside, touch->getLocation());
    if (m_Touches.empty()) ClearTouchObject();
    return released;
}

void NUiScrollView::TouchCancelled(Touch* touch, engine::TouchEvent&) {
    // Also on a hidden view: a cancelled touch will not come back to be released.
    Untrack(touch);
    if (m_Touches.empty()) ClearTouchObject();
}

void NUiScrollView::OnMoveByDivideDist(Vec2 drag) {
    if (!ScrollsX()) return;
    const float target = (drag.x > 0 ? -kPageBias : kPageBias) * m_fPageWidth - getContentOffset().x;
    // Pages start on whole points, at least one apart, so that a narrow page cannot hold the search still.
    const float pageStep = std::max(1.0f, std::trunc(m_fPageWidth));
    float nearestPage = 0;
    float nearestDistance = m_fPageWidth;
    for (float page = 0; page < getContainerSize().width && page <= target + m_fPageWidth; page += pageStep) {
        if (std::abs(target - page) > nearestDistance) continue;
        nearestPage = page;
        nearestDistance = std::abs(target - page);
    }
    if (!setLocateContainer({-nearestPage, getContentOffset().y}, true).isZero()) m_bSnapping = true;
}

void NUiScrollView::updateInset() {
    const Vec2 margin = m_bBounceable ? getContentSize().toVec2() * kBounceMargin : Vec2();
    m_MinInset = minContainerOffset() - margin;
    m_MaxInset = maxContainerOffset() + margin;
}

void NUiScrollView::deaccelerateScrolling(float) {
    if (!m_pContainer || m_bDragging) return unschedule(&NUiScrollView::deaccelerateScrolling);

    updateInset();
    const Vec2 from = getContentOffset();
    setContentOffset({StepWithin(from.x, m_ScrollDistance.x, m_MinInset.x, m_MaxInset.x),
                      StepWithin(from.y, m_ScrollDistance.y, m_MinInset.y, m_MaxInset.y)});
    m_ScrollDistance *= kDeceleration;

    const Vec2 at = getContentOffset();
    const bool resting = std::abs(m_ScrollDistance.x) <= kRestingSpeed && std::abs(m_ScrollDistance.y) <= kRestingSpeed;
    const bool atBound = (ScrollsX() && (at.x >= m_MaxInset.x || at.x <= m_MinInset.x)) ||
                         (ScrollsY() && (at.y >= m_MaxInset.y || at.y <= m_MinInset.y));
    if (!resting && !atBound) return;
    unschedule(&NUiScrollView::deaccelerateScrolling);
    relocateContainer(true);
}
