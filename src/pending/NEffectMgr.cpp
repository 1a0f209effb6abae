/*
 * Publishes the shared effect manager, which reports a successful start but creates, updates and
 * deletes no effects.
 */
#include "battle/effects/NEffectMgr.h"

NEffectMgr* const g_pNEffectMgr = NEffectMgr::GetInstance();

bool NEffectMgr::Init() {
    return true;
}
void NEffectMgr::Clear() {}
void NEffectMgr::Update(float) {}
// The result is null for every effect type, so a caller must test it before use. The same holds
// for the other two creators below.
NObject_Effect* NEffectMgr::CreateEffect(EffectType, NObject*, engine::Vec2, engine::Vec2, bool) {
    return nullptr;
}
NObject_Effect_Atk* NEffectMgr::CreateEffectByAction(eACTION_EVENT_TYPE, NObject*, const stActionKeyData*,
                                                     NVrAniAction*, NObject*) {
    return nullptr;
}
void NEffectMgr::UpdateEffectZpos(NObject_Character*) {}
NObject_Effect* NEffectMgr::CreateEnhanceEffect(int, int, NAniLayer*, NObject*) {
    return nullptr;
}
// Answers false for any character and distance, so a caller never takes the dodge branch on its
// account.
bool NEffectMgr::CheckIsDodgeMissileEffect(const NObject_Character*, float) const {
    return false;
}
void NEffectMgr::DelEffectType(EffectType, const NObject*) {}
void NEffectMgr::DelAllEffect(const NObject*) {}
void NEffectMgr::DelEffectAtkAtSkillID(int, const NObject*) {}
