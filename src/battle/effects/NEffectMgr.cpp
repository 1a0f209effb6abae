/*
 * Owns the effects from creation to removal. New ones wait in m_listAddEffect until Update moves
 * them into m_listEffect, steps them there and takes out those that have died. The Del methods
 * only drop the live flag, so the removal itself is left to the next Update. Pooled effects stay
 * in m_vecPool as well, and being dead and without a parent makes them ready for another use. The
 * queries go through GetEffects when they must also see effects that have not been stepped yet.
 */
#include "battle/effects/NEffectMgr.h"

#include <algorithm>
#include <utility>

#include "battle/effects/NObject_Effect_Atk.h"
#include "battle/effects/NObject_Effect_Number.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NMapMgr.h"
#include "core/NLobby.h"
#include "state/Screens.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/animation/NParticle.h"

using engine::Node;
using engine::Retained;

NEffectMgr* const g_pNEffectMgr = NEffectMgr::GetInstance();

namespace {

struct PoolShare {
    EffectType type;
    int count;
};
constexpr PoolShare kPoolShares[] = {
    {EffectType::NormalHit, 100}, {EffectType::Number, 100}, {EffectType::CriticalHit, 20}, {EffectType::Dodge, 20}};

// The popups that show a hero's figure.
constexpr ePOPUP_TYPE kHeroPopUps[] = {ePOPUP_TYPE::CharInfo, ePOPUP_TYPE::UpgradeResult, ePOPUP_TYPE::HeroEnhance};

// The member is emptied before the first Clear, so a Clear that leads back into the manager finds
// an empty list and not one that is being walked. The swapped-out list lives until the loop ends.
template <class List>
void ClearAll(List& effects) {
    for (NObject_Effect* effect : std::exchange(effects, {})) effect->Clear();
}

bool IsOwnedBy(const NObject_Effect& effect, const NObject* owner) {
    return effect.getOwnerObj() == owner;
}

bool IsAttachedTo(const NObject_Effect& effect, int uid) {
    const NObject_Character* character = effect.GetAttachChar();
    return character && character->GetUID() == uid;
}

// Null when the effect has no owner or its owner is no character, such as another effect.
const NObject_Character* GetOwnerChar(const NObject_Effect& effect) {
    return dynamic_cast<const NObject_Character*>(effect.getOwnerObj());
}

}  // namespace

NEffectMgr::~NEffectMgr() {
    Clear();
}

bool NEffectMgr::Init() {
    PreLoadBuiltIns();
    // A pool that exists is kept, so a second Init does not double it.
    if (m_vecPool.empty()) PreCreateEffectPool();
    return true;
}

void NEffectMgr::Clear() {
    ClearEffectList();
    ClearAddEffectList();
    ClearPool();
}

void NEffectMgr::ClearEffectList() {
    ClearAll(m_listEffect);
}

void NEffectMgr::ClearAddEffectList() {
    ClearAll(m_listAddEffect);
}

void NEffectMgr::ClearPool() {
    ClearAll(m_vecPool);
}

void NEffectMgr::Update(float dt) {
    // Joining the new effects before the loop means that whatever an effect creates during its
    // step lands in the emptied m_listAddEffect and waits for the next Update, so this loop does
    // not grow while it runs.
    m_listEffect.splice(m_listEffect.end(), m_listAddEffect);
    for (auto entry = m_listEffect.begin(); entry != m_listEffect.end();) {
        NObject_Effect& effect = **entry;
        effect.Update(dt);
        if (effect.IsLive()) {
            ++entry;
            continue;
        }
        // An effect marked this way, as the pool's are, is only detached: it keeps its loaded
        // picture and counts as spare again. Any other is cleared for good.
        if (effect.IsShowByLife()) {
            effect.removeFromParent(false);
        } else {
            effect.Clear();
        }
        entry = m_listEffect.erase(entry);
    }
}

// Null is ignored, so that a creator can pass on its result without checking it.
void NEffectMgr::AddEffectList(NObject_Effect* effect) {
    if (effect) m_listAddEffect.emplace_back(effect);
}

// Fills the pool with 240 effects: 100 hits, 100 numbers, 20 critical hits and 20 dodges. They are
// built without an owner, so a type listed in kPoolShares must have the kNeedsNoOwner trait.
void NEffectMgr::PreCreateEffectPool() {
    for (const auto& [type, count] : kPoolShares) {
        for (int i = 0; i < count; ++i) {
            const Retained<NObject_Effect> effect = BuildEffect(type, nullptr, {}, {}, true);
            // If one cannot be built, the rest of that type would fail in the same way; the next
            // type is still tried.
            if (!effect) break;
            effect->SetShowByLife(true);
            // A spare must not be live, or GetPreLoadEffectFromPool would pass it over.
            effect->SetbLive(false);
            m_vecPool.push_back(effect);
        }
    }
}

Retained<NObject_Effect> NEffectMgr::GetPreLoadEffectFromPool(EffectType type) const {
    const auto spare = std::ranges::find_if(m_vecPool, [type](const NObject_Effect* effect) {
        // An effect that has died but not yet been through Update still has its parent. Testing
        // both conditions keeps it from being handed out while it is on the screen.
        return effect->GetEffectType() == type && !effect->getParent() && !effect->IsLive();
    });
    // With all 100 hits in use, the next one is made on the spot and does not join the pool.
    return spare != m_vecPool.end() ? *spare : MakeEffect(type);
}

Retained<NObject_Effect> NEffectMgr::MakeEffect(EffectType type) {
    if (type == EffectType::Number) return engine::Make<NObject_Effect_Number>();
    return engine::Make<NObject_Effect>();
}

// A copy of the pointers, so callers may change flags or create effects while they walk it. It
// still holds effects that died since the last Update, which is why callers that care test IsLive.
std::vector<NObject_Effect*> NEffectMgr::GetEffects() const {
    std::vector<NObject_Effect*> effects(m_listEffect.begin(), m_listEffect.end());
    effects.insert(effects.end(), m_listAddEffect.begin(), m_listAddEffect.end());
    return effects;
}

bool NEffectMgr::GetIsEffect(EffectType type) const {
    return std::ranges::any_of(GetEffects(), [type](const NObject_Effect* effect) {
        return effect->IsLive() && effect->GetEffectType() == type;
    });
}

NObject_Effect* NEffectMgr::GetGuideMiisleEffect(int uid) const {
    for (NObject_Effect* effect : GetEffects()) {
        if (effect->GetMoveType() == eEFFECT_MOVE_TYPE::Guided && IsAttachedTo(*effect, uid)) return effect;
    }
    return nullptr;
}

// Counts only stepped, live missiles that carry a skill and were fired by a character; one at
// exactly `distance` is near enough.
bool NEffectMgr::CheckIsDodgeMissileEffect(const NObject_Character* character, float distance) const {
    if (!character) return false;
    return std::ranges::any_of(m_listEffect, [&](const NObject_Effect* effect) {
        if (!effect->IsLive() || effect->GetID() <= 0 || effect->GetAtkType() != AttackType::Missile) return false;
        const NObject_Character* shooter = GetOwnerChar(*effect);
        return shooter && shooter->GetTeam() != character->GetTeam() &&
               effect->getPosition().distance(character->getPosition()) <= distance;
    });
}

// Looks only at the layer's direct children, so an effect that hangs from a sprite or a popup is
// not found. A child with this tag that is no effect gives null.
NObject_Effect* NEffectMgr::GetEffectAtTag(int tag) const {
    const Node* layer = GetEffLayer();
    return layer ? dynamic_cast<NObject_Effect*>(layer->getChildByTag(tag)) : nullptr;
}

void NEffectMgr::DelEffectType(EffectType type, const NObject* owner) {
    // Effects still waiting for their first step are marked too; otherwise they would appear one
    // Update later.
    for (NObject_Effect* effect : GetEffects()) {
        if (effect->GetEffectType() == type && (!owner || IsOwnedBy(*effect, owner))) effect->SetbLive(false);
    }
}

void NEffectMgr::DelAllEffect(const NObject* owner) {
    for (NObject_Effect* effect : GetEffects()) {
        if (!owner || IsOwnedBy(*effect, owner)) effect->SetbLive(false);
    }
}

// Here a null owner matches only effects that have none, unlike in the two methods above.
void NEffectMgr::DelEffectAtkAtSkillID(int skillId, const NObject* owner) {
    for (NObject_Effect* effect : GetEffects()) {
        if (IsOwnedBy(*effect, owner) && effect->GetID() == skillId && effect->GetAtkType() == AttackType::Animation) {
            effect->SetbLive(false);
        }
    }
}

void NEffectMgr::SetVisibleEffect(EffectType type, const NObject* owner, bool visible) {
    for (NObject_Effect* effect : GetEffects()) {
        if (effect->GetEffectType() == type && IsOwnedBy(*effect, owner)) effect->setVisible(visible);
    }
}

// To be called after the character's depth has changed: each attached effect is put back one step
// before or behind it, as its type asks.
void NEffectMgr::UpdateEffectZpos(const NObject_Character* character) {
    if (!character) return;
    for (NObject_Effect* effect : GetEffects()) {
        if (IsAttachedTo(*effect, character->GetUID())) {
            effect->SetZpos(GetZpos(effect->GetEffectType(), character->GetZpos()));
        }
    }
}

void NEffectMgr::SetPlayLobbyEnhanceEffectParticl(bool play, const NObject* owner) {
    for (const NObject_Effect* effect : m_listEffect) {
        if (!effect->IsLive() || effect->GetEffectType() != EffectType::WeaponEnhance) continue;
        if (!IsOwnedBy(*effect, owner)) continue;
        for (NParticle* particle : effect->GetEnhanceParticles()) play ? particle->Play() : particle->Stop();
    }
}

// Lowers the number of targets left on this player's live, colliding attacks with the skill, for a
// hit that was not counted by the effect itself.
void NEffectMgr::MinusEffectTargetCount(int uid, int skillId) {
    if (skillId <= 0) return;
    for (NObject_Effect* effect : m_listEffect) {
        auto* attack = dynamic_cast<NObject_Effect_Atk*>(effect);
        if (!attack || !attack->IsLive() || attack->GetID() != skillId || !attack->GetCollisionAni()) continue;
        const NObject_Character* owner = GetOwnerChar(*attack);
        if (!owner || owner->GetUID() != uid) continue;

        // The count goes down first, so OnHitElsewhere already sees the new value.
        attack->SetTargetCount(attack->GetTargetCount() - 1);
        const TblSkill* skill = attack->GetSkillRow();
        if (!skill) return;
        attack->OnHitElsewhere(*skill);
    }
}

Node* NEffectMgr::GetEffLayer() const {
    return screens::InLobby() ? g_pNLobby->GetLobbyInvenEnhanceNode() : g_pNMapMgr->GetCharNode();
}

// The first open popup in the order of kHeroPopUps wins, then the lobby's inventory pane, and the
// battle map when neither is there.
Node* NEffectMgr::GetEnEffLayer() const {
    for (ePOPUP_TYPE type : kHeroPopUps) {
        if (Node* popUp = g_pNPopUpMgr->GetPopUp(type)) return popUp;
    }
    if (const NUiGameInven* inventory = screens::LobbyInventory()) return inventory->getUiPaneLeftHeroLayout();
    return g_pNMapMgr->GetCharNode();
}
