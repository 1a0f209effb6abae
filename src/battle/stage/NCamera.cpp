/*
 * Works out, frame by frame, which part of the map is seen. An update moves the position towards
 * its goal, pushes it back inside the play area, adds the shake and then rebuilds the view
 * rectangle, raising a flag that others read and clear. Zooming goes through actions on the map
 * node, and slow motion through the scale of the engine's scheduler. Init needs the loaded map,
 * since it measures the map's height.
 */
#include "battle/stage/NCamera.h"

#include <algorithm>
#include <cmath>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/NMath.h"
#include "core/SafeRate.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr int kZoomActionTag = -100;
// The ease time runs from 0 to 1, so at this rate it fills or drains in half a second.
constexpr float kEasePerSecond = 2;
constexpr float kSlowMotionSeconds = 2;
// A slow motion's scale comes from an action file. Each animation of the battle steps through every one of its frames
// that a rendered frame's game time covers, so time runs at most this much faster: ten of them a rendered frame.
constexpr float kFastestTimeScale = 10;

// How far a span must move to lie inside its bounds. When it is too long for them, the lower edge wins.
float Correction(float low, float high, float boundLow, float boundHigh) {
    // A view from -30 to 770 in bounds from 0 to 2000 gives 30; one from 1300 to 2100 gives -100.
    if (boundLow > low) return boundLow - low;
    return boundHigh < high ? boundHigh - high : 0;
}

}  // namespace

void NCamera::Init(eCAMERA_MOVE_TYPE type, Vec2 position, Size viewSize, float followSpeed) {
    m_eMoveType = type;
    m_Position = position;
    m_ViewRect = {position - viewSize.center(), viewSize};
    m_fFollowSpeed = followSpeed;
    // The last battle's chase must not carry over into the next one.
    m_fSpeedFactor = 1;
    m_fEaseTime = 0;
    m_fBaseScale = m_fScale = 1;
    // The smallest base scale at which the map still fills the view's height: a view 640 high on a
    // map 800 high gives 0.8.
    m_fMinBaseScale = SafeRate(viewSize.height, g_pNMapMgr->getContentSize().height);
    m_fShakeTime = 0;
    m_bViewChanged = false;
}

void NCamera::Update(float dt) {
    bool moved = false;
    if (m_eMoveType == eCAMERA_MOVE_TYPE::ToGoal) {
        moved = UpdateFollow(dt);
    } else if (const NObject_Character* player = g_pNCharMgr->getMainPlayer();
               player && m_eMoveType == eCAMERA_MOVE_TYPE::FollowPlayer) {
        m_Goal = player->getPosition();
        moved = UpdateFollow(dt);
    }
    // The check comes before the shake, so a shake may show a little beyond the edge; the next
    // update pulls the position back.
    CheckInScreen();

    if (m_fShakeTime > 0) {
        m_fShakeTime -= dt;
        m_Position.x += NHelper::GetRangeRandom(-m_ShakeRange.x, m_ShakeRange.x);
        m_Position.y += NHelper::GetRangeRandom(-m_ShakeRange.y, m_ShakeRange.y);
        moved = true;
    }
    if (moved) UpdateViewRect();
    UpdateSlowMotion(dt);
}

bool NCamera::UpdateFollow(float dt) {
    if (m_Position == m_Goal) {
        // Draining the ease bit by bit, instead of zeroing it, lets a short stop resume without a
        // full new start.
        m_fEaseTime = std::max(0.0f, m_fEaseTime - kEasePerSecond * dt);
        return false;
    }
    m_fEaseTime = std::min(1.0f, m_fEaseTime + kEasePerSecond * dt);
    // A quarter of a second after a standing start the ease time is 0.5 and the horizontal speed
    // about 29% of full. The vertical move below takes no easing and no chase factor.
    const float ease = 1 - std::cos(m_fEaseTime * engine::kPi / 2);
    m_Position.x = NMath::Approach(m_Position.x, m_Goal.x, m_fFollowSpeed * ease * dt * m_fSpeedFactor);
    m_Position.y = NMath::Approach(m_Position.y, m_Goal.y, m_fFollowSpeed * dt);

    // A goal that runs away is chased ever faster.
    if (m_Position == m_Goal) {
        m_fSpeedFactor = 1;
    } else if (m_fEaseTime >= 1) {
        m_fSpeedFactor += dt;
    }

    // Zooming centres on the goal.
    const Size map = g_pNMapMgr->getContentSize();
    // An anchor is a fraction of the node's size, hence the division by the map's size.
    g_pNMapMgr->setAnchorPoint({SafeRate(m_Goal.x, map.width), SafeRate(m_Goal.y, map.height)});
    return true;
}

void NCamera::CheckInScreen() {
    const Rect bounds = g_pNStage->GetPlayArea();
    const Rect view(m_Position - m_ViewRect.size.center(), m_ViewRect.size);
    const Vec2 correction(Correction(view.minX(), view.maxX(), bounds.minX(), bounds.maxX()),
                          Correction(view.minY(), view.maxY(), bounds.minY(), bounds.maxY()));
    m_Position += correction;
    // At the map's side the goal may stay out of reach, and the chase factor would grow for as
    // long as the view is held there.
    if (correction.x != 0) m_fSpeedFactor = 1;
}

void NCamera::UpdateViewRect() {
    m_ViewRect.origin = m_Position - m_ViewRect.size.center();
    m_bViewChanged = true;
}

void NCamera::SetCameraMenualMoveGoalPos(Vec2 goal) {
    m_eMoveType = eCAMERA_MOVE_TYPE::ToGoal;
    m_Goal = goal;
}

void NCamera::SetFollow(float speed, float groundY) {
    m_fFollowSpeed = speed;
    m_Position.y = groundY;
}

void NCamera::SetCameraPos(Vec2 position) {
    const Size map = g_pNMapMgr->getContentSize();
    m_Position = {std::max(0.0f, std::min(position.x, map.width)), std::max(0.0f, std::min(position.y, map.height))};
    UpdateViewRect();
}

void NCamera::SetShake(float seconds, float rangeX, float rangeY) {
    m_fShakeTime = seconds;
    m_ShakeRange = {rangeX, rangeY};
}

void NCamera::SetScale(float scale, float seconds, float holdSeconds) {
    using namespace engine::act;
    // The scale kept here is the one being zoomed to, not the one now shown. Asking for it again
    // therefore leaves a running zoom or hold undisturbed.
    if (m_fScale == scale * m_fBaseScale) return;
    // Without this an older zoom would fight the new one, or an older hold would end later and
    // zoom back.
    g_pNMapMgr->stopActionByTag(kZoomActionTag);
    m_fScale = scale * m_fBaseScale;

    if (holdSeconds > 0) {
        m_fZoomRestoreTime = seconds;
        g_pNMapMgr->runAction(
            Sequence(ScaleTo(seconds, m_fScale), Delay(holdSeconds), Call(g_pNMapMgr, &NMapMgr::OnScalUseEnd)),
            kZoomActionTag);
    } else if (seconds > 0) {
        g_pNMapMgr->runAction(ScaleTo(seconds, m_fScale), kZoomActionTag);
    } else {
        g_pNMapMgr->setScale(m_fScale);
    }
}

void NCamera::SetBaseScale(float baseScale, float seconds) {
    if (baseScale == m_fBaseScale) return;
    m_fBaseScale = std::max(m_fMinBaseScale, baseScale);
    SetScale(1, seconds, 0);
}

void NCamera::OnScalUseEnd(engine::Node*) {
    SetScale(1, m_fZoomRestoreTime, 0);
}

void NCamera::SetTimeScale(float scale, float) {
    // Time that stood still could never count the slow motion down.
    if (!(scale > 0)) return;
    scale = std::min(scale, kFastestTimeScale);
    if (scale == m_fTimeScale) return;
    // A return to 1 arms the countdown too. When that runs out, the call finds the scale unchanged
    // and leaves above.
    m_fSlowMotionTime = kSlowMotionSeconds;
    m_fTimeScale = scale;
    engine::Director::instance().getScheduler().setTimeScale(scale);
}

void NCamera::UpdateSlowMotion(float dt) {
    if (m_fSlowMotionTime <= 0) return;
    // The scheduler has already scaled dt, so dividing gives real seconds: at a scale of 0.5 a
    // real 0.02 s arrives as 0.01 and counts as 0.02.
    m_fSlowMotionTime -= dt / m_fTimeScale;
    if (m_fSlowMotionTime <= 0) SetTimeScale(1);
}
