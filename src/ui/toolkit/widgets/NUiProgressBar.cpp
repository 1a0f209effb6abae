/*
 * Draws a gauge by cropping the pane's sprite to a rate, or sweeps that sprite as a radial timer
 * for cooldowns. SetRate clamps the rate and goes through UpdateBarRate, which updates the crop,
 * the edge marker and the percentage text; a fall in the rate can also leave a trail. SetAutoRate
 * stores a start, a target and a speed, and a scheduled tick then drives SetRate until the target
 * is reached. The cooldown path is separate: it needs the Cooldown type and a sprite first, and
 * uses the timer's visibility as its running flag.
 */
#include "ui/toolkit/widgets/NUiProgressBar.h"

#include <algorithm>
#include <cmath>

#include "core/FileMem.h"
#include "core/Format.h"
#include "engine/actions/Actions.h"
#include "engine/render/RadialTimer.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"
#include "ui/toolkit/widgets/NUiText.h"

using engine::RadialTimer;
using engine::Rect;
using engine::Retained;
using engine::Vec2;

namespace {

constexpr int kCooldownActionTag = 1123;
// Per frame.
constexpr float kTrailSink = 0.5f;
constexpr float kTrailFade = 0.05f;
// An animation's ends come from the server's numbers; each pass costs an event.
constexpr float kMaxPasses = 1000;

// A NaN fails the comparison and so becomes 0, like a negative rate.
float ClampRate(float rate) {
    return rate > 0 ? std::min(rate, 1.0f) : 0;
}

// The bound keeps the loop in PassTheEnds short and the numbers small enough for a step of 1 to
// register in a float. NaN needs its own case because std::clamp would hand it back.
float BoundPasses(float rate) {
    return std::isnan(rate) ? 0 : std::clamp(rate, -kMaxPasses, kMaxPasses);
}

struct Crop {
    Rect picture;
    Vec2 offset;
    Vec2 edge;
};

// The part of the frame that shows, where it lies in the bar, and where the fill ends. Frames have y pointing down.
Crop CropFrame(const Rect& frame, ePROGRESS_BAR_TYPE type, float rate, bool flipped) {
    const auto [width, height] = frame.size;
    // With a frame 200 wide and a rate of 0.25, empty.x is 150: leftPart is the first 50 of the
    // picture and rightPart starts 150 in.
    const Vec2 empty{width * (1 - rate), height * (1 - rate)};
    const Rect leftPart{frame.origin, {width * rate, height}};
    const Rect rightPart{frame.origin + Vec2(empty.x, 0), leftPart.size};
    const Rect topPart{frame.origin, {width, height * rate}};
    const Rect bottomPart{frame.origin + Vec2(0, empty.y), topPart.size};
    switch (type) {
        // A flip changes which end of the picture is cut, not where the fill lies, since a
        // mirrored sprite shows the picture's right end on the left.
        case ePROGRESS_BAR_TYPE::FromLeft: return {flipped ? rightPart : leftPart, {}, {width * rate, 0}};
        case ePROGRESS_BAR_TYPE::FromRight: return {flipped ? leftPart : rightPart, {empty.x, 0}, {empty.x, 0}};
        case ePROGRESS_BAR_TYPE::FromBottom: return {bottomPart, {}, {0, height * rate}};
        case ePROGRESS_BAR_TYPE::FromTop: return {topPart, {0, empty.y}, {0, empty.y}};
        default: return {frame, {}, {}};
    }
}

engine::Color4F GetTrailColor(eCHANGE_BAR_COLOR color, float alpha) {
    switch (color) {
        case eCHANGE_BAR_COLOR::Red: return {1, 0, 0, alpha};
        case eCHANGE_BAR_COLOR::Yellow: return {1, 1, 0, alpha};
        case eCHANGE_BAR_COLOR::Orange: return {1, 0.8f, 0, alpha};
        default: return {alpha, alpha, alpha, alpha};
    }
}

}  // namespace

Retained<NUiProgressBar> NUiProgressBar::createNUi() {
    return engine::Make<NUiProgressBar>();
}

void NUiProgressBar::Load(FileMem& file, int version) {
    NUiPane::Load(file, version);
    const auto type = file.Get<ePROGRESS_BAR_TYPE>();
    // Stored ahead of SetProgressType, because a change of type crops the frame with m_fRate.
    m_fRate = file.Get(1.0f);
    SetProgressType(type);
}

void NUiProgressBar::CopyUi(const NUiPane& source) {
    NUiPane::CopyUi(source);
    const auto& bar = static_cast<const NUiProgressBar&>(source);
    SetProgressType(bar.m_eBarType);
    SetRate(bar.m_fRate);
}

void NUiProgressBar::SetProgressType(ePROGRESS_BAR_TYPE type) {
    if (type == m_eBarType) return;
    m_eBarType = type;
    if (type == ePROGRESS_BAR_TYPE::Cooldown) return BuildCooldownTimer();
    addChild(getPaneSprite());
    UpdateBarRate();
}

// The fill

void NUiProgressBar::SetRate(float rate) {
    if (rate == m_fRate) return;
    const engine::Sprite* fill = getPaneSprite();
    // Taken before UpdateBarRate moves and crops the sprite, since the trail is the difference
    // between the two boxes.
    const Rect before = fill ? fill->getBoundingBox() : Rect();
    const float oldRate = std::exchange(m_fRate, ClampRate(rate));
    UpdateBarRate();
    if (fill && m_fRate < oldRate) AddChangeBar(before, fill->getBoundingBox());
}

// Without a sheet there is nothing to crop, but the text still follows the rate.
void NUiProgressBar::UpdateBarRate() {
    if (const NSpriteTexture* sheet = GetSheet()) {
        const Crop crop = CropFrame(sheet->GetSpriteRect(GetSprIdx()), m_eBarType, m_fRate, getFlipX());
        getPaneSprite()->setTextureRect(crop.picture);
        getPaneSprite()->setPosition(crop.offset);
        if (m_UiPaneEdge) {
            // The marker lives in the parent's space, hence the bar's position. For a bar at x 40
            // that is 200 wide, a rate of 0.25 puts it at 90 when filling from the left and at 190
            // when filling from the right.
            m_UiPaneEdge->setPosition(getPosition() + crop.edge);
            m_UiPaneEdge->setVisible(m_fRate > 0 && m_fRate < 1);
        }
    }
    SetTextRate(m_fRate);
}

void NUiProgressBar::SetUiTextRate(NUiText* text) {
    m_UiTextRate = text;
    SetTextRate(m_fRate);
}

void NUiProgressBar::SetTextRate(float rate) {
    // The cast cuts off the fraction, so 0.999 shows as 99%. A direct caller may pass more than 1:
    // 1.5 shows 150%. NaN has to be gone before the cast, which is undefined for it.
    if (m_UiTextRate) m_UiTextRate->SetText(FormatText("%d%%", static_cast<int>(BoundPasses(rate) * 100)));
}

// The animated rate

bool NUiProgressBar::CanWrap() const {
    return m_eBarType == ePROGRESS_BAR_TYPE::FromLeft || m_eBarType == ePROGRESS_BAR_TYPE::FromBottom;
}

void NUiProgressBar::SetAutoRate(float from, float to, float seconds, bool wrapAtEnd, bool decreasing) {
    from = BoundPasses(from);
    to = BoundPasses(to);
    // Moving the target a whole lap on keeps the direction: 0.8 to 0.3 upwards becomes 0.8 to 1.3,
    // which over 2 seconds is a speed of 0.25. PassTheEnds takes the lap off again once the value
    // reaches 1.
    if (CanWrap() && !decreasing && from > to) to += 1;
    if (CanWrap() && decreasing && from < to) to -= 1;

    m_bAnimating = true;
    m_fAutoValue = from;
    m_fAutoTarget = to;
    m_fAutoSpeed = seconds > 0 ? (to - from) / seconds : 0;
    m_bWrapAtEnd = wrapAtEnd;
    m_bDecreasing = decreasing;
    SetRate(from);
    schedule(&NUiProgressBar::UpdateBarAutoRate);
}

void NUiProgressBar::UpdateBarAutoRate(float dt) {
    // Every bar stops on its target, never a frame past it, whatever its type.
    const float next = m_fAutoValue + m_fAutoSpeed * dt;
    // A speed of 0 counts as arrived, so the first tick jumps to the target. Taking over the
    // target's exact value is what lets the end be found with a plain equality test.
    const bool underWay = m_fAutoSpeed > 0 ? next < m_fAutoTarget : m_fAutoSpeed < 0 && next > m_fAutoTarget;
    m_fAutoValue = underWay ? next : m_fAutoTarget;

    // Bars that fill from the right or the top drop at once.
    const bool reversedBar = m_eBarType == ePROGRESS_BAR_TYPE::FromRight || m_eBarType == ePROGRESS_BAR_TYPE::FromTop;
    if (reversedBar && m_fAutoSpeed < 0) m_fAutoValue = m_fAutoTarget;
    if (CanWrap()) PassTheEnds();

    SetRate(m_fAutoValue);
    if (m_fAutoValue == m_fAutoTarget) FinishAutoRate();
}

void NUiProgressBar::PassTheEnds() {
    // Value and target shift together, so the distance left is unchanged. At 1.2 with a target of
    // 3.3, one lap gives 0.2 and 2.3; a long frame that lands on 3.3 takes three laps and ends at
    // 0.3. A target of exactly 1, or 0 when decreasing, is left to FinishAutoRate.
    while (m_bDecreasing ? m_fAutoTarget < 0 && m_fAutoValue <= 0 : m_fAutoTarget > 1 && m_fAutoValue >= 1) {
        const float lap = m_bDecreasing ? -1 : 1;
        m_fAutoValue -= lap;
        m_fAutoTarget -= lap;
        SendEvent(eCONTROL_EVENT::BarWrapped);
    }
}

void NUiProgressBar::FinishAutoRate() {
    const bool wraps = m_bWrapAtEnd && m_fAutoValue == (m_bDecreasing ? 0 : 1);
    // Cleared and unscheduled before the events go out, so that a handler of BarAnimationFinished
    // can start the next run without having it stopped here.
    m_bAnimating = false;
    unschedule(&NUiProgressBar::UpdateBarAutoRate);
    if (wraps) {
        SendEvent(eCONTROL_EVENT::BarWrapped);
        SetRate(0);
    }
    SendEvent(eCONTROL_EVENT::BarAnimationFinished);
}

// The trail

void NUiProgressBar::SetbShowChangeBar(bool show, eCHANGE_BAR_COLOR color) {
    m_bShowChangeBar = show;
    // Trails hold no colour of their own, so this recolours those already on screen.
    m_eChangeBarColor = color;
    if (show) return schedule(&NUiProgressBar::ChangeBarProc);
    unschedule(&NUiProgressBar::ChangeBarProc);
    // A trail that no longer fades would stay for good.
    m_ChangeBars.clear();
}

void NUiProgressBar::AddChangeBar(const Rect& before, const Rect& after) {
    if (!m_bShowChangeBar) return;
    Rect lost = before;
    if (m_eBarType == ePROGRESS_BAR_TYPE::FromLeft) {
        // A bar 200 wide that falls from 0.75 to 0.25 had a fill of 150 and keeps 50, so the lost
        // part starts at 50 and is 100 wide.
        lost.origin.x = after.size.width;
        lost.size.width = before.size.width - after.size.width;
    } else if (m_eBarType == ePROGRESS_BAR_TYPE::FromRight) {
        lost.size.width = after.minX() - before.minX();
    } else {
        return;
    }
    // From the bar's space to the parent's, which is what DrawChangeBar draws in. The trail
    // therefore stays behind if the bar moves.
    lost.origin += getPosition();
    m_ChangeBars.push_back({lost});
}

void NUiProgressBar::ChangeBarProc(float) {
    for (stChangeBar& trail : m_ChangeBars) {
        // Counted in ticks rather than seconds: a trail lasts about twenty of them and sinks about
        // ten units.
        trail.rect.origin.y -= kTrailSink;
        trail.alpha -= kTrailFade;
    }
    std::erase_if(m_ChangeBars, [](const stChangeBar& trail) { return trail.alpha < 0; });
}

void NUiProgressBar::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    NUiPane::visit(renderer, parentToWorld);
    // A hidden bar hides its trail too.
    if (isVisible()) DrawChangeBar(renderer, parentToWorld);
}

void NUiProgressBar::DrawChangeBar(engine::Renderer& renderer, const engine::Transform& parentToWorld) const {
    for (const auto& [rect, alpha] : m_ChangeBars) {
        renderer.fillRect(rect, parentToWorld, GetTrailColor(m_eChangeBarColor, alpha), engine::kBlendAdditive);
    }
}

// The cooldown

void NUiProgressBar::BuildCooldownTimer() {
    if (m_ProgressTimer || !getPaneSprite()) return;
    // The timer draws the sprite from here on; left among the bar's children, it would also show
    // in full.
    getPaneSprite()->removeFromParent();
    m_ProgressTimer = engine::Make<RadialTimer>(getPaneSprite());
    m_ProgressTimer->setReverseDirection(true);
    m_ProgressTimer->setPosition(getContentSize().center());
    m_ProgressTimer->setVisible(false);
    addChild(m_ProgressTimer);
}

void NUiProgressBar::StartCooltime(float seconds, float startRate) {
    using namespace engine::act;
    if (m_eBarType != ePROGRESS_BAR_TYPE::Cooldown || !m_ProgressTimer || m_ProgressTimer->isVisible()) return;
    RadialTimer* timer = m_ProgressTimer;
    // A timer hidden through getProgressTimer may still have its sweep running, and two sweeps
    // would both set the percentage.
    timer->stopActionByTag(kCooldownActionTag);
    timer->setVisible(true);
    // The sweep starts at this share and takes all of `seconds` to drain it: 0.5 with 3 seconds
    // empties half a circle in 3 seconds.
    timer->setPercentage(startRate * RadialTimer::kFull);
    const Timed sweep = Tween(seconds, timer->getPercentage(), 0, [timer](float left) { timer->setPercentage(left); });
    timer->runAction(Sequence(sweep, Call(this, &NUiProgressBar::OnCooltimeEnd)), kCooldownActionTag);
}

void NUiProgressBar::StopCooltime() {
    if (!m_ProgressTimer) return;
    m_ProgressTimer->stopActionByTag(kCooldownActionTag);
    OnCooltimeEnd();
}

void NUiProgressBar::OnCooltimeEnd() {
    m_ProgressTimer->setVisible(false);
}
