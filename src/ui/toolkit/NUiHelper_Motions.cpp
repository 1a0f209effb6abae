/*
 * Starts short animations on widgets and returns at once, while the engine plays them and calls
 * back at the end. The blink and the tip run under fixed action tags, by which a later call finds
 * and stops the earlier one before it starts its own. A tip is also sized to its text, placed
 * beside its button and pushed back onto the screen, in that order, because each step uses the
 * result of the one before.
 */
#include "core/Containers.h"
#include "core/DesignSize.h"
#include "core/NHelper.h"
#include "engine/actions/Actions.h"
#include "ui/toolkit/NUiHelper.h"

using namespace engine::act;

namespace {

constexpr float kItemShowSeconds = 0.3f;
constexpr float kItemStartScale = 0.1f;
constexpr engine::Vec2 kItemHop(0, 20);

// Each state has a tag of its own, so the blink to stop is found from the old state alone.
struct stBlink {
    HpState state;
    int actionTag;
    float interval;
};

// The interval is one way, so a full blink takes 0.8 seconds when low and 0.4 when critical.
constexpr stBlink kBlinks[] = {{HpState::Low, 911, 0.4f}, {HpState::Critical, 912, 0.2f}};
constexpr engine::Color3 kBlinkRed{250, 120, 120};
constexpr engine::Color3 kBlinkPale{250, 250, 250};

constexpr int kTipActionTag = 1105;
constexpr float kTipFadeSeconds = 0.5f;
constexpr float kTipPadding = 20;

struct stTipPlace {
    engine::Vec2 position;
    engine::Vec2 anchor;
};

// `at` is the button's position in the space of the bubble's parent.
stTipPlace PlaceBeside(const NUiButton& button, engine::Vec2 at, NUiHelper::eTIP_POS_TYPE position) {
    using enum NUiHelper::eTIP_POS_TYPE;
    // The reach runs from the button's lower left corner to its anchor. Adding it on the far side
    // as well relies on a centred anchor: a button of 100 by 40 at (200, 100) has a reach of (50,
    // 20), so `AboveLeft` gives (150, 120) and `AboveRight` (250, 120).
    const engine::Vec2 reach = button.getAnchorPointInPoints();
    switch (position) {
        case AboveLeft: return {{at.x - reach.x, at.y + reach.y}, {0, 0}};
        case Above: return {{at.x, at.y + reach.y}, {0.5f, 0}};
        case AboveRight: return {at + reach, {1, 0}};
        case BelowLeft: return {at - reach, {0, 1}};
        case AboveFullWidth: return {{0, at.y + reach.y}, {0, 0}};
    }
    return {at, {0, 0}};
}

// Adds what sticks out on the left or below and subtracts what sticks out on the right or above: a
// box from -30 moves by 30. The shift is measured in world space and applied in the parent's, so
// the parent must not be scaled. It also brings a full-width bubble back to the screen's edge when
// its parent is not there.
void KeepOnScreen(NUiPane& pane) {
    const engine::Rect box = pane.getWorldBoundingBox();
    const float x = std::max(-box.minX(), 0.0f) - std::max(box.maxX() - kDesignSize.width, 0.0f);
    const float y = std::max(-box.minY(), 0.0f) - std::max(box.maxY() - kDesignSize.height, 0.0f);
    pane.setPosition(pane.getPosition() + engine::Vec2(x, y));
}

Timed CallIfGiven(std::function<void()> callback) {
    // Calling an empty `std::function` would throw, so none is put into the sequence.
    return callback ? Call(std::move(callback)) : nullptr;
}

}  // namespace

void NUiHelper::PlayItemShowAction(NUiPane* pane, std::function<void()> onEnd) {
    if (!pane) return;
    pane->setVisible(true);
    pane->setScale(kItemStartScale);
    const engine::Vec2 place = pane->getPosition();
    // The curve starts and ends at the pane's present position, and the hop is only a control
    // point. The pane thus rises about 9 units, not 20, with its peak two thirds of the way
    // through.
    const Timed hop = BezierTo(kItemShowSeconds, place, place + kItemHop, place);
    pane->runAction(Sequence(Spawn(ScaleTo(kItemShowSeconds, 1.0f), hop), CallIfGiven(std::move(onEnd))));
}

void NUiHelper::UpdateHpStateAction(HpState oldState, HpState newState, NUiPane* pane) {
    if (!pane) return;
    // `oldState` must be the state of the previous call, or that call's blink goes on under its
    // own tag.
    if (const stBlink* blink = FindBy(kBlinks, &stBlink::state, oldState)) pane->stopActionByTag(blink->actionTag);
    // A stopped tint leaves the colour it had reached, so it is reset before a new blink or none.
    pane->setColor(engine::kWhite);
    if (const stBlink* blink = FindBy(kBlinks, &stBlink::state, newState)) {
        const Timed once = Sequence(TintTo(blink->interval, kBlinkRed), TintTo(blink->interval, kBlinkPale));
        pane->runAction(RepeatForever(once), blink->actionTag);
    }
}

void NUiHelper::SetTip(const stUiTip& tip, const NUiButton* button, std::string_view text, std::function<void()> onEnd,
                       eTIP_POS_TYPE position, float seconds) {
    // With a widget missing nothing is shown, and `onEnd` is not called either.
    if (!button || !tip.m_UiPane || !tip.m_UiText || !tip.m_UiPaneFrame) return;
    NUiPane& bubble = *tip.m_UiPane;
    // This also discards the callback of a tip that is still showing; only the latest one gets its
    // `onEnd`.
    bubble.stopActionByTag(kTipActionTag);
    bubble.setVisible(true);
    bubble.setOpacity(engine::kOpaque);
    // The fade is part of `seconds`: a tip of 3 seconds stands for 2.5 and fades for 0.5.
    bubble.runAction(
        Sequence(Delay(seconds - kTipFadeSeconds), FadeOut(kTipFadeSeconds), CallIfGiven(std::move(onEnd))),
        kTipActionTag);

    tip.m_UiText->SetText(text);
    // Measured after the text is set, since the bubble takes its height, and mostly its width,
    // from it.
    engine::Size size = tip.m_UiText->GetTextBoundingBox().size;
    size.width = position == eTIP_POS_TYPE::AboveFullWidth ? kDesignSize.width : size.width + kTipPadding;
    bubble.setContentSize(size);
    tip.m_UiPaneFrame->setContentSize(size);
    tip.m_UiText->setContentSize(size);

    const engine::Node* parent = bubble.getParent();
    const engine::Vec2 world = button->getWorldPosition();
    const stTipPlace place = PlaceBeside(*button, parent ? parent->convertToNodeSpace(world) : world, position);
    bubble.setAnchorPoint(place.anchor);
    bubble.setPosition(place.position);
    // The box depends on size, anchor and position, so this comes after all three.
    KeepOnScreen(bubble);
}
