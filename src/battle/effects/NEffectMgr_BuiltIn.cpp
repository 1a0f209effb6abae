/*
 * Makes the effects that are known by type and not by a key event. A row of kBuiltIns gives the
 * file, the traits and the motion, and BuildEffect follows it: it takes the effect from the pool
 * or makes one, sets it up from its owner, attaches it, gives it a parent and shows the picture.
 * CreateEffect adds the result to the manager's list, and CreateEnhanceEffect builds the weapon
 * glow on top of that. Particle effects have their own table, kParticles, and do not pass through
 * BuildEffect.
 */
#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect_Number.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "battle/stage/ResourceKind.h"
#include "core/Containers.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "core/Random.h"
#include "engine/render/Sprite.h"
#include "state/Screens.h"
#include "ui/toolkit/animation/NParticleMgr.h"
#include "ui/toolkit/animation/NZtAniAction.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

using engine::Node;
using engine::Retained;
using engine::Vec2;
using enum EffectType;

namespace {

// Bits that a row of kBuiltIns combines with |.
enum Trait : unsigned {
    kPlain = 0,
    // BuildEffect attaches the effect to its owner through FollowOwner.
    kFollowsOwner = 1 << 0,
    // Taken from the pool when in use. The type also needs a share in kPoolShares, or each one is
    // made anew.
    kPooled = 1 << 1,
    // Without this bit a null owner means no effect at all. The pool builds with a null owner, so
    // pooled types need it.
    kNeedsNoOwner = 1 << 2,
    // The row's own motion is replaced by a random one each time the effect is used.
    kRandomMotion = 1 << 3,
};
constexpr unsigned kHitMark = kPooled | kNeedsNoOwner | kRandomMotion;

struct BuiltIn {
    bool Has(Trait trait) const { return (traits & trait) != 0; }

    // The key of the table; FindBy looks rows up by it.
    EffectType type;
    // Empty for those whose creator gives them their picture.
    std::string_view file;
    unsigned traits;
    // One file can serve several types: EF_basic_Jump.nani shows motion 0 for a jump, 1 for a
    // double jump and 2 for a landing.
    int motion = 0;
};

// A type without a row, such as ByAction or the particle types, cannot be made by CreateEffect,
// which then gives null.
constexpr BuiltIn kBuiltIns[] = {
    {HeroAura, "EF_Enchant_Hero.nani", kFollowsOwner},
    {NormalHit, "EF_damage_normal.nani", kHitMark},
    {CriticalHit, "EF_damage_critical.nani", kHitMark},
    {Dodge, "EF_damage_dodge.nani", kHitMark},
    {Defence, "ef_defense.nani", kNeedsNoOwner},
    {Number, "", kFollowsOwner | kPooled | kNeedsNoOwner},
    {JumpDust, "EF_basic_Jump.nani", kNeedsNoOwner},
    {DoubleJumpDust, "EF_basic_Jump.nani", kPlain, 1},
    {LandingDust, "EF_basic_Jump.nani", kPlain, 2},
    {Invincible, "EF_invincible.nani", kFollowsOwner},
    {WeaponEnhance, "", kFollowsOwner},
    {Stun, "EF_debuff_01.nani", kFollowsOwner},
    {DamageOverTime, "EF_debuff_02.nani", kFollowsOwner},
    {Slow, "EF_debuff_03.nani", kFollowsOwner},
    {DoubleDamage, "EF_debuff_04.nani", kFollowsOwner},
    {AttackDown, "EF_debuff_05.nani", kFollowsOwner},
    {Silence, "EF_debuff_06.nani", kFollowsOwner},
    {Pointer, "arrow.nani", kPlain, 3},
    {SkillLevelUp, "ui_SkillLevelUp.nani", kPlain},
    {Skull, "EF_skull.nani", kFollowsOwner},
    {Buff, "EF_Buff_01.nani", kFollowsOwner},
    {Wing, "", kFollowsOwner},
};

struct BuiltInParticle {
    EffectType type;
    const char* file;
    // It goes along with its node, where others stay behind on the map.
    bool onWeapon;
};

// These types are reached through LoadParticleResource; a type that is not listed gives null
// there.
constexpr BuiltInParticle kParticles[] = {
    {EnhanceParticle1, "PA_Enchant_rating01.spar", true},
    {EnhanceParticle2, "PA_Enchant_rating02.spar", true},
    {EnhanceParticle3, "PA_Enchant_rating03.spar", true},
    {GolemHeal, "PA_GolemHea_01.spar", false},
};

// The hit marks choose among this many motions, so each of their files should hold that many.
constexpr int kHitMotionCount = 4;
constexpr float kSkullLift = 20;
constexpr float kSkullScale = 0.8f;
// The enhance level that has the first glow and the first particles.
constexpr int kFirstGlowPlus = 5;
constexpr int kParticleTag = 1;
constexpr Vec2 kCenter{0.5f, 0.5f};

// An effect built for the pool takes the row's motion, as the random one is picked when it is
// handed out. The hero's aura goes by the enhance level, and falls back to the row's motion if the
// owner is no character.
int PickMotion(const BuiltIn& builtIn, const NObject* owner, bool forPool) {
    if (builtIn.Has(kRandomMotion) && !forPool) return RandomBelow(kHitMotionCount);
    const auto* hero = builtIn.type == HeroAura ? dynamic_cast<const NObject_Character*>(owner) : nullptr;
    return hero ? NHelper::GetHeroEnhanceShadowMot(hero->GetEnLevel()) : builtIn.motion;
}

// What all built-in effects take from their owner, who may be null.
void SetUp(NObject_Effect& effect, EffectType type, NObject* owner, Vec2 position, Vec2 direction) {
    effect.InitObject(ObjectKind::Effect);
    effect.SetEffectType(type);
    effect.setTag(g_pNMapMgr->GetGameLayerNewTag());
    effect.setPosition(position);
    effect.SetDirection(direction);
    effect.SetZpos(owner ? NEffectMgr::GetZpos(type, owner->GetZpos()) : 0);
    // Set even when null, so that a pooled effect does not keep the owner of its last use.
    effect.SetOwner(owner);
    if (!owner) return;
    effect.SetBaseScale(owner->GetBaseScale());
    effect.setScaleXY(owner->getScaleX(), owner->getScaleY());
}

// Must run after SetUp, whose position it reads and whose scale it replaces. The owner may be null
// for a number but not for a skull, which measures it; BuildEffect sees to that, as the skull's
// row lacks kNeedsNoOwner.
void FollowOwner(NObject_Effect& effect, NObject* owner) {
    effect.SetMoveType(eEFFECT_MOVE_TYPE::Attached);
    effect.SetAttachObject(owner);
    if (effect.GetEffectType() == Number) {
        // Only the height of the requested position is kept: (12, 80) becomes an offset of (0, 80)
        // from the owner.
        effect.SetAttachOffset({0, effect.getPositionY()});
        // Undoes the owner's scale, so numbers have the same size over a large boss as over a
        // hero.
        effect.setScale(1);
    } else if (effect.GetEffectType() == Skull) {
        // Over an owner whose box is 100 high the skull hangs at 120.
        effect.SetAttachOffset({0, owner->getBoundingBox().size.height + kSkullLift});
        effect.setScale(kSkullScale);
    }
}

// A pooled effect still has the player of its last life.
bool ShowAnimation(NObject_Effect& effect, const std::string& file, int motion) {
    // The old player can be kept because the pool hands out effects by type, and a type has one
    // file.
    if (!effect.GetAniVrAction()) effect.SetAniVrAction(NVrAniAction::create(file, &effect));
    const Retained<NVrAniAction> player = effect.GetAniVrAction();
    // A player without motions counts as a missing file, and BuildEffect then discards the effect.
    if (!player || player->GetMotionCount() == 0) return false;
    effect.PlayVrMotion(motion);
    effect.setContentSize(player->GetContentSize().size);
    player->RefreshCurMotion();
    return true;
}

bool ShowAction(NObject_Effect& effect, const std::string& file, int action) {
    if (!effect.GetAniZtAction()) effect.SetAniZtAction(NZtAniAction::createAction(file, &effect));
    const Retained<NZtAniAction> player = effect.GetAniZtAction();
    if (!player) return false;
    effect.PlayZtAction(action);
    effect.setContentSize(player->GetContentSize().size);
    player->RefreshCurAction();
    return true;
}

// A sheet has no motions, so the row's motion number serves as the frame number.
bool ShowSprite(NObject_Effect& effect, const std::string& file, int frame) {
    const Retained<NSpriteTexture> sheet = NSpriteTexture::createWithTefoFile(file);
    const Retained<engine::Sprite> sprite = sheet ? sheet->CreateSprite(frame) : nullptr;
    if (!sprite) return false;
    sprite->setAnchorPoint(kCenter);
    effect.addChild(sprite);
    return true;
}

// False when the file is missing.
bool ShowPicture(NObject_Effect& effect, const std::string& file, int motion) {
    switch (GetResourceKind(file)) {
        case ResourceKind::Animation: return ShowAnimation(effect, file, motion);
        case ResourceKind::Action: return ShowAction(effect, file, motion);
        case ResourceKind::Sheet: return ShowSprite(effect, file, motion);
        // A type with no file of its own has to pass here as shown, or BuildEffect would discard
        // it before its creator can give it a picture.
        default: return true;
    }
}

void AddEnhanceParticles(NObject_Effect& glow, const CSpriteData& weapon, int plus) {
    // The level comes from the server or a peer: one above the highest has no particles of its own.
    static constexpr EffectType kParticleOfLevel[] = {EnhanceParticle1, EnhanceParticle2, EnhanceParticle3};
    // Level 5 is index 0, level 6 is 1 and level 7 is 2; level 8 is past the end and gives null.
    const EffectType* type = plus >= kFirstGlowPlus ? AtOrNull(kParticleOfLevel, plus - kFirstGlowPlus) : nullptr;
    if (!type) return;
    // Puts one particle on each effect point of the weapon's frame; GetEfftPos ends the loop with
    // null after the last point.
    for (int i = 0; const Vec2* point = weapon.GetEfftPos(i); ++i) {
        const Retained<NParticle> particle = NEffectMgr::LoadParticleResource(*type);
        // All points use the same resource, so a failed load ends the loop.
        if (!particle) return;
        // The tags count down from the first, which keeps each particle's tag distinct.
        particle->setTag(NObject_Effect::kFirstEnhanceParticleTag - i);
        particle->setPosition(*point);
        glow.addChild(particle);
    }
}

}  // namespace

std::string NEffectMgr::GetEffectFileName(EffectType type) {
    const BuiltIn* builtIn = FindBy(kBuiltIns, &BuiltIn::type, type);
    // A type without a row and a row without a file both give an empty name.
    return builtIn ? std::string(builtIn->file) : std::string();
}

void NEffectMgr::PreLoadBuiltIns() {
    for (const BuiltIn& builtIn : kBuiltIns) {
        const std::string file(builtIn.file);
        // The three dust types share a file, so the check also keeps it from being read again
        // within this loop.
        if (file.empty() || g_pNStage->GetPreLoadNaniInfo(file)) continue;
        g_pNStage->AddPreLoadNani(file, NVrAniAction::preLoadVrANi(file).get());
    }
    // Numbers have no file in the table, so their sheets are loaded separately.
    NObject_Effect_Number::PreLoadSheets();
}

Retained<NParticle> NEffectMgr::LoadParticleResource(EffectType type) {
    const BuiltInParticle* particle = FindBy(kParticles, &BuiltInParticle::type, type);
    return particle ? g_pNParticleMgr->CreateParticle(particle->file, particle->onWeapon) : nullptr;
}

// A greater depth is drawn further back.
int NEffectMgr::GetZpos(EffectType type, int depth) {
    // The range test relies on the order of EffectType: a type added after GolemHeal would get the
    // owner's own depth until this bound is moved.
    if (type < HeroAura || type > GolemHeal || type == OwnerDepth) return depth;
    const bool isBehind = type == HeroAura || type == DoubleJumpDust || type == LandingDust || type == Wing;
    // For an owner at 300 the aura lies at 301, behind it, and a stun mark at 299, in front.
    return isBehind ? depth + 1 : depth - 1;
}

Node* NEffectMgr::GetParentFor(EffectType type) const {
    // BuildEffect leaves this one without a parent, so whoever creates it has to add it to a node.
    if (type == SkillLevelUp) return nullptr;
    if (type == WeaponEnhance) return GetEnEffLayer();
    return type == Wing && screens::InLobby() ? g_pNLobby->GetLobbyWingNode() : GetEffLayer();
}

Retained<NObject_Effect> NEffectMgr::BuildEffect(EffectType type, NObject* owner, Vec2 position, Vec2 direction,
                                                 bool forPool) {
    const BuiltIn* builtIn = FindBy(kBuiltIns, &BuiltIn::type, type);
    // The owner is checked before anything is made, since the rows without kNeedsNoOwner may use
    // it freely from here on.
    if (!builtIn || (!owner && !builtIn->Has(kNeedsNoOwner))) return nullptr;

    // When the pool itself is being filled, asking it for a spare would make no sense, so a new
    // effect is made.
    Retained<NObject_Effect> effect =
        builtIn->Has(kPooled) && !forPool ? GetPreLoadEffectFromPool(type) : MakeEffect(type);
    const int motion = PickMotion(*builtIn, owner, forPool);
    SetUp(*effect, type, owner, position, direction);
    if (builtIn->Has(kFollowsOwner)) FollowOwner(*effect, owner);
    // The pool only hands out effects that have no parent.
    if (Node* parent = forPool ? nullptr : GetParentFor(type)) parent->addChild(effect);
    effect->setAnchorPoint(kCenter);

    if (ShowPicture(*effect, GetEffectFileName(type), motion)) return effect;
    // The parent may already hold the effect, so a failure has to clear it and not just let go of
    // it.
    effect->Clear();
    return nullptr;
}

NObject_Effect* NEffectMgr::CreateEffect(EffectType type, NObject* owner, Vec2 position, Vec2 direction) {
    const Retained<NObject_Effect> effect = BuildEffect(type, owner, position, direction, false);
    // Among the built-in types only the defence mark is turned to its owner's facing here.
    if (effect && owner && type == Defence) effect->SetDir(owner->GetDir(), false);
    // A failed build arrives as null, which AddEffectList ignores.
    AddEffectList(effect);
    return effect;
}

NObject_Effect* NEffectMgr::CreateEnhanceEffect(int weaponKind, int plus, NAniLayer* layer, NObject* owner) {
    engine::Sprite* weapon = layer ? layer->GetSprite() : nullptr;
    // The row for WeaponEnhance has no file, so this gives an empty effect, already attached and
    // listed, which the lines below fill.
    NObject_Effect* glow = weapon ? CreateEffect(WeaponEnhance, owner, {}) : nullptr;
    if (!glow) return nullptr;

    // Replaces the attachment that FollowOwner made: the glow now follows the weapon's sprite and
    // not just the owner.
    glow->SetAttachObject(owner, weapon);
    glow->SetSpriteFrame(layer->GetSpriteFrame());
    // The weapon's transform, which the glow copies, includes the owner's scale.
    glow->SetBaseScale(1);
    glow->setScale(1);

    // Loaded before the motion is chosen, as there is no player until then.
    glow->LoadNani(NHelper::GetEnhanceNaniFileName(weaponKind), 0);
    glow->setContentSize(weapon->getContentSize());
    glow->setAnchorPoint(weapon->getAnchorPoint());
    glow->setIgnoreAnchorForPosition(true);
    // The glow's motions start at level 5: level 5 plays motion 0 and level 7 plays motion 2.
    glow->PlayVrMotion(plus - kFirstGlowPlus);

    const NSpriteTexture* sheet = NSpriteTexture::Of(weapon);
    // The particle points belong to the weapon's current frame. Without its data the glow is still
    // returned, only without particles.
    if (const CSpriteData* frame = sheet ? sheet->GetSpriteData(layer->GetSpriteFrame()) : nullptr) {
        AddEnhanceParticles(*glow, *frame, plus);
    }
    return glow;
}

NObject_Effect* NEffectMgr::CreateParticleEffect(EffectType type, NObject* owner, Vec2 position, Vec2 direction) {
    Node* parent = GetEffLayer();
    // Both the layer and the particle are settled before the effect is made, so a failure leaves
    // nothing behind.
    const Retained<NParticle> particle = parent ? LoadParticleResource(type) : nullptr;
    if (!particle) return nullptr;

    const Retained<NObject_Effect> effect = MakeEffect(type);
    SetUp(*effect, type, owner, position, direction);
    if (owner && type != GolemHeal) effect->SetMoveType(eEFFECT_MOVE_TYPE::Attached);
    particle->setTag(kParticleTag);
    effect->addChild(particle);
    // The particle is drawn as a child of the effect; this call also makes it known to the effect
    // as its own.
    effect->setParticle(particle);
    parent->addChild(effect);
    AddEffectList(effect);
    return effect;
}
