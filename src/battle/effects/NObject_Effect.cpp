/*
 * Gives a battle effect its picture, its owner and its end. The Load methods put an animation, an
 * action or particles on the effect, and running out of frames or particles just clears the live
 * flag. Finish goes further: it also calls OnFireEndEffet, which walks the list filled by
 * AddEndEffect and starts the follow-ups whose end type matches. Collision code calls
 * OnFireEndEffet directly for hits, so an effect can start follow-ups and live on. Effects may own
 * effects, and the two GetFind methods climb that chain.
 */
#include "battle/effects/NObject_Effect.h"

#include <cmath>

#include "battle/bosses/NObject_Char_Boss_Doctor.h"
#include "battle/effects/NEffectMgr.h"
#include "battle/stage/ResourceKind.h"
#include "data/SkillTables.h"
#include "engine/render/Sprite.h"
#include "state/NRaidInfo.h"
#include "ui/toolkit/animation/NParticleMgr.h"
#include "ui/toolkit/animation/NZtAniAction.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

using engine::Retained;
using engine::Vec2;

namespace {

const NObject_Effect* AsEffect(const NObject* object) {
    return dynamic_cast<const NObject_Effect*>(object);
}

// Every kind but Action becomes an Animation key, so StartFollowUp must let no other kinds
// through.
stActionKeyData MakeBurstKey(const stEndEventData& event, ResourceKind file, int skillId) {
    stActionKeyData key;
    key.eventType = file == ResourceKind::Action ? eACTION_EVENT_TYPE::Action : eACTION_EVENT_TYPE::Animation;
    key.posType = eACTION_POS_TYPE::Front;
    key.moveType = eEFFECT_MOVE_TYPE::None;
    key.depthOffset = 0;
    key.loopLimit = 0;
    key.motionIndex = event.motionIndex;
    key.fileName = event.fileName;
    key.skillId = skillId;
    return key;
}

}  // namespace

bool NObject_Effect::InitObject(ObjectKind kind) {
    NObject::InitObject(kind);
    // Clear leaves the tag alone, so it lasts until the effect is set up again here.
    m_nOwnerTag = engine::kNoTag;
    m_Direction = {};
    m_OwnerObj.reset();
    SetAttachObject(nullptr);
    return true;
}

void NObject_Effect::Update(float dt) {
    NObject::Update(dt);
    // Finished particles end the effect without follow-ups. Dropping them keeps the next update
    // from asking again.
    if (m_Particle && m_Particle->IsFinish()) {
        SetbLive(false);
        m_Particle.reset();
    }
}

void NObject_Effect::Clear() {
    m_vecEndEvent.clear();
    m_OwnerObj.reset();
    SetAttachObject(nullptr);
    m_AlternateNode.reset();
    m_Particle.reset();
    NObject::Clear();
}

const TblSkill* NObject_Effect::GetSkillRow() const {
    // The object's id doubles as its skill id. Negative means no skill, while 0 is still looked
    // up; GetFindSkillID, in contrast, passes over 0 as well.
    return GetID() < 0 ? nullptr : g_pNTblSkill->GetRecord(GetID());
}

bool NObject_Effect::IsBurstMissile() const {
    const TblSkill* skill = GetSkillRow();
    return skill && skill->hitType == SkillArea::Burst && GetAtkType() == AttackType::Missile;
}

void NObject_Effect::SetOwner(NObject* owner) {
    m_OwnerObj = owner;
    // A null owner leaves the earlier tag in place, so GetOwnerTag can still answer after the
    // owner is gone.
    if (owner) m_nOwnerTag = owner->getTag();
}

NObject_Character* NObject_Effect::GetFindCharTypeOwner() const {
    // A spark owned by a missile owned by a hero yields the hero. The climb stops at the first
    // owner that is not an effect, or at null, so effects must never own each other in a ring.
    NObject* owner = m_OwnerObj;
    while (const NObject_Effect* effect = AsEffect(owner)) owner = effect->m_OwnerObj;
    return dynamic_cast<NObject_Character*>(owner);
}

int NObject_Effect::GetFindSkillID() const {
    const NObject_Effect* owner = AsEffect(m_OwnerObj);
    // With ids 0, 0 and 205 going up the chain the answer is 205. If the topmost effect has -1,
    // the answer is -1.
    return GetID() < 1 && owner ? owner->GetFindSkillID() : GetID();
}

void NObject_Effect::LoadNani(const std::string& fileName, int loops) {
    const Retained<NVrAniAction> player = NVrAniAction::create(fileName, this);
    if (!player) return;
    SetAniVrAction(player);
    PlayVrMotion(0);
    setContentSize(player->GetContentSize().size);
    // OnVrAniLoop counts against this limit; 0 or less lets the animation go on looping.
    player->SetLoopLimit(loops);
}

void NObject_Effect::LoadAction(const std::string& fileName) {
    const Retained<NZtAniAction> player = NZtAniAction::createAction(fileName, this);
    if (!player) return;
    SetAniZtAction(player);
    PlayZtAction(0);
    setContentSize(player->GetContentSize().size);
}

void NObject_Effect::LoadParticle(const std::string& fileName) {
    ShowParticle(g_pNParticleMgr->CreateParticle(fileName, false));
}

void NObject_Effect::LoadGParticle(const std::string& fileName) {
    ShowParticle(g_pNParticleMgr->CreateGroupPartilce(fileName));
}

void NObject_Effect::ShowParticle(const Retained<NParticle>& particle) {
    // Both particle loaders end here. Without particles m_Particle is left as it was, so a failed
    // load does not make Update end the effect.
    if (!particle) return;
    m_Particle = particle;
    addChild(particle);
    particle->Play();
}

void NObject_Effect::setParticle(NParticle* particle) {
    // Unlike ShowParticle, this neither adds the particles as a child nor plays them; that is left
    // to the caller.
    m_Particle = particle;
}

std::vector<NParticle*> NObject_Effect::GetEnhanceParticles() const {
    std::vector<NParticle*> particles;
    for (Node* child : getChildren()) {
        // The tags count downwards: -100 and -101 are kept, -99 and 0 are skipped. The order of
        // the children is kept too, since MirrorEnhanceParticles pairs them with effect points by
        // index.
        if (child->getTag() > kFirstEnhanceParticleTag) continue;
        if (auto* particle = dynamic_cast<NParticle*>(child)) particles.push_back(particle);
    }
    return particles;
}

void NObject_Effect::SetDir(Facing dir, bool force) {
    // Must be worked out before the base class stores the new facing, or the two would always be
    // equal.
    const bool mirrors = dir != GetDir() || force;
    NObject::SetDir(dir, force);
    if (!mirrors) return;
    // Taking the size without its sign leaves the facing alone to decide the mirroring, so a
    // forced repeat does not flip the particles back.
    if (m_Particle) m_Particle->setScaleX(std::abs(getScaleX()) * ForwardSign(dir));
    if (m_AttachNode && m_nSpriteFrame >= 0) MirrorEnhanceParticles();
}

void NObject_Effect::MirrorEnhanceParticles() {
    const NSpriteTexture* sheet = NSpriteTexture::Of(dynamic_cast<engine::Sprite*>(m_AttachNode.get()));
    const CSpriteData* frame = sheet ? sheet->GetSpriteData(m_nSpriteFrame) : nullptr;
    int index = 0;
    for (NParticle* particle : GetEnhanceParticles()) {
        particle->setScaleX(ForwardSign(GetDir()));
        // The nth particle takes the nth effect point of the frame, and one without a point keeps
        // its place. Points are measured from the sprite's left edge: with a width of 120, x = 30
        // becomes 90 when facing left.
        if (const Vec2* point = frame ? frame->GetEfftPos(index++) : nullptr) {
            particle->setPositionX(IsFacingLeft() ? m_AttachNode->getContentSize().width - point->x : point->x);
        }
    }
}

void NObject_Effect::setOpacity(std::uint8_t opacity) {
    NObject::setOpacity(opacity);
    if (m_Particle) m_Particle->setOpacity(opacity);
}

void NObject_Effect::Finish(bool asAttack) {
    // The flag is cleared before the follow-ups start, so that MoveProc and the collision handler
    // already ignore this effect.
    SetbLive(false);
    OnFireEndEffet(eACTION_END_TYPE::Ended, asAttack);
}

void NObject_Effect::OnFireEndEffet(eACTION_END_TYPE endType, bool asAttack) {
    // Runs for a hit as well as for an end, and before any follow-up is created.
    if (m_eMoveType == eEFFECT_MOVE_TYPE::Guided) ReleaseGuideTarget();
    // Events stay in the list after use, so Hit follow-ups start again with every hit. Nothing
    // called from this loop may add to the list, as that would invalidate the iteration.
    for (const stEndEventData& event : m_vecEndEvent) {
        if (event.endType == endType) StartFollowUp(event, asAttack);
    }
}

void NObject_Effect::ReleaseGuideTarget() {
    if (auto* doctor = dynamic_cast<NObject_Char_Boss_Doctor*>(m_OwnerObj.get())) doctor->ResetGuideTarget();
    g_pNEffectMgr->DelEffectType(EffectType::Skull, m_AttachObj);
    if (g_pNRaidInfo->m_bHost) SendGuideState(true);
}

void NObject_Effect::StartFollowUp(const stEndEventData& event, bool asAttack) {
    const ResourceKind file = GetResourceKind(event.fileName);
    // Only animations and actions can carry the skill on, through a key and the owner's collision
    // player. Other files, and all follow-ups of a plain end, are created as mere pictures at the
    // offset.
    if (asAttack && (file == ResourceKind::Animation || file == ResourceKind::Action)) {
        const stActionKeyData key = MakeBurstKey(event, file, GetID());
        NVrAniAction* player = m_OwnerObj ? m_OwnerObj->GetCollisionAni() : nullptr;
        g_pNEffectMgr->CreateEffectByAction(key.eventType, m_OwnerObj, &key, player, this);
    } else {
        const Vec2 place = getPosition() + Forwards(event.offset);
        g_pNEffectMgr->CreateEffect(event.fileName, getParent(), place, event.motionIndex, this);
    }
}

void NObject_Effect::OnVrAniEnd(const stVrEvent&) {
    SetbLive(false);
}

void NObject_Effect::OnVrAniLoop(const stVrEvent& event) {
    // Holds on to the player until stopAction below has run.
    const Retained<NVrAniAction> player = event.sender;
    if (!player || player->GetLoopLimit() <= 0) return;
    // The loop just completed is counted here. With a limit of 3, the first two are stored and the
    // third ends the effect.
    const int loops = player->GetLoopCount() + 1;
    if (loops < player->GetLoopLimit()) {
        player->SetLoopCount(loops);
    } else {
        OnVrAniEnd(event);
        stopAction(player);
    }
}
