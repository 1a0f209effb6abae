// Creates, steps and removes every effect, in battle and in the lobby.
//
// Hits and numbers come in bursts, so they are taken from a pool that the loading scene builds.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "battle/effects/EffectType.h"
#include "core/NSingleton.h"
#include "engine/scene/Node.h"
#include "ui/toolkit/animation/ActionRecords.h"

class NAniLayer;
class NObject;
class NObject_Character;
class NObject_Effect;
class NObject_Effect_Atk;
class NParticle;
class NVrAniAction;

class NEffectMgr : public NSingleton<NEffectMgr> {
public:
    ~NEffectMgr();

    // ---- The lists and the pool (NEffectMgr.cpp) ----

    // Builds the pool unless it is there.
    bool Init();
    void Clear();
    void Update(float dt);

    // The effect is stepped from the next `Update` on.
    void AddEffectList(NObject_Effect* effect);
    // Those that are stepped, then those that were created since the last step.
    std::vector<NObject_Effect*> GetEffects() const;

    bool GetIsEffect(EffectType type) const;
    // The guided missile that is after this player, or null.
    NObject_Effect* GetGuideMiisleEffect(int uid) const;
    // Whether a missile of the other team is that near.
    bool CheckIsDodgeMissileEffect(const NObject_Character* character, float distance) const;
    NObject_Effect* GetEffectAtTag(int tag) const;

    // For these two a null owner is everybody.
    void DelEffectType(EffectType type, const NObject* owner);
    void DelAllEffect(const NObject* owner);
    // Missiles fly on.
    void DelEffectAtkAtSkillID(int skillId, const NObject* owner);
    void SetVisibleEffect(EffectType type, const NObject* owner, bool visible);
    void UpdateEffectZpos(const NObject_Character* character);
    void SetPlayLobbyEnhanceEffectParticl(bool play, const NObject* owner);
    void MinusEffectTargetCount(int uid, int skillId);

    // The parent of most effects, and that of a weapon's glow. Either may be null.
    engine::Node* GetEffLayer() const;
    engine::Node* GetEnEffLayer() const;

    // ---- Built-in effects (NEffectMgr_BuiltIn.cpp). Each gives null when its owner or its file is missing. ----

    NObject_Effect* CreateEffect(EffectType type, NObject* owner, engine::Vec2 position, engine::Vec2 direction = {});
    // The glow of an enhanced weapon on one layer.
    NObject_Effect* CreateEnhanceEffect(int weaponKind, int plus, NAniLayer* layer, NObject* owner);
    NObject_Effect* CreateParticleEffect(EffectType type, NObject* owner, engine::Vec2 position,
                                         engine::Vec2 direction = {});

    // Empty for a type without an animation.
    static std::string GetEffectFileName(EffectType type);
    static engine::Retained<NParticle> LoadParticleResource(EffectType type);
    // The depth of such an effect whose owner is at `depth`.
    static int GetZpos(EffectType type, int depth);

    // ---- Effects that a file names (NEffectMgr_Actions.cpp) ----

    // The effect is placed at `reference` and follows it, or else at `object`, which plays the action with `player`.
    NObject_Effect_Atk* CreateEffectByAction(eACTION_EVENT_TYPE type, NObject* object, const stActionKeyData* key,
                                             NVrAniAction* player, NObject* reference);
    // Only a picture. It looks, and lies at the same depth, like `owner`, but does not belong to it.
    void CreateEffect(const std::string& fileName, engine::Node* parent, engine::Vec2 position, int motion,
                      const NObject* owner);

private:
    using EffectList = std::list<engine::Retained<NObject_Effect>>;

    // So that the first stun or critical hit of a battle costs no file read.
    static void PreLoadBuiltIns();
    void PreCreateEffectPool();
    // A new one, which is freed after its use, when the pool has none to spare.
    engine::Retained<NObject_Effect> GetPreLoadEffectFromPool(EffectType type) const;
    static engine::Retained<NObject_Effect> MakeEffect(EffectType type);
    void ClearEffectList();
    void ClearAddEffectList();
    void ClearPool();

    // One that is made `forPool` is neither shown nor stepped.
    engine::Retained<NObject_Effect> BuildEffect(EffectType type, NObject* owner, engine::Vec2 position,
                                                 engine::Vec2 direction, bool forPool);
    engine::Node* GetParentFor(EffectType type) const;

    EffectList m_listEffect;
    EffectList m_listAddEffect;
    std::vector<engine::Retained<NObject_Effect>> m_vecPool;
};

extern NEffectMgr* const g_pNEffectMgr;
