// The highlight of a tutorial step: the hole in the darkened screen around its target, the arrow that points at it,
// the steps that walk the player to a place, and the touches that reach the target through the hole.
#include <algorithm>
#include <utility>

#include "battle/effects/NEffectMgr.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "core/Containers.h"
#include "engine/render/ColorLayer.h"
#include "ui/popups/script/NScript.h"
#include "ui/popups/script/NUiGamePopUpScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiClipPane.h"
#include "ui/toolkit/widgets/NUiResizePane.h"

namespace {

constexpr int kMoveLeftKind = 19;
constexpr int kMoveRightKind = 20;
// Kinds whose target is dragged rather than tapped.
constexpr int kDraggedKinds[] = {17, 21, 22, 23, 24, 34, 35};

constexpr ePOPUP_TYPE kQuitConfirm = ePOPUP_TYPE::AskQuit;

constexpr float kStencilMargin = 10;
constexpr float kFrameMargin = 20;
constexpr float kReachedDistanceSquared = 10;
// The pointing arrow's motions, by the side of the target where it stands.
enum ArrowMotion { kArrowAbove, kArrowLeft, kArrowBelow };

NObject_Character* MainPlayer() {
    return g_pNCharMgr->getMainPlayer();
}

}  // namespace

bool NUiGamePopUpScript::IsMoveStep() const {
    return m_nBtnType == kMoveLeftKind || m_nBtnType == kMoveRightKind;
}

void NUiGamePopUpScript::UpdateUiBtn(int kind, int arg) {
    NUiPane* target = GetUiScriptBtn(kind, arg);
    if (!target || !m_UiBtnUi || !m_UiClipBg || !m_Stencil || !m_UiResizeUiBtn) return;
    NObject_Character* player = MainPlayer();
    if (IsMoveStep() && player && !g_pNEffectMgr->GetIsEffect(EffectType::Pointer)) {
        // Negated as a float, where even the smallest number that a script may give has its opposite.
        const float dx = kind == kMoveLeftKind ? -static_cast<float>(arg) : static_cast<float>(arg);
        m_MoveTarget = player->getPosition() + engine::Vec2{dx, 0};
        g_pNEffectMgr->CreateEffect(EffectType::Pointer, player, m_MoveTarget, {});
    }
    const engine::Rect box = target->getWorldBoundingBox();
    const engine::Vec2 anchor = target->getAnchorPoint();
    const engine::Vec2 world = target->convertToWorldSpace(target->getAnchorPointInPoints());
    if (target != m_UiBtnUi.get()) m_UiBtnUi->setContentSize(box.size);
    // The hole leaves the same margin on every side of the target, whatever its anchor.
    m_Stencil->setContentSize({box.size.width + 2 * kStencilMargin, box.size.height + 2 * kStencilMargin});
    m_Stencil->setAnchorPoint({0.5f, 0.5f});
    m_Stencil->setPosition(m_UiClipBg->convertToNodeSpace(box.center()));
    m_UiResizeUiBtn->setContentSize({box.size.width + kFrameMargin, box.size.height + kFrameMargin});
    // The border lies on the frame, round its middle.
    if (m_UiResizeUiBtn->getParent() == m_UiBtnUi.get()) {
        m_UiResizeUiBtn->setPosition({box.size.width / 2, box.size.height / 2});
    }
    if (target != m_UiBtnUi.get()) {
        m_UiBtnUi->setAnchorPoint(anchor);
        if (engine::Node* parent = m_UiBtnUi->getParent()) m_UiBtnUi->setPosition(parent->convertToNodeSpace(world));
    }
    if (IsVisible(m_UiPaneArrowAni) && m_AniArrow) {
        engine::Vec2 arrow{box.size.width / 2, box.size.height / 2};
        switch (m_AniArrow.GetMotion()) {
            case kArrowAbove: arrow.y = box.size.height - kFrameMargin; break;
            case kArrowLeft: arrow.x = kStencilMargin; break;
            case kArrowBelow: arrow.y = kStencilMargin; break;
            default: break;
        }
        m_UiPaneArrowAni->setPosition(arrow);
    }
}

bool NUiGamePopUpScript::IsPlayerMoveDone() const {
    const NObject_Character* player = MainPlayer();
    if (!player || m_MoveTarget == engine::Vec2{}) return false;
    const engine::Vec2 at = player->getPosition();
    const bool reached = m_nBtnType == kMoveRightKind ? m_MoveTarget.x <= at.x : m_MoveTarget.x >= at.x;
    const engine::Vec2 gap = m_MoveTarget - at;
    return reached || gap.x * gap.x + gap.y * gap.y < kReachedDistanceSquared;
}

void NUiGamePopUpScript::Update(float) {
    if (IsMoveStep() && IsPlayerMoveDone()) {
        NObject_Character* player = MainPlayer();
        g_pNEffectMgr->DelEffectType(EffectType::Pointer, player);
        player->ClearControl();
        // The step is done once: its kind stays until the next talk, which must not go on again every frame.
        m_MoveTarget = {};
        if (m_UiBtnUi) m_UiBtnUi->setHighlighted(false);
        GoNextScript();
    }
    if (IsVisible(m_UiBtnUi)) UpdateUiBtn(m_nBtnType, m_nArgument);
}

bool NUiGamePopUpScript::OnUiBtnTouch(NUiButton* button, engine::Touch* touch, engine::TouchEvent& event,
                                      eTOUCH_PHASE phase) {
    switch (phase) {
        case eTOUCH_PHASE::Began: return button->TouchBegan(touch, event);
        case eTOUCH_PHASE::Moved: return button->TouchMoved(touch, event);
        case eTOUCH_PHASE::Ended: button->TouchEnded(touch, event); return false;
        case eTOUCH_PHASE::Cancelled: button->TouchCancelled(touch, event); return false;
    }
    return false;
}

bool NUiGamePopUpScript::CheckUiBtnInside(engine::Touch* touch, engine::TouchEvent& event, eTOUCH_PHASE phase) {
    if (g_pNPopUpMgr->IsShowPopUp(kQuitConfirm)) return false;
    // While the script waits for a screen to open, that screen is the player's to use.
    if (g_pNScript->GetScriptState() == NScript::eSCRIPT_STATE::Paused || !g_pNScript->GetIsPlayScript()) return false;
    // Once the last talk has been answered the dialogue closes at the script's next step; a thumb that lands on an
    // arrow meanwhile, as the other taps the talk away, is the battle's, or its press would be lost.
    if (g_pNScript->IsEnding()) return false;
    for (NUiButton* button : {m_UiBtnSkip.get(), m_UiBtnNoMsgSkip.get(), m_UiBtnTalk.get()}) {
        if (IsVisible(button) && button->isVisibleInTree() && OnUiBtnTouch(button, touch, event, phase)) return true;
    }
    // The step's own buttons lie on the popup and take their touches themselves.
    for (const auto& select : m_vecSelects) {
        if (IsVisible(m_UiPaneBtnsLayout) && IsVisible(select->m_UiBtn) &&
            OnUiBtnTouch(select->m_UiBtn, touch, event, phase))
            return true;
    }
    NUiPane* target = m_nBtnType > Choice ? GetUiScriptBtn(m_nBtnType, m_nArgument) : nullptr;
    if (target && target != m_UiBtnUi.get()) return RouteToTarget(target, touch, event, phase);
    return RouteToFrame(touch, phase);
}

bool NUiGamePopUpScript::RouteToTarget(NUiPane* target, engine::Touch* touch, engine::TouchEvent& event,
                                       eTOUCH_PHASE phase) {
    auto* button = dynamic_cast<NUiButton*>(target);
    const bool framed = IsVisible(m_UiBtnUi) && (!IsMoveStep() || g_pNEffectMgr->GetIsEffect(EffectType::Pointer));
    if (!button) return true;
    switch (phase) {
        case eTOUCH_PHASE::Began:
        case eTOUCH_PHASE::Moved:
            if (framed) OnUiBtnTouch(button, touch, event, phase);
            return true;
        case eTOUCH_PHASE::Ended: {
            if (!IsVisible(m_UiBtnUi)) return true;
            const int tutorial = g_pNScript->GetTutorialID();
            const engine::Retained<NUiGamePopUpScript> keep(this);
            const bool fired = button->TouchEnded(touch, event);
            if (fired && !IsMoveStep() && tutorial == g_pNScript->GetTutorialID() && g_pNScript->GetIsPlayScript()) {
                GoNextScript();
            }
            return true;
        }
        case eTOUCH_PHASE::Cancelled: button->TouchCancelled(touch, event); return true;
    }
    return true;
}

bool NUiGamePopUpScript::RouteToFrame(engine::Touch* touch, eTOUCH_PHASE phase) {
    if (!IsVisible(m_UiBtnUi) || !m_UiBtnUi->isVisibleInTree()) return true;
    const bool inside = m_UiBtnUi->isTouchInside(touch);
    const bool pointerShown = !IsMoveStep() || g_pNEffectMgr->GetIsEffect(EffectType::Pointer);
    switch (phase) {
        case eTOUCH_PHASE::Began: {
            // As a button's own tap, only a touch that went down on the frame can end on it.
            const bool pressed = pointerShown && inside;
            if (pressed || m_nFrameTouchID == touch->getId()) m_nFrameTouchID = pressed ? touch->getId() : kNoTouch;
            return !pressed;
        }
        case eTOUCH_PHASE::Moved:
            if (Contains(kDraggedKinds, m_nBtnType)) return !inside;
            if (IsMoveStep()) return !pointerShown || !inside;
            return false;
        case eTOUCH_PHASE::Ended:
            if (std::exchange(m_nFrameTouchID, kNoTouch) == touch->getId() && inside) OnUiBtnUp();
            return true;
        case eTOUCH_PHASE::Cancelled:
            if (m_nFrameTouchID == touch->getId()) m_nFrameTouchID = kNoTouch;
            return true;
    }
    return true;
}
