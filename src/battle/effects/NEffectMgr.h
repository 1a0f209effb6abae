// Creates, steps and removes every effect, in battle and in the lobby.
#pragma once

#include "battle/effects/EffectType.h"
#include "core/NSingleton.h"
#include "ui/toolkit/animation/ActionRecords.h"

class NAniLayer;
class NObject;
class NObject_Character;
class NObject_Effect;
class NObject_Effect_Atk;
class NVrAniAction;

class NEffectMgr : public NSingleton<NEffectMgr> {
public:
    bool Init();
    void Clear();
    void Update(float dt);

    NObject_Effect* CreateEffect(EffectType type, NObject* owner, engine::Vec2 position, engine::Vec2 direction = {},
                                 bool forPool = false);
    // The effect is placed at `reference` and follows it, or else at `object`.
    NObject_Effect_Atk* CreateEffectByAction(eACTION_EVENT_TYPE type, NObject* object, const stActionKeyData* key,
                                             NVrAniAction* player, NObject* reference);
    // The glow of an enhanced weapon on one layer.
    NObject_Effect* CreateEnhanceEffect(int weaponKind, int plus, NAniLayer* layer, NObject* owner);

    // Whether a missile of the other team is that near.
    bool CheckIsDodgeMissileEffect(const NObject_Character* character, float distance) const;
    void DelEffectType(EffectType type, const NObject* owner);
    void DelAllEffect(const NObject* owner);
    // Missiles fly on.
    void DelEffectAtkAtSkillID(int skillId, const NObject* owner);
    void UpdateEffectZpos(NObject_Character* character);
};

extern NEffectMgr* const g_pNEffectMgr;
