/*
 * Decides whom a skill, an attack effect or an item reaches. Skills that hit by distance, and
 * effects placed on targets, go through TakeTargets, which sorts the opponents in reach and draws
 * on a target count kept in the caster. Attack effects are tested by the contact of their
 * animations instead and keep a count of their own. In the colosseum the main player's target
 * effects are also sent to the other players, and the receiving method shows such an effect
 * without choosing targets again. Damage may change the character list, so the code here holds
 * references or walks by index.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect_Atk.h"
#include "battle/objects/CombatRules.h"
#include "battle/objects/NObject_Character.h"
#include "battle/objects/SkillReach.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NObject_Item.h"
#include "battle/stage/ResourceKind.h"
#include "core/NHelper.h"
#include "core/NSort.h"
#include "core/ToInt.h"
#include "net/realtime/NGameUDP.h"
#include "net/realtime/wire/FieldDatagrams.h"
#include "ui/toolkit/animation/ActionRecords.h"
#include "ui/toolkit/animation/NVrAniAction.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kNearItemDistance = 150;

// The code of an effect event.
enum TargetPlace { kOnHead = 0, kOnBody = 1 };

// In the colosseum everybody fights everybody.
bool IsOpponent(const NObject_Character& attacker, const NObject_Character& other) {
    return ModeIs(eGAME_MODE::Colloseum) ? &other != &attacker : other.GetTeam() != attacker.GetTeam();
}

// Guarded targets are passed over for damage but not for target effects, which ask with
// skipGuarded false. The dying and the immune are left out either way.
bool MayBeHit(const NObject_Character& attacker, const NObject_Character& target, bool skipGuarded) {
    return IsOpponent(attacker, target) && !(skipGuarded && target.IsHitGuarded()) && !target.IsDie() &&
           !target.GetBuffs().GetIsBuff(BuffKind::Immune);
}

// How the reach of an area skill is measured, in place of a separate test for each SkillArea.
struct AreaShape {
    // Otherwise it lies around the caster.
    bool inFront;
    // The two must also overlap in height, so that a skill on the ground misses someone high
    // above.
    bool needsSameLevel;
};

// A targeted area is measured like its plain twin. Any other area has no shape, which
// GetReachDistance takes as no limit at all.
std::optional<AreaShape> GetShape(SkillArea area) {
    switch (area) {
        case SkillArea::FrontLevel:
        case SkillArea::TargetedFrontLevel: return AreaShape{true, true};
        case SkillArea::AroundLevel:
        case SkillArea::TargetedAroundLevel: return AreaShape{false, true};
        case SkillArea::Front:
        case SkillArea::TargetedFront: return AreaShape{true, false};
        case SkillArea::Around:
        case SkillArea::TargetedAround: return AreaShape{false, false};
        default: return std::nullopt;
    }
}

bool AreOnSameLevel(const NObject_Character& first, const NObject_Character& second) {
    const Rect a = first.getWorldBoundingBox();
    const Rect b = second.getWorldBoundingBox();
    // Two spans overlap when neither ends below the start of the other. Edges that just touch
    // count: 0 to 100 and 100 to 180 are on the same level.
    return a.maxY() >= b.minY() && b.maxY() >= a.minY();
}

// Nothing when the skill does not reach the target.
std::optional<float> GetReachDistance(const TblSkill& skill, const NObject_Character& caster,
                                      const NObject_Character& target) {
    const std::optional<AreaShape> shape = GetShape(skill.hitType);
    // Without a shape everybody is in reach at distance 0, so sorting by distance does not rank
    // these targets.
    if (!shape) return 0.0f;
    // Positive means in front of the caster, whichever way it faces: for a caster at 500 facing
    // left, a target at 400 is 100 ahead.
    const float ahead = (target.getPositionX() - caster.getPositionX()) * ForwardSign(caster.GetDir());
    const float range = static_cast<float>(skill.range);
    // A range of 300 reaches from 0 to 300 in front, but 150 to either side when the area lies
    // around the caster, so the total width is the same.
    const bool inRange = shape->inFront ? ahead >= 0 && ahead <= range : std::abs(ahead) <= range / 2;
    if (!inRange || (shape->needsSameLevel && !AreOnSameLevel(caster, target))) return std::nullopt;
    return std::abs(ahead);
}

eACTION_EVENT_TYPE GetEffectEventType(std::string_view fileName) {
    switch (GetResourceKind(fileName)) {
        case ResourceKind::Action: return eACTION_EVENT_TYPE::Action;
        case ResourceKind::Particle: return eACTION_EVENT_TYPE::Particle;
        case ResourceKind::ParticleGroup: return eACTION_EVENT_TYPE::ParticleGroup;
        default: return eACTION_EVENT_TYPE::Animation;
    }
}

// For a target 180 high the offset is 180 on the head and 90 on the body. Any other code leaves
// the effect at the target's own position.
Vec2 GetOffsetOnTarget(int place, const NObject_Character& target) {
    const float height = target.getBoundingBox().size.height;
    if (place == kOnHead) return {0, height};
    return {0, place == kOnBody ? height / 2 : 0};
}

// Both the local and the received effect are built here, so they share the same attachment
// settings and differ just in what is passed in.
stActionKeyData MakeTargetKey(eACTION_EVENT_TYPE type, std::string fileName, int motionIndex, Vec2 offset) {
    stActionKeyData key;
    key.eventType = type;
    key.posType = eACTION_POS_TYPE::Front;
    key.moveType = eEFFECT_MOVE_TYPE::Attached;
    key.position = offset;
    key.motionIndex = motionIndex;
    key.skillId = 0;
    key.fileName = std::move(fileName);
    return key;
}

void PutEffectOn(NObject_Character& target, NObject_Character& caster, const stActionKeyData& key) {
    g_pNEffectMgr->CreateEffectByAction(key.eventType, &caster, &key, target.GetCollisionAni(), &target);
}

// Sends the finished offset and event type instead of the skill, so the receiver need not look up
// the action's event. The two numbers are narrowed to 16 bits for the datagram.
void SendTargetEffect(const NObject_Character& target, const stActionKeyData& key) {
    udpSetTargetEffect_t datagram;
    datagram.nTargetUID = target.GetUID();
    datagram.fX = key.position.x;
    datagram.fY = key.position.y;
    datagram.nEventType = static_cast<std::int16_t>(key.eventType);
    datagram.nMotionIndex = static_cast<std::int16_t>(key.motionIndex);
    datagram.fileName.Set(key.fileName);
    g_GameUdp->SendUdpSetTargeteffect(&datagram);
}

// A peer may name a resource, but no other place on the device.
bool IsBareFileName(std::string_view name) {
    // Refusing a leading dot shuts out "..", and refusing both kinds of slash shuts out "a/b" and
    // "a\b". An empty name is refused too, which also spares front() from an empty string.
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

bool NCharMgr::GetTargetList(const NObject_Character* caster, int skillId, std::vector<stCharWithDist>& targets,
                             bool skipGuarded) const {
    // Ids of 0 and below mean no skill and are not looked up.
    const TblSkill* skill = skillId > 0 ? g_pNTblSkill->GetRecord(skillId) : nullptr;
    if (!caster || !skill) return false;
    for (NObject_Character* target : m_vecChar) {
        if (!MayBeHit(*caster, *target, skipGuarded)) continue;
        if (const std::optional<float> distance = GetReachDistance(*skill, *caster, *target)) {
            targets.push_back({target, *distance});
        }
    }
    std::ranges::sort(targets, NSort::CompSortCharDist);
    // Tells whether the vector holds anyone, including what it held on entry, so it answers "was
    // anybody found" just for a vector that came in empty.
    return !targets.empty();
}

// Spends the caster's remaining target count. With 5 left and 3 opponents in reach it takes all 3
// and leaves 2 for a later call; with 2 left and 3 in reach it takes the nearest 2 and leaves 0.
std::vector<NCharMgr::CharPtr> NCharMgr::TakeTargets(NObject_Character& caster, const TblSkill& skill,
                                                     bool skipGuarded) const {
    // In this mode the count is set afresh on each call. In the others it must have been set on
    // the caster beforehand, and successive calls use it up.
    if (skill.targetMode == SkillTargetMode::WithBonusTargets) {
        caster.SetSkillTargetCount(combat::Sum(skill.targetCount, caster.GetStats().bonusTargets));
    }
    const int wanted = caster.GetSkillTargetCount();
    std::vector<stCharWithDist> inReach;
    if (wanted <= 0 || !GetTargetList(&caster, skill.skillId, inReach, skipGuarded)) return {};

    // Holds references rather than bare pointers, so a target stays valid while the caller damages
    // the ones before it, even if it leaves the list meanwhile.
    std::vector<CharPtr> taken;
    for (int index = 0; index < std::min(wanted, SizeOf(inReach)); ++index)
        taken.emplace_back(inReach[index].character);
    caster.SetSkillTargetCount(wanted - SizeOf(taken));
    return taken;
}

bool NCharMgr::ProcCollisionByOnlyDist(int skillId, NObject_Character* caster) {
    const TblSkill* skill = g_pNTblSkill->GetRecord(skillId);
    if (!caster || !skill || !HitsByDistance(*skill)) return false;
    // All targets are chosen before the first one is damaged, so anyone who arrives because of
    // these hits is not struck by them.
    const std::vector<CharPtr> targets = TakeTargets(*caster, *skill, true);
    for (NObject_Character* target : targets) target->ProcDamageed(skillId, caster, true);
    return !targets.empty();
}

void NCharMgr::CreateTargetSkillEffect(NObject_Character* caster, int skillId, const stActionFrameEventData* event) {
    const TblSkill* skill = g_pNTblSkill->GetRecord(skillId);
    if (!caster || !skill || !event) return;
    for (NObject_Character* target : TakeTargets(*caster, *skill, false)) {
        const stActionKeyData key = MakeTargetKey(GetEffectEventType(event->fileName), event->fileName, event->target,
                                                  GetOffsetOnTarget(event->code, *target));
        PutEffectOn(*target, *caster, key);
        // Only the player's own hero is reported, since the other heroes' effects are reported
        // from their own devices. A received effect is not sent on, because it does not come
        // through here.
        if (ModeIs(eGAME_MODE::Colloseum) && caster == getMainPlayer()) SendTargetEffect(*target, key);
    }
}

void NCharMgr::CreateTargetSkillEffectByUdp(const udpSetTargetEffect_t* packet) {
    if (!packet) return;
    NObject_Character* caster = GetFindUIDChar(packet->header.nSenderUID);
    NObject_Character* target = GetFindUIDChar(packet->nTargetUID);
    const std::string fileName = packet->fileName.Get();
    // The sender or the target may already have left the list here, and then there is nobody to
    // put the effect on.
    if (!caster || !target || !IsBareFileName(fileName)) return;
    const auto type = static_cast<eACTION_EVENT_TYPE>(packet->nEventType);
    // The offset moves only this picture, whose depth comes from the target: a wild one just puts it out of sight.
    PutEffectOn(*target, *caster, MakeTargetKey(type, fileName, packet->nMotionIndex, {packet->fX, packet->fY}));
}

bool NCharMgr::ProcCollision(NObject_Effect_Atk* attack, NObject_Character* owner) {
    if (!attack || !owner || m_vecChar.empty() || !g_pNTblSkill->GetRecord(attack->GetID())) return false;
    const bool isGuided = attack->GetMoveType() == eEFFECT_MOVE_TYPE::Guided;
    // Stays null for an attack that is not guided, or is attached to something other than a
    // character. Everyone touched then counts as meant.
    const auto* followed = isGuided ? dynamic_cast<const NObject_Character*>(attack->getAttachObj()) : nullptr;

    int targetsLeft = attack->GetTargetCount();
    bool hasHit = false;
    // By index, because a hit may release the next wave.
    for (std::size_t index = 0; index < m_vecChar.size(); ++index) {
        // A copy, not a reference into the vector: a hit that adds characters may move the
        // vector's storage, and the target must outlive its own damage.
        const CharPtr target = m_vecChar[index];
        if (!MayBeHit(*owner, *target, true)) continue;
        const eCONTACT contact = NHelper::IsCollisionVrVsVr(attack, target);
        if (contact == eCONTACT::None) continue;
        // A guided missile only brushes those it is not after.
        const bool isMeant = !followed || followed == target.get();
        target->ProcDamageed(attack, owner, contact == eCONTACT::Real && isMeant);
        hasHit = true;
        // A brush uses up a target just as a real hit does. With 2 left, the second contact ends
        // the loop and later characters are not tested.
        if (--targetsLeft <= 0) break;
    }
    // The rest is stored in the attack, so its next collision test goes on from there.
    attack->SetTargetCount(targetsLeft);
    return hasHit;
}

// For one character touch is tested before nearness, so someone who touches the item is not
// reported as merely near. When nobody is near, nearTag is left as it was, so the caller must set
// it beforehand.
bool NCharMgr::ProcCollisionWithItem(const NObject_Item* item, int* nearTag) const {
    const NVrAniAction* itemAnimation = item ? item->GetCollisionAni() : nullptr;
    if (!itemAnimation) return false;
    for (const NObject_Character* character : m_vecChar) {
        if (!character->IsLive() || character->IsEnemy()) continue;
        const NVrAniAction* animation = character->GetCollisionAni();
        if (animation && animation->GetContentSize().intersects(itemAnimation->GetContentSize())) return true;
        if (character->getPosition().distance(item->getPosition()) < kNearItemDistance) {
            if (nearTag) *nearTag = character->getTag();
            return false;
        }
    }
    return false;
}
