/*
 * Turns touches into a pressed state and control events, and draws the button from frames of one
 * sheet in one batch. The highlight and m_PressingTouchId together describe the press: BeginPress
 * sets both and EndPress clears both. TouchBegan starts a press, TouchMoved may end it or let a
 * sliding finger start one, and TouchEnded or TouchCancelled closes it. setHighlighted drives the
 * darkening, the shrinking and the long press timer. Event handlers run in the middle of these
 * methods, so the order of state changes and events matters.
 */
#include "ui/toolkit/widgets/NUiButton.h"

#include <limits>

#include "battle/stage/NStage.h"
#include "core/FileMem.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "ui/toolkit/PopUpTutorials.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

using engine::Retained;
using engine::Touch;

namespace {

constexpr int kBatchTag = -100;
// Keeps the front image above the pane's frame and the label, which are added to the same batch
// without a z order.
constexpr int kFrontImageZ = std::numeric_limits<int>::max() - 1;

constexpr float kLongPressSeconds = 0.5f;
constexpr float kPressDarkening = 0.2f;
// Subtracted from the scale, not multiplied: a button of scale 1 goes to 0.98, one of scale 2 to
// 1.98.
constexpr float kPressShrink = 0.02f;
constexpr float kPressScaleSeconds = 0.02f;
constexpr int kPressScaleActionTag = 0;
// A longer step of the finger, squared, is a scroll and no longer a press.
constexpr float kScrollStepSquared = 60;

void Drop(Retained<engine::Sprite>& sprite) {
    if (sprite) sprite->removeFromParent();
    sprite.reset();
}

}  // namespace

NUiButton::NUiButton() : NUiPane(eUI_WIDGET_TYPE::Button) {
    setTouchEnabled(true);
}

Retained<NUiButton> NUiButton::createNUi() {
    return engine::Make<NUiButton>();
}

Retained<NUiButton> NUiButton::createNUi(const std::string& sheet, int frame, int labelFrame) {
    Retained<NUiButton> button = createNUi();
    button->setTouchEnabled(false);
    if (!button->SetTefoFile(sheet)) return nullptr;
    button->SetSprIdx(frame);
    // SetTefoFile may just have chosen frame 0 as the label, so the wanted label frame has to come
    // after it.
    button->SetLabelIdx(labelFrame);
    return button;
}

void NUiButton::Load(FileMem& file, int version) {
    NUiPane::Load(file, version);
    SetLabelIdx(file.Get<std::int32_t>(kNoFrame));
    const int frontFrame = file.Get<std::int32_t>(kNoFrame);
    // The position is in the file only when the frame is above 0. The braces make x be read before
    // y.
    if (frontFrame > 0) SetAddFrontImgIdx(frontFrame, {file.Get<float>(), file.Get<float>()});
}

void NUiButton::CopyUi(const NUiPane& source) {
    NUiPane::CopyUi(source);
    // The source has to be a button, as the cast does not check it.
    const auto& button = static_cast<const NUiButton&>(source);
    SetAddFrontImgIdx(button.m_nAddImgIdx, button.GetAddImgPos());
    SetLabelIdx(button.m_nLabelIdx);
}

// Pictures

engine::SpriteBatch* NUiButton::GetBatch() {
    NSpriteTexture* sheet = GetSheet();
    return sheet ? sheet->GetBatchNode(this, kBatchTag, 0) : nullptr;
}

bool NUiButton::SetTefoFile(const std::string& sheetName) {
    const Retained<NSpriteTexture> sheet = NSpriteTexture::createWithTefoFile(sheetName);
    if (!sheet) return false;
    // The same sheet again leaves the label and the front image as they are.
    if (GetSheet() == sheet.get()) return true;

    // Both sprites were cut from the former sheet. The label's index is kept for the new one,
    // while the front image's is forgotten, so that setting the same frame again makes a new
    // sprite.
    Drop(m_LabelSprite);
    Drop(m_AddSprite);
    m_nAddImgIdx = kNoFrame;
    setPaneSprite(sheet->CreateSprite(0));
    // The batch may be the one made for the former sheet, which GetBatchNode returns with its old
    // texture.
    GetBatch()->setTexture(sheet);
    GetBatch()->addChild(getPaneSprite());
    ShowStoredFrame();

    // A label index that the new sheet lacks falls back to 0: label 7 on a sheet of 5 frames
    // becomes frame 0.
    if (!sheet->HasSprite(m_nLabelIdx)) m_nLabelIdx = 0;
    RefreshLabel();
    return true;
}

void NUiButton::SetLabelIdx(int frame) {
    if (frame == m_nLabelIdx) return;
    m_nLabelIdx = frame;
    RefreshLabel();
}

void NUiButton::RefreshLabel() {
    NSpriteTexture* sheet = GetSheet();
    if (!sheet) return;
    // An existing label sprite takes any index and goes empty for a frame outside the table, but a
    // new one is made only for a frame that exists.
    if (m_LabelSprite) {
        sheet->ShowFrame(*m_LabelSprite, m_nLabelIdx);
    } else if (sheet->HasSprite(m_nLabelIdx)) {
        m_LabelSprite = sheet->CreateSprite(m_nLabelIdx);
        TintPart(*m_LabelSprite);
        GetBatch()->addChild(m_LabelSprite);
    } else {
        return;
    }
    // The label is anchored at its bottom-left corner, so half its size is taken off. In a frame
    // centred on (50, 20), a label of 30 by 10 goes to (35, 15).
    m_LabelSprite->setPosition(getPaneSprite()->getBoundingBox().center() - m_LabelSprite->getContentSize().center());
}

void NUiButton::SetAddFrontImgIdx(int frame, engine::Vec2 position) {
    // The same frame again only moves the sprite.
    if (frame != m_nAddImgIdx) {
        m_nAddImgIdx = frame;
        Drop(m_AddSprite);
        if (NSpriteTexture* sheet = GetSheet()) {
            m_AddSprite = sheet->CreateSprite(frame);
            // CreateSprite anchors at the corner; here the given position is to be the middle of
            // the image.
            m_AddSprite->setAnchorPoint({0.5f, 0.5f});
            TintPart(*m_AddSprite);
            GetBatch()->addChild(m_AddSprite, kFrontImageZ);
        }
    }
    if (m_AddSprite) m_AddSprite->setPosition(position);
}

engine::Vec2 NUiButton::GetAddImgPos() const {
    return m_AddSprite ? m_AddSprite->getPosition() : engine::Vec2();
}

void NUiButton::ForEachPart(const PartVisitor& visit) {
    NUiPane::ForEachPart(visit);
    if (m_LabelSprite) visit(*m_LabelSprite);
    if (m_AddSprite) visit(*m_AddSprite);
}

void NUiButton::SetOnlyChildEnabled(bool enabled) {
    for (NUiPane* child : ChildWidgetsOf(*this)) child->setEnabled(enabled);
}

// The press

void NUiButton::setHighlighted(bool pressed) {
    // A repeated call must not restart the long press timer or the scaling.
    if (pressed == isHighlighted()) return;
    NUiPane::setHighlighted(pressed);
    // The highlight itself has changed by now, so touches still work on a button without the press
    // look.
    if (!m_bPressLook) return;

    if (!pressed) {
        unschedule(&NUiButton::OnTouchDownTimer);
    } else if (HasHandler(eCONTROL_EVENT::LongPress)) {
        scheduleOnce(&NUiButton::OnTouchDownTimer, kLongPressSeconds);
    }
    SetHighlightedColorRate(pressed ? kPressDarkening : 0);
    PlayPressScale();
}

void NUiButton::PlayPressScale() {
    stopActionByTag(kPressScaleActionTag);
    // Taken once, before the first scaling, so a quick second tap cannot mistake a half-shrunk
    // size for the normal one.
    if (m_fBaseScale == 0) m_fBaseScale = getScale();
    const float scale = isHighlighted() && isEnabled() ? m_fBaseScale - kPressShrink : m_fBaseScale;
    runAction(engine::act::ScaleTo(kPressScaleSeconds, scale), kPressScaleActionTag);
}

void NUiButton::PlayPressSound() const {
    if (m_eSound == eBUTTON_SOUND::Button) g_pNStage->PlayEffectSound("FX_Button", false);
    if (m_eSound == eBUTTON_SOUND::Equip) g_pNStage->PlayEffectSound("FX_Equip", false);
}

void NUiButton::BeginPress(const Touch& touch, eCONTROL_EVENT event) {
    setHighlighted(true);
    // The touch is stored before the event goes out, as a handler may end the press at once.
    m_PressingTouchId = touch.getId();
    SendEvent(event, touch.getLocation());
}

void NUiButton::EndPress() {
    setHighlighted(false);
    m_PressingTouchId.reset();
}

void NUiButton::DragOut(const Touch& touch) {
    EndPress();
    SendEvent(eCONTROL_EVENT::DragExit, touch.getLocation());
}

void NUiButton::OnTouchDownTimer(float) {
    if (!isVisibleInTree() || !isHighlighted()) return;
    // The press is over before the handler runs. Lifting the finger then finds no highlight in
    // TouchEnded and sends no UpInside, so a long press is not also a tap.
    if (!m_bKeepPressAfterLongPress) EndPress();
    SendEvent(eCONTROL_EVENT::LongPress);
}

// Touch

// A tutorial points at one button of a list, which must then not scroll away under the finger.
NUiPane* NUiButton::GetGuardingScrollView() const {
    return IsInsideScrollView() && !IsScriptPlaying() ? GetIsScrollViewParne() : nullptr;
}

bool NUiButton::TouchBegan(Touch* touch, engine::TouchEvent& event) {
    if (IsEatTouch() || !g_pNStage->IsInputOpen()) return true;
    // A finger cannot land twice without lifting: its lift was kept from this button (a story's dialogue takes the
    // touches that end under it), so the press it left is over, and this finger must not be turned away by it.
    if (isHighlighted() && m_PressingTouchId == touch->getId()) TouchCancelled(touch, event);
    if (!isEnabled() || isHighlighted() || !isVisibleInTree() || !isTouchInside(touch)) return false;
    const NUiPane* scrollView = GetGuardingScrollView();
    // The part of a button that lies outside its list's area takes no touches.
    if (scrollView && !scrollView->isTouchInside(touch)) return false;

    // Worked out before Down is sent, so a handler cannot change the answer. A shared touch
    // returns false, which leaves it to the scroll view as well.
    const bool shared = scrollView && m_bShareWithScrollView && !IsInsideButton();
    BeginPress(*touch, eCONTROL_EVENT::Down);
    PlayPressSound();
    return !shared;
}

bool NUiButton::TouchMoved(Touch* touch, engine::TouchEvent&) {
    if (IsEatTouch() || !g_pNStage->IsInputOpen()) return true;
    if (!isVisibleInTree()) return false;

    if (!isEnabled()) {
        // A button disabled during a press gives the press up at the next move.
        if (isHighlighted()) DragOut(*touch);
    } else if (isTouchInside(touch)) {
        DragInside(*touch);
    } else if (!isHighlighted()) {
        SendEvent(eCONTROL_EVENT::DragOutside, touch->getLocation());
    } else if (m_PressingTouchId == touch->getId()) {
        DragOut(*touch);
    }
    return false;
}

void NUiButton::DragInside(const Touch& touch) {
    const bool followsDrags = HasHandler(eCONTROL_EVENT::DragEnter);
    if (!isHighlighted()) {
        // A button with a DragEnter handler can be pressed by a finger that slides onto it, unless
        // another touch is still on record.
        if (followsDrags && !m_PressingTouchId) BeginPress(touch, eCONTROL_EVENT::DragEnter);
        return;
    }
    // With several fingers, the one that last moved inside holds the press.
    m_PressingTouchId = touch.getId();
    SendEvent(eCONTROL_EVENT::DragInside, touch.getLocation());

    // A step of (6, 5) gives 36 + 25 = 61 and counts as scrolling; (6, 4) gives 52 and does not.
    // Outside a scroll view no step does.
    const bool scrolling = touch.getDelta().lengthSquared() > kScrollStepSquared && GetGuardingScrollView();
    // The highlight is asked for again because the DragInside handler may have ended the press.
    if (scrolling && !followsDrags && isHighlighted()) DragOut(touch);
}

bool NUiButton::TouchEnded(Touch* touch, engine::TouchEvent&) {
    if (!isHighlighted() || !isVisibleInTree()) {
        EndPress();
        return false;
    }
    // Another finger lifted outside leaves the press on. The pressing finger needs no position
    // check, since leaving the button ends its press in TouchMoved.
    if (m_PressingTouchId != touch->getId() && !isTouchInside(touch)) {
        SendEvent(eCONTROL_EVENT::UpOutside, touch->getLocation());
        return false;
    }
    // Sent while the button is still highlighted, unlike DragExit and Cancel, which follow the end
    // of the press.
    SendEvent(eCONTROL_EVENT::UpInside, touch->getLocation());
    EndPress();
    return true;
}

void NUiButton::TouchCancelled(Touch* touch, engine::TouchEvent&) {
    EndPress();
    SendEvent(eCONTROL_EVENT::Cancel, touch->getLocation());
}
