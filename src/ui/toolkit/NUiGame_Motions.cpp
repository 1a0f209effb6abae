// The animations that open and close a screen or one of its panes.
#include <algorithm>
#include <span>

#include "engine/actions/Actions.h"
#include "ui/toolkit/NUiGame.h"

using engine::Node;
using engine::Vec2;
using namespace engine::act;

namespace {

using Kind = NUiGame::eUI_OPEN_TYPE;

constexpr float kSeconds = NUiGame::kMotionSeconds;
// An opening by scale starts at a fifth of full size, and a closing one ends there.
constexpr float kClosedScale = 0.2f;
constexpr float kEaseRate = 4;

Timed SpeedUp(const Timed& move) {
    return EaseIn(move, kEaseRate);
}

Timed SlowDown(const Timed& move) {
    return EaseOut(move, kEaseRate);
}

// The far end of a slide lies the node's own width or height away, and a margin more or less.
struct Slide {
    Kind kind;
    Vec2 direction;
    float margin;
    Timed (*ease)(const Timed&);

    // The direction has a single non-zero part, so the other coordinate stays at home. A node 300
    // wide that goes right ends 310 to the right of home with `kBeyond` and 290 with `kShort`.
    Vec2 GetFarEnd(const Node& node, Vec2 home) const {
        const auto [width, height] = node.getContentSize();
        return home + Vec2(direction.x * (width + margin), direction.y * (height + margin));
    }
};

constexpr Vec2 kRight{1, 0};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr float kBeyond = 10;
constexpr float kShort = -10;

// A kind without a row, such as `Left`, gets no motion for a whole screen and opens at once.
constexpr Slide kScreenOpenSlides[] = {
    {Kind::Right, kRight, kBeyond, EaseBackOut},
    {Kind::Top, kUp, kBeyond, EaseBackOut},
    {Kind::BottomSmooth, kDown, kShort, SpeedUp},
};
// A `Right` screen enters from the right but leaves to the left, whereas a `Right` pane leaves the
// way it came.
constexpr Slide kScreenCloseSlides[] = {
    {Kind::Right, kLeft, kShort, EaseBackIn},
    {Kind::Top, kUp, kBeyond, EaseBackIn},
    {Kind::BottomSmooth, kDown, kShort, SpeedUp},
};
// clang-format off
constexpr Slide kPaneOpenSlides[] = {
    {Kind::Right, kRight, kBeyond, EaseBackOut},
    {Kind::Top, kUp, kBeyond, EaseBackOut},
    {Kind::Left, kLeft, kBeyond, EaseBackOut},
    {Kind::Bottom, kDown, kBeyond, EaseBackOut},
    {Kind::RightSmooth, kRight, kBeyond, SlowDown},
    {Kind::TopSmooth, kUp, kBeyond, SlowDown},
    {Kind::LeftSmooth, kLeft, kBeyond, SlowDown},
    {Kind::BottomSmooth, kDown, kShort, SlowDown},
};
// `ExitRight` and `ExitLeft` have rows only here, so they close a pane but cannot animate its
// opening. `RightSmooth` and `LeftSmooth` have rows only for opening, so a pane that closes with
// them and has no delay just vanishes.
constexpr Slide kPaneCloseSlides[] = {
    {Kind::Right, kRight, kShort, EaseBackIn},
    {Kind::Top, kUp, kBeyond, EaseBackIn},
    {Kind::Left, kLeft, kShort, EaseBackIn},
    {Kind::Bottom, kDown, kShort, EaseBackIn},
    {Kind::TopSmooth, kUp, kBeyond, SpeedUp},
    {Kind::BottomSmooth, kDown, kShort, SlowDown},
    {Kind::ExitRight, kRight, kShort, SpeedUp},
    {Kind::ExitLeft, kLeft, kShort, SpeedUp},
};
// clang-format on

// Puts the node in its starting state at once. Null for a kind without an opening motion.
Timed StartOpenMotion(Node& node, Kind kind, Vec2 home, std::span<const Slide> slides) {
    if (kind == Kind::Scale) {
        // The scale is set now rather than by the action, so that the first frame does not show
        // the node at full size.
        node.setScale(kClosedScale);
        return EaseBackOut(ScaleTo(kSeconds, 1));
    }
    if (kind == Kind::Fade) {
        node.setOpacity(0);
        return FadeIn(kSeconds);
    }
    const auto slide = std::ranges::find(slides, kind, &Slide::kind);
    if (slide == slides.end()) return nullptr;
    node.setPosition(slide->GetFarEnd(node, home));
    // `home` is absolute, so the node ends there wherever it stood before the call.
    return slide->ease(MoveTo(kSeconds, home));
}

// Null for a kind without a closing motion.
Timed MakeCloseMotion(const Node& node, Kind kind, Vec2 home, std::span<const Slide> slides) {
    // Nothing is changed on the node here. A slide that interrupts an opening therefore leaves
    // from wherever the node has got to, without a jump.
    if (kind == Kind::Scale) return EaseBackIn(ScaleTo(kSeconds, kClosedScale));
    if (kind == Kind::Fade) return FadeOut(kSeconds);
    // `Wait` keeps the node as it is for the length of a motion and only then lets the close
    // complete. It has no counterpart in `StartOpenMotion`, so opening is immediate.
    if (kind == Kind::Wait) return Delay(kSeconds);
    const auto slide = std::ranges::find(slides, kind, &Slide::kind);
    return slide == slides.end() ? nullptr : slide->ease(MoveTo(kSeconds, slide->GetFarEnd(node, home)));
}

// Without a delay a null motion comes back as null, which the pane methods take as the sign to
// finish at once.
Timed Delayed(float delay, const Timed& motion) {
    return delay > 0 ? Sequence(Delay(delay), motion) : motion;
}

}  // namespace

// No flag records the state: a node is opening for as long as an action with the open tag is on
// it. Each motion must therefore run under its tag, and a null node counts as not opening.
bool NUiGame::IsOpening(const Node* node) {
    return node && node->getActionByTag(kOpenActionTag);
}

bool NUiGame::IsClosing(const Node* node) {
    return node && node->getActionByTag(kCloseActionTag);
}

// The screen

void NUiGame::PlayUiOpenAni() {
    if (IsOpening(this)) return;
    setVisible(true);
    // Stopping the close drops the callback at the end of its sequence as well, so a screen that
    // is reopened in time is neither hidden nor removed.
    stopActionByTag(kCloseActionTag);

    const Timed motion = StartOpenMotion(*this, m_eOpenType, m_BasePosition, kScreenOpenSlides);
    // This must run for a null motion too: a close that was just stopped never reaches the unlock
    // in `OnEndCloseAni`.
    LockInputIfAttached(motion != nullptr);
    if (!motion) return OnCompleteOpen();
    // The callback is part of the tagged sequence, so whatever stops the motion also cancels its
    // completion.
    runAction(Sequence(motion, Call(this, &NUiGame::OnEndOpenAni)), kOpenActionTag);
}

void NUiGame::OnEndOpenAni() {
    LockInput(false);
    OnCompleteOpen();
}

// A second call during the motion does nothing, so `OnCompleteClose` runs once for each close.
// Without a motion it runs before this method returns.
void NUiGame::PlayUiCloseAni() {
    if (IsClosing(this)) return;
    stopActionByTag(kOpenActionTag);

    const Timed motion = MakeCloseMotion(*this, m_eOpenType, m_BasePosition, kScreenCloseSlides);
    LockInputIfAttached(motion != nullptr);
    if (motion) {
        runAction(Sequence(motion, Call(this, &NUiGame::OnEndCloseAni)), kCloseActionTag);
        return;
    }
    setVisible(false);
    OnCompleteClose();
}

void NUiGame::OnEndCloseAni() {
    LockInput(false);
    setVisible(false);
    // A screen that stays attached would otherwise keep the scale of 0.2 or the zero opacity that
    // its motion ended with. A slide needs no such reset, since the next one starts from
    // `m_BasePosition`.
    if (m_eOpenType == Kind::Scale) setScale(1);
    if (m_eOpenType == Kind::Fade) setOpacity(engine::kOpaque);
    OnCompleteClose();
}

void NUiGame::OnCompleteClose() {
    // The parent may hold the last reference, so callers touch no member after `OnCompleteClose`.
    if (!m_bKeepAttached) removeFromParent(false);
}

// One pane

void NUiGame::PlayUiOpen(Kind kind, Vec2 position, NUiPane* pane, float delay, bool lockInput) {
    // Only a hidden or a closing pane is opened. One that stands open already is left alone, so
    // repeated calls do not replay the motion.
    if (!pane || IsOpening(pane) || (pane->isVisible() && !IsClosing(pane))) return;
    pane->stopActionByTag(kCloseActionTag);
    pane->setVisible(true);

    // The starting state is applied before the delay begins, so a delayed pane waits at its far
    // end, small or transparent, instead of showing in place first.
    const Timed motion = Delayed(delay, StartOpenMotion(*pane, kind, position, kPaneOpenSlides));
    if (!motion) {
        LockInputIfAttached(false);
        return OnEndUiOpen(pane);
    }
    if (lockInput) LockInputIfAttached(true);
    pane->runAction(Sequence(motion, Call(this, &NUiGame::OnEndUiOpen)), kOpenActionTag);
}

// Unlike a screen, a pane keeps the position, scale or opacity with which its motion ended. The
// next opening of the same kind sets its own start.
void NUiGame::PlayUiClose(Kind kind, Vec2 position, NUiPane* pane, float delay, bool lockInput) {
    if (!pane || IsClosing(pane)) return;
    pane->stopActionByTag(kOpenActionTag);

    const Timed motion = Delayed(delay, MakeCloseMotion(*pane, kind, position, kPaneCloseSlides));
    if (!motion) {
        LockInputIfAttached(false);
        pane->setVisible(false);
        return OnEndUiClose(pane);
    }
    if (lockInput) LockInputIfAttached(true);
    pane->runAction(Sequence(motion, Call(this, &NUiGame::OnEndUiClose)), kCloseActionTag);
}

void NUiGame::OnEndUiOpen(Node*) {
    LockInput(false);
}

void NUiGame::OnEndUiClose(Node* pane) {
    LockInput(false);
    if (pane) pane->setVisible(false);
}
