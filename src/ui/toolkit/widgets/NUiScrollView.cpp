/*
 * Shows a window onto a container node and scrolls by moving that container, whose position is the
 * content offset. Pane children are passed on to the container, and the first one to arrive
 * becomes it if there is none. Direct moves end in setContentOffset, which reports the shift to
 * the callback; animated ones run as a tagged action on the container and finish with
 * ScrollFinished. The locate methods clamp an offset to the range first, and zooming scales the
 * container and then corrects the offset. Without a container, the offset and zoom methods do
 * nothing or return neutral values.
 */
#include "ui/toolkit/widgets/NUiScrollView.h"

#include <algorithm>

#include "core/FileMem.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using engine::Node;
using engine::Retained;
using engine::Size;
using engine::Vec2;

namespace {

constexpr int kGlideActionTag = 920;
constexpr float kEasedMoveSeconds = 0.8f;

// Unlike std::clamp it accepts a lower bound above the upper, which then wins: the case of a short container.
float Clamp(float value, float low, float high) {
    // Clamp(50, 100, 0) first rises to 100 and then drops to 0.
    return std::min(std::max(value, low), high);
}

}  // namespace

NUiScrollView::NUiScrollView() : NUiPane(eUI_WIDGET_TYPE::ScrollView) {
    initWithViewSize(engine::Director::instance().getFrameSize(), nullptr);
}

Retained<NUiScrollView> NUiScrollView::createNUi() {
    return engine::Make<NUiScrollView>();
}

Retained<NUiScrollView> NUiScrollView::createNUi(Size viewSize, Node* container) {
    Retained<NUiScrollView> view = createNUi();
    view->initWithViewSize(viewSize, container);
    return view;
}

// Also resets the callback, the bounce and the zoom range. It runs again when attachChild adopts a
// first pane, so set those once the container is in place.
void NUiScrollView::initWithViewSize(Size size, Node* container) {
    setContentSize(size);
    setTouchEnabled(true);
    SetClip(true);
    ClearTouchObject();
    m_ScrollCallback = nullptr;
    m_bBounceable = true;
    m_fTouchLength = 0;
    // With both limits at 1 the zoom is fixed until a wider range is set.
    m_fMinZoom = m_fMaxZoom = 1;
    if (!container) return;

    // Must be set before addChild, since attachChild recognises the container by this pointer.
    m_pContainer = container;
    container->setPosition({0, 0});
    addChild(container);
}

void NUiScrollView::Load(FileMem& file, int version) {
    NUiPane::Load(file, version);
    setDirection(file.Get(eSCROLL_VIEW_DIRECTION::Both));
}

void NUiScrollView::CopyUi(const NUiPane& source) {
    NUiPane::CopyUi(source);
    setDirection(static_cast<const NUiScrollView&>(source).m_eDirection);
}

// The window neither records a home size nor re-aligns what it shows.
void NUiScrollView::setContentSize(Size size) {
    Control::setContentSize(size);
}

void NUiScrollView::setScrollCallback(const engine::Ref* owner, ScrollCallback callback) {
    m_ScrollCallback = std::move(callback);
    // The owner's lifetime is watched so that setContentOffset can skip the callback once the
    // owner is gone.
    m_CallbackOwner = engine::Lifetime(owner);
}

// The container

void NUiScrollView::attachChild(Node* child, int z, int tag) {
    // Children that are not panes stay on the view itself and do not scroll.
    if (!dynamic_cast<NUiPane*>(child)) return NUiPane::attachChild(child, z, tag);

    // Anchored at the lower left corner, so that a position means that corner; minContainerOffset
    // counts on this for the container.
    child->setIgnoreAnchorForPosition(false);
    child->setAnchorPoint({0, 0});
    if (child == m_pContainer) {
        NUiPane::attachChild(child, z, tag);
    } else if (m_pContainer) {
        m_pContainer->addChild(child, z, tag);
    } else {
        // Set by hand, because initWithViewSize adds the container without passing a z order or
        // tag.
        child->setLocalZOrder(z);
        child->setTag(tag);
        initWithViewSize(getContentSize(), child);
    }
}

void NUiScrollView::removeChild(Node* child, bool cleanup) {
    // Forgotten before the removal, so that no later call reaches a container that is no longer
    // here.
    if (child == m_pContainer) m_pContainer = nullptr;
    NUiPane::removeChild(child, cleanup);
}

void NUiScrollView::setContainer(Node* container) {
    if (!container) return;
    // The new container may already sit inside the view, and removeAllChildren could then release
    // its last reference.
    const Retained<Node> held = container;
    removeAllChildren();
    m_pContainer = container;
    container->setIgnoreAnchorForPosition(false);
    container->setPosition({0, 0});
    addChild(held);
}

Size NUiScrollView::getContainerSize() const {
    return m_pContainer ? m_pContainer->getContentSize() : Size();
}

void NUiScrollView::setContainerSize(Size size, bool relocate) {
    if (!m_pContainer) return;
    m_pContainer->setContentSize(size);
    if (relocate) initlocateContainer(true);
    // Coasting that began under the old size would carry on towards outdated limits.
    unschedule(&NUiScrollView::deaccelerateScrolling);
}

engine::Rect NUiScrollView::getContainerBoundingBox() const {
    return m_pContainer ? m_pContainer->getBoundingBox() : engine::Rect();
}

bool NUiScrollView::isNodeVisible(const Node* node) const {
    const float zoom = getZoomScale();
    // Turns the window into the container's space. With an offset of -100, a zoom of 2 and a view
    // 300 wide, it covers 50 to 200. The node must be a direct child of the container for its box
    // to be comparable.
    return node && engine::Rect(-getContentOffset() / zoom, getContentSize() / zoom).intersects(node->getBoundingBox());
}

void NUiScrollView::pause(const engine::Ref*) {
    if (!m_pContainer) return;
    m_pContainer->pause();
    // Reaches the container and its direct children; the view itself is not paused here.
    for (Node* child : m_pContainer->getChildren()) child->pause();
}

void NUiScrollView::resume(const engine::Ref*) {
    if (!m_pContainer) return;
    m_pContainer->resume();
    for (Node* child : m_pContainer->getChildren()) child->resume();
}

// The offset

bool NUiScrollView::ScrollsX() const {
    return m_eDirection == eSCROLL_VIEW_DIRECTION::Horizontal || m_eDirection == eSCROLL_VIEW_DIRECTION::Both;
}

bool NUiScrollView::ScrollsY() const {
    return m_eDirection == eSCROLL_VIEW_DIRECTION::Vertical || m_eDirection == eSCROLL_VIEW_DIRECTION::Both;
}

Vec2 NUiScrollView::getContentOffset() const {
    return m_pContainer ? m_pContainer->getPosition() : Vec2();
}

Vec2 NUiScrollView::minContainerOffset() const {
    if (!m_pContainer) return {};
    // A view 300 wide over a container of 500 at scale 2 gives -700, the offset at which the right
    // edges meet. A container of 200 at scale 1 gives +100.
    return {getContentSize().width - getContainerSize().width * m_pContainer->getScaleX(),
            getContentSize().height - getContainerSize().height * m_pContainer->getScaleY()};
}

void NUiScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (!m_pContainer) return;
    // An animated move leaves before the clamping and the callback below.
    if (animated) return setContentOffsetInDuration(offset, m_fAnimationTime, false);

    if (!m_bBounceable) {
        const Vec2 low = minContainerOffset();
        const Vec2 high = maxContainerOffset();
        offset = {Clamp(offset.x, low.x, high.x), Clamp(offset.y, low.y, high.y)};
    }
    // Measured after the clamping and before the move, so the callback gets the distance really
    // covered, which may be zero.
    const Vec2 delta = offset - getContentOffset();
    m_pContainer->setPosition(offset);
    // A copy, because the callback may replace itself.
    if (const ScrollCallback callback = m_ScrollCallback; callback && !m_CallbackOwner.isOver()) callback(delta);
}

void NUiScrollView::setContentOffsetInDuration(Vec2 offset, float value, bool eased) {
    using namespace engine::act;
    if (!m_pContainer) return;
    // `value` has two meanings: the easing rate when eased, where the time is fixed, and otherwise
    // the duration in seconds.
    const Timed move = eased ? EaseOut(MoveTo(kEasedMoveSeconds, offset), value) : Timed(MoveTo(value, offset));
    m_pContainer->runAction(Sequence(move, Call(this, &NUiScrollView::stoppedAnimatedScroll)), kGlideActionTag);
}

void NUiScrollView::CancelAnimatedScroll() {
    // Starting a glide does not stop an earlier one, so several actions may carry the tag. No
    // ScrollFinished is sent for those stopped here.
    while (m_pContainer && m_pContainer->getActionByTag(kGlideActionTag))
        m_pContainer->stopActionByTag(kGlideActionTag);
    m_bSnapping = false;
}

void NUiScrollView::stoppedAnimatedScroll() {
    SendEvent(eCONTROL_EVENT::ScrollFinished);
    m_bSnapping = false;
}

// An axis that the direction does not scroll keeps its value. The minimum is a parameter because
// initlocateContainer uses another one for x.
Vec2 NUiScrollView::ClampOnAxes(Vec2 offset, Vec2 minimum) const {
    if (ScrollsX()) offset.x = Clamp(offset.x, minimum.x, maxContainerOffset().x);
    if (ScrollsY()) offset.y = Clamp(offset.y, minimum.y, maxContainerOffset().y);
    return offset;
}

Vec2 NUiScrollView::MoveIfElsewhere(Vec2 offset, bool animated) {
    if (!m_pContainer || offset == getContentOffset()) return {};
    setContentOffset(offset, animated);
    // The result is the target, not the distance moved, and zero when nothing was to be done.
    return offset;
}

Vec2 NUiScrollView::setLocateContainer(Vec2 offset, bool animated) {
    return MoveIfElsewhere(ClampOnAxes(offset, minContainerOffset()), animated);
}

void NUiScrollView::relocateContainer(bool animated) {
    // Brings back a container that was pulled past its limits.
    setLocateContainer(getContentOffset(), animated);
}

void NUiScrollView::initlocateContainer(bool animated) {
    // The lower bound of 0 for x undoes sideways scrolling: an x of -80 is raised to 0, as far as
    // maxContainerOffset allows. The y just returns to its normal range.
    MoveIfElsewhere(ClampOnAxes(getContentOffset(), {0, minContainerOffset().y}), animated);
}

bool NUiScrollView::IsContainerMoveAblePos(Vec2 offset) const {
    // The test is made after clamping, so an offset beyond the end is no move for a container
    // already at that end.
    return m_pContainer && ClampOnAxes(offset, minContainerOffset()) != getContentOffset();
}

// Zoom

float NUiScrollView::getZoomScale() const {
    return m_pContainer ? m_pContainer->getScale() : 1;
}

void NUiScrollView::setZoomScale(float scale, bool animated) {
    setZoomScaleInDuration(scale, animated ? m_fAnimationTime : 0);
}

void NUiScrollView::setZoomScaleInDuration(float scale, float seconds) {
    if (seconds <= 0) return ZoomAboutCenter(scale);
    // Runs on the view and without the glide tag, so CancelAnimatedScroll does not stop it.
    runAction(engine::act::Tween(seconds, getZoomScale(), scale, [this](float now) { ZoomAboutCenter(now); }));
}

void NUiScrollView::ZoomAboutCenter(float scale) {
    if (!m_pContainer || scale == m_pContainer->getScale()) return;
    // All in the view's own space, where the container moves, so that the point stays put on a scaled view too.
    const Vec2 center = m_fTouchLength != 0 ? m_TouchPoint : getContentSize().center();
    // The container's own point under the centre, taken before the scale changes.
    const Vec2 pinned = m_pContainer->getNodeToParentTransform().inverse().apply(center);
    m_pContainer->setScale(Clamp(scale, m_fMinZoom, m_fMaxZoom));
    // Moves the container back by as much as the pinned point has drifted. With the centre at 150,
    // an offset of 0 and a zoom from 1 to 2, the point lands on 300, so the offset becomes -150.
    setContentOffset(getContentOffset() + center - m_pContainer->getNodeToParentTransform().apply(pinned));
}
