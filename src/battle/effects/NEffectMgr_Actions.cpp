/*
 * Turns the key events of action sequences into attacking effects, and shows plain picture files.
 * CreateEffectByAction first asks Place for the parent, position and depth, then FindSource for
 * the skill and the attacker, then SetCourse for the flight, and only then loads the picture and
 * hands the effect to the manager's list. That order matters: the course reads the owner, the
 * skill and the attached object, and the weapon swap needs the loaded player. CreateEffect is the
 * short way for a picture that hits nobody.
 */
#include <algorithm>
#include <cstdint>
#include <optional>

#include "battle/bosses/NObject_Char_Boss_Doctor.h"
#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect_Atk.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/ResourceKind.h"
#include "core/NHelper.h"
#include "core/NMath.h"
#include "data/ItemTables.h"
#include "data/SkillTables.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "ui/toolkit/animation/NVrAniAction.h"

using engine::Node;
using engine::Retained;
using engine::Vec2;

namespace {

// Brings an effect inside a layer in front of the layers that hang from it.
constexpr int kLayerDepthOffset = 100;
// An effect's depth is an order on the screen made of a y, as a character's is, and a file's depth offset may be any
// int: the sum is held within what places are held to, so that the effects an effect starts stay inside an int too.
constexpr std::int64_t kMostDepth = 1'000'000;
// A missile flies towards a point this far ahead of its attacker.
constexpr float kAimDistance = 10;

// The position is in the parent's coordinates, and the depth is already clamped.
struct Placement {
    Node* parent;
    Vec2 position;
    int depth;
};

// The attacker is never null: FindSource falls back to the object that plays the action.
struct Source {
    int skillId;
    NObject* attacker;
};

// A greater depth is further back, so Behind adds one and Front takes one away. Backdrop uses the
// visible height, 720 on a screen 720 high, which lies behind whatever has a smaller depth.
int GetBaseDepth(const stActionKeyData& key, const NObject& origin) {
    if (key.eventType == eACTION_EVENT_TYPE::Sound) return 0;
    switch (key.posType) {
        case eACTION_POS_TYPE::Behind: return origin.GetZpos() + 1;
        case eACTION_POS_TYPE::Front: return origin.GetZpos() - 1;
        case eACTION_POS_TYPE::Backdrop: return static_cast<int>(engine::Director::instance().getVisibleSize().height);
        default: return 0;
    }
}

// `origin` is the object that the key's position counts from.
std::optional<Placement> Place(const stActionKeyData& key, const NObject& object, NVrAniAction& player,
                               const NObject& origin) {
    const bool inLayer = key.posType == eACTION_POS_TYPE::Layer;
    // A sound has nothing to draw, so it hangs from the object's parent even when its key names a
    // layer, and a layer without a sprite does not silence it.
    const bool useSprite = inLayer && key.eventType != eACTION_EVENT_TYPE::Sound;
    Node* parent = useSprite ? player.GetLayerSprite(key.layerIndex) : object.getParent();
    if (!parent) return std::nullopt;

    // The offset grows with the object's scale and is mirrored with its facing: an x of 30 at
    // scale 1.5 becomes 45, or -45 where ForwardSign is -1.
    const Vec2 offset(key.position.x * object.getRetScaleX() * ForwardSign(object.GetDir()),
                      key.position.y * object.getRetScaleY());
    // A positive depth offset brings the effect forward. Behind an origin at 300 with an offset of
    // 5 this gives 301 - 5 = 296; inside a layer it gives 0 - 5 - 100 = -105.
    const std::int64_t sum =
        std::int64_t{GetBaseDepth(key, origin)} - key.depthOffset - (inLayer ? kLayerDepthOffset : 0);
    const int depth = static_cast<int>(std::clamp(sum, -kMostDepth, kMostDepth));
    // The origin may hang from a different node than the object, so the point goes through world
    // coordinates into those of the parent.
    if (!inLayer) return Placement{parent, parent->convertToNodeSpace(origin.getWorldPosition() + offset), depth};

    // In a layer the origin plays no part. The offset counts from the sprite's anchor point if the
    // sprite ignores its anchor for its position, else from the sprite's own zero point.
    const Vec2 pivot = parent->isIgnoreAnchorForPosition() ? parent->getAnchorPointInPoints() : Vec2();
    return Placement{parent, pivot + offset, depth};
}

// A key without a skill of its own belongs to the skill that is being performed.
Source FindSource(const stActionKeyData& key, NObject& object) {
    // A skill named by the key wins, and the object itself is then the attacker, even if it is an
    // effect.
    if (key.skillId > 0) return {key.skillId, &object};
    if (const auto* character = dynamic_cast<NObject_Character*>(&object)) return {character->GetCurSkillID(), &object};

    // An effect that was started by another effect reaches the performing character only if the
    // key allows the owner chain. When no character is found along it, the effect stays the
    // attacker.
    const auto* effect = key.useOwnerChain ? dynamic_cast<NObject_Effect*>(&object) : nullptr;
    if (!effect) return {key.skillId, &object};
    NObject* character = effect->GetFindCharTypeOwner();
    return {effect->GetFindSkillID(), character ? character : &object};
}

// Makes the effect a missile with the skill's speeds, aimed ahead of the attacker at the height `aimY`.
void Launch(NObject_Effect_Atk& missile, const TblSkill* skill, const NObject& object, float aimY) {
    const Vec2 from = missile.getOwnerObj()->getPosition();
    missile.SetAtkType(AttackType::Missile);
    // An attacker at (100, 50) with ForwardSign 1 and an `aimY` of 80 aims at (110, 80). With its
    // own y as `aimY` the shot is level.
    missile.SetDirection(NMath::DirVector(from, {from.x + kAimDistance * ForwardSign(object.GetDir()), aimY}));
    // Without a skill row the missile keeps the speed and range it already has.
    if (!skill) return;

    // The move type decides which values apply, so SetMoveType has to come before Launch.
    const eEFFECT_MOVE_TYPE flight = missile.GetMoveType();
    missile.SetMoveSpeed(static_cast<float>(skill->missileSpeed));
    if (flight != eEFFECT_MOVE_TYPE::Straight) missile.SetSpeedY(static_cast<float>(skill->missileSpeedY));
    // A missile that flies to the ground is given no range here.
    if (flight != eEFFECT_MOVE_TYPE::BallisticToGround) missile.SetRangeLeft(static_cast<float>(skill->range));
}

// The effect has its owner already, and follows the reference object if there is one.
void SetCourse(NObject_Effect_Atk& effect, const stActionKeyData& key, const TblSkill* skill, NObject& object) {
    const NObject& attacker = *effect.getOwnerObj();
    effect.SetMoveType(key.moveType);
    // This holds for the move types that do not launch; Launch replaces it with the aim.
    effect.SetDirection(NMath::DirVector(attacker.getPosition(), object.getPosition()));

    switch (key.moveType) {
        case eEFFECT_MOVE_TYPE::Attached:
            effect.SetAttachOffset(key.position);
            // The reference object, attached before this call, takes precedence; the playing
            // object is followed only when there is none.
            if (!effect.IsAttached()) effect.SetAttachObject(&object);
            break;
        case eEFFECT_MOVE_TYPE::Straight: Launch(effect, skill, object, attacker.getPositionY()); break;
        case eEFFECT_MOVE_TYPE::Ballistic:
        // Aims at the height of the playing object, which differs from the attacker's when the
        // object is an effect that the attacker started earlier.
        case eEFFECT_MOVE_TYPE::BallisticToGround: Launch(effect, skill, object, object.getPositionY()); break;
        case eEFFECT_MOVE_TYPE::Guided:
            // Only the doctor's guided keys are launched as missiles. Its chosen player becomes
            // the target unless the key came with a reference object, and the missile's name
            // carries the tag of the guide mark as a number.
            if (const auto* doctor = dynamic_cast<const NObject_Char_Boss_Doctor*>(&attacker)) {
                Launch(effect, skill, object, object.getPositionY());
                if (!effect.IsAttached()) effect.SetAttachObject(g_pNCharMgr->GetFindUIDChar(doctor->GetGuideUID()));
                effect.setName(std::to_string(doctor->GetGuideMarkTag()));
            }
            break;
        default: break;
    }
}

// A guided missile steers by its rotation and is never mirrored.
Facing GetFacing(const NObject_Effect_Atk& effect, const NObject& object) {
    // Both tests are needed: a guided effect that Launch has not made a missile still takes the
    // object's facing.
    const bool steers = effect.GetMoveType() == eEFFECT_MOVE_TYPE::Guided && effect.GetAtkType() == AttackType::Missile;
    return steers ? Facing::Right : object.GetDir();
}

// The caller's `type` picks the loader. For a type without a picture, such as a sound, nothing is
// loaded and the effect exists all the same.
void ShowKeyPicture(NObject_Effect_Atk& effect, eACTION_EVENT_TYPE type, const stActionKeyData& key) {
    switch (type) {
        case eACTION_EVENT_TYPE::Animation: {
            // Loading shows the file's first motion, unmirrored. That must not hit anybody; the key's own motion
            // begins with the next step.
            const int skillId = effect.GetID();
            effect.SetID(NObject_Character::kNoSkill);
            effect.LoadNani(key.fileName, key.loopLimit);
            effect.PlayVrMotionByAction(key.motionIndex);
            effect.SetID(skillId);
            break;
        }
        case eACTION_EVENT_TYPE::Particle: effect.LoadParticle(key.fileName); break;
        case eACTION_EVENT_TYPE::ParticleGroup: effect.LoadGParticle(key.fileName); break;
        case eACTION_EVENT_TYPE::Action:
            effect.LoadAction(key.fileName);
            effect.PlayZtAction(key.motionIndex);
            break;
        default: break;
    }
}

// Leaves the picture as it is when the attacker is no character, its weapon has no record or is of
// another item kind, or the effect has no animation player.
void ShowAttackerWeapon(const NObject_Effect& effect) {
    const auto* attacker = dynamic_cast<const NObject_Character*>(effect.getOwnerObj());
    const TblItem* weapon = attacker ? g_pNTblItem->GetRecord(attacker->GetWeaponID()) : nullptr;
    NVrAniAction* player = effect.GetAniVrAction();
    if (player && weapon && weapon->kind == ItemKind::Weapon) {
        player->ChangeWeaponSprite(NHelper::GetWeaponSprName(weapon->lookId, weapon->subKind));
    }
}

void LoadPicture(NObject_Effect& effect, const std::string& fileName) {
    switch (GetResourceKind(fileName)) {
        case ResourceKind::Animation: effect.LoadNani(fileName, 0); break;
        case ResourceKind::Action: effect.LoadAction(fileName); break;
        case ResourceKind::Particle: effect.LoadParticle(fileName); break;
        case ResourceKind::ParticleGroup: effect.LoadGParticle(fileName); break;
        // Other kinds load nothing, and the effect is then added without a picture.
        default: break;
    }
}

}  // namespace

NObject_Effect_Atk* NEffectMgr::CreateEffectByAction(eACTION_EVENT_TYPE type, NObject* object,
                                                     const stActionKeyData* key, NVrAniAction* player,
                                                     NObject* reference) {
    if (!object || !key || !player) return nullptr;
    const std::optional<Placement> placement = Place(*key, *object, *player, reference ? *reference : *object);
    // Decided before the effect is made, so there is nothing to undo.
    if (!placement) return nullptr;

    const auto effect = engine::Make<NObject_Effect_Atk>();
    effect->InitObjectEffect(ObjectKind::Effect);
    effect->SetEffectType(EffectType::ByAction);
    effect->SetUseOwnerChain(key->useOwnerChain);

    // The skill id and the owner must be set before the skill row is fetched and the targets are
    // counted from it.
    const auto [skillId, attacker] = FindSource(*key, *object);
    effect->SetID(skillId);
    effect->SetOwner(attacker);
    effect->SetAttachObject(reference);
    const TblSkill* skill = effect->GetSkillRow();
    if (skill) effect->RefillTargetCount(*skill, attacker);
    // Comes after SetAttachObject, because SetCourse fills in a target only where the reference
    // has given none.
    SetCourse(*effect, *key, skill, *object);
    for (const stEndEventData& event : key->endEvents) effect->AddEndEffect(event);

    effect->SetZpos(placement->depth);
    placement->parent->addChild(effect);
    effect->SetDir(GetFacing(*effect, *object), false);
    effect->setAnchorPoint(attacker->getAnchorPoint());
    effect->setPosition(placement->position);
    effect->setTag(g_pNMapMgr->GetGameLayerNewTag());

    ShowKeyPicture(*effect, type, *key);
    // Applied a second time because the call above ran before there was a picture to turn.
    effect->SetDir(effect->GetDir(), true);
    // The base scale is the attacker's, but the current scale is that of the object playing the
    // action, so an effect started by a scaled effect matches it.
    effect->SetBaseScale(attacker->GetBaseScale());
    effect->setScaleXY(object->getScaleX(), object->getScaleY());
    // Has to follow ShowKeyPicture, which loads the player whose weapon sprite is swapped.
    if (key->useWeapon) ShowAttackerWeapon(*effect);

    AddEffectList(effect);
    // The list now holds the effect, so the pointer outlives the local reference.
    return effect;
}

void NEffectMgr::CreateEffect(const std::string& fileName, Node* parent, Vec2 position, int motion,
                              const NObject* owner) {
    if (fileName.empty() || !parent) return;
    const auto effect = engine::Make<NObject_Effect>();
    effect->InitObject(ObjectKind::Effect);
    if (owner) {
        effect->SetDir(owner->GetDir(), false);
        effect->setAnchorPoint(owner->getAnchorPoint());
    }
    effect->setPosition(position);
    LoadPicture(*effect, fileName);

    // Only looks are copied. SetOwner is not called, so deleting or hiding the owner's effects
    // passes this one by.
    if (owner) {
        effect->setLocalZOrder(owner->getLocalZOrder());
        effect->SetBaseScale(owner->GetBaseScale());
        effect->setScaleXY(owner->getScaleX(), owner->getScaleY());
    }
    parent->addChild(effect);
    // The file's kind decides which of the two players was loaded, so the motion is given to both.
    effect->PlayVrMotion(motion);
    effect->PlayZtAction(motion);
    if (owner) effect->SetDir(owner->GetDir(), true);
    AddEffectList(effect);
}
