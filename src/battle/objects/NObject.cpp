/*
 * Gives a scene node its life flag, facing, depth, base scale, colour flash and up to two
 * animation players. Update advances movement, the jump and the flash in that order. Both players
 * report back through the same callbacks, and GetCollisionAni decides which of them the facing,
 * the flash and the end-of-motion test use.
 */
#include "battle/objects/NObject.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "ui/toolkit/animation/NZtAniAction.h"

namespace {

// The picture of an object that has no player.
constexpr int kSpriteTag = 0;

// Moves each channel in a straight line: from 255 to 55, after 1 of 4 time units, gives 205.
// length must not be 0; the caller blends only while some of a fade is left.
engine::Color3 Blend(engine::Color3 from, engine::Color3 to, float elapsed, float length) {
    const auto channel = [&](int start, int end) {
        return static_cast<std::uint8_t>(static_cast<float>(start) +
                                         static_cast<float>(end - start) * elapsed / length);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace

bool NObject::InitObject(ObjectKind kind) {
    SetbLive(true);
    m_nID = -1;
    m_eObjectKind = kind;
    SetOpacity(engine::kOpaque);
    // Changing the base scale applies the old logical scale again, so the reset to 1 has to follow
    // it.
    SetBaseScale(1);
    setScale(1);
    m_BaseColor = engine::kWhite;
    m_Flash = {};
    return true;
}

void NObject::Update(float dt) {
    MoveProc(dt);
    JumpProc(dt);
    SyncChildColorProc(dt);
}

// Both players are stopped, but only the second also has its own Clear called, by way of
// ClearZtAction.
void NObject::Clear() {
    SetAniVrAction(nullptr);
    SetAniZtAction(nullptr);
    if (getParent()) removeFromParent();
}

// With m_bShowByLife, visibility follows the flag. Otherwise death leaves visibility alone and
// drops the first player, which a later revival does not restore.
void NObject::SetbLive(bool alive) {
    m_bLive = alive;
    if (m_bShowByLife) {
        setVisible(alive);
    } else if (!alive) {
        SetAniVrAction(nullptr);
    }
}

// force applies an unchanged direction again, which a newly attached player needs because the
// SetAni methods do not pass the facing on. The sprite is flipped only when there is no player.
void NObject::SetDir(Facing dir, bool force) {
    if (dir == m_eDir && !force) return;
    m_eDir = dir;
    if (NVrAniAction* player = GetCollisionAni()) {
        player->SetFlipX(IsFacingLeft());
    } else if (auto* sprite = dynamic_cast<engine::Sprite*>(getChildByTag(kSpriteTag))) {
        sprite->setFlippedX(IsFacingLeft());
    }
}

void NObject::SetZpos(int z) {
    m_nZpos = z;
    // A larger z gives a lower order: at a visible height of 720, z 100 gives 620 and z 300 gives
    // 420.
    setLocalZOrder(static_cast<int>(engine::Director::instance().getVisibleSize().height - static_cast<float>(z)));
}

void NObject::SetBaseScale(float scale) {
    if (scale == m_fBaseScale) return;
    // Read before the base changes, because getScaleXY divides by it. With a logical scale of 2,
    // going from base 1 to 0.5 sets the node to 1 while callers still read 2.
    const engine::Vec2 logical = getScaleXY();
    m_fBaseScale = scale;
    setScaleXY(logical.x, logical.y);
}

void NObject::setScaleXY(float x, float y) {
    Node::setScaleXY(x * m_fBaseScale, y * m_fBaseScale);
}

engine::Vec2 NObject::getScaleXY() const {
    // A base of 0 yields a zero vector instead of a division by zero.
    return m_fBaseScale == 0 ? engine::Vec2() : Node::getScaleXY() / m_fBaseScale;
}

void NObject::SetOpacity(short opacity) {
    if (opacity == m_nOpacity) return;
    m_nOpacity = opacity;
    // The cast keeps the low eight bits, so callers must stay within 0 to 255; 256 would turn into
    // 0.
    setOpacity(static_cast<std::uint8_t>(opacity));
}

// Replaces any flash still running. fadeLeft starts at 0 because the fade is armed only when hold
// runs out.
void NObject::SetColorEffect(engine::Color3 color, float hold, float fade) {
    m_Flash = {.color = color, .hold = hold, .fadeLeft = 0, .fadeLength = fade};
    setColor(color);
}

void NObject::SyncChildColorProc(float dt) {
    if (m_Flash.hold > 0) {
        m_Flash.hold -= dt;
        if (m_Flash.hold <= 0) {
            m_Flash.hold = 0;
            m_Flash.fadeLeft = m_Flash.fadeLength;
        }
    }
    if (m_Flash.fadeLeft <= 0) return;

    m_Flash.fadeLeft -= dt;
    if (m_Flash.fadeLeft <= 0) {
        m_Flash = {};
        setColor(m_BaseColor);
        return;
    }
    setColor(Blend(m_Flash.color, m_BaseColor, m_Flash.fadeLength - m_Flash.fadeLeft, m_Flash.fadeLength));
    if (NVrAniAction* player = GetCollisionAni()) player->UpdateSyncColorAlpha();
}

void NObject::ListenTo(NVrAniAction& player) {
    player.AddCallback(this, &NObject::OnVrAniEnd, eVR_CALLBACK_TYPE::End);
    player.AddCallback(this, &NObject::OnVrAniLast, eVR_CALLBACK_TYPE::Hold);
    player.AddCallback(this, &NObject::OnVrAniLoop, eVR_CALLBACK_TYPE::Loop);
    player.AddCallback(this, &NObject::OnVrAniCollision, eVR_CALLBACK_TYPE::Collision);
    player.AddCallback(this, &NObject::OnVrAniTrigger, eVR_CALLBACK_TYPE::Trigger);
}

void NObject::SetAniVrAction(const engine::Retained<NVrAniAction>& player) {
    // Setting the same player again must not register the callbacks a second time.
    if (player.get() == m_pVrAction.get()) return;
    if (m_pVrAction) stopAction(m_pVrAction);
    m_pVrAction = player;
    if (player) ListenTo(*player);
}

void NObject::ClearVrAction() {
    // This copy keeps the player alive after SetAniVrAction gives up the member's reference, so
    // that it can be cleared once detached.
    const engine::Retained<NVrAniAction> player = m_pVrAction;
    SetAniVrAction(nullptr);
    if (player) player->Clear();
}

void NObject::PlayVrMotion(int index) {
    if (m_pVrAction) m_pVrAction->PlayMotion(index, this);
}

void NObject::PlayVrMotionByAction(int index) {
    PlayVrMotion(index);
    if (m_pVrAction) m_pVrAction->SetCurMotionFrame(-1);
}

void NObject::PauseVrMotion() {
    if (m_pVrAction) m_pVrAction->PauseMotion();
}

void NObject::ResumeMotion() {
    if (m_pVrAction) m_pVrAction->ResumeMotion();
}

int NObject::GetVrMotionID() const {
    return m_pVrAction ? m_pVrAction->GetCurMotionID() : NVrAniAction::kNoMotion;
}

void NObject::SetAniZtAction(const engine::Retained<NZtAniAction>& player) {
    if (player.get() == m_pZtAction.get()) return;
    // Unlike the other setter, this clears the old player as well as stopping it. The node then
    // takes the new player's content size.
    ClearZtAction();
    m_pZtAction = player;
    if (!player) return;
    ListenTo(*player);
    player->AddCallback(this, &NObject::OnVrAniEffect, eVR_CALLBACK_TYPE::Effect);
    setContentSize(player->GetContentSize().size);
}

void NObject::ClearZtAction() {
    if (!m_pZtAction) return;
    stopAction(m_pZtAction);
    m_pZtAction->Clear();
    // Released last, since the two calls above still use the player.
    m_pZtAction.reset();
}

void NObject::PlayZtAction(int id) {
    if (m_pZtAction) m_pZtAction->PlayAction(id);
}

void NObject::PauseZtAction() {
    if (m_pZtAction) m_pZtAction->PauseMotion();
}

void NObject::ResumeZtAction() {
    if (m_pZtAction) m_pZtAction->ResumeMotion();
}

int NObject::GetZtActionID() const {
    return m_pZtAction ? m_pZtAction->GetCurActionID() : NZtAniAction::kNoAction;
}

// The first player takes precedence; the second counts only when there is no first. Null when
// there is neither.
NVrAniAction* NObject::GetCollisionAni() const {
    return m_pVrAction ? m_pVrAction.get() : m_pZtAction.get();
}

// True once the leading player has finished or holds its last picture; false without a player.
bool NObject::GetIsNextAbleAni() const {
    const NVrAniAction* player = GetCollisionAni();
    return player && (player->isDone() || player->IsHeld());
}
