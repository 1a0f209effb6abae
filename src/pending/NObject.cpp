/*
 * Gives the battle object, character, buff, AI and attribute classes bodies that keep no state.
 * Setters and event hooks discard their arguments, and functions with a result return a
 * value-initialised one: false, 0, null or a default vector. As a result no setter here affects a
 * later getter, and the order of calls makes no difference. Neither the character nor the
 * attribute versions of the HP, SP, weapon and wing setters forward to the other.
 */
#include "battle/objects/NObject_Character_Obj.h"

void NAi::ProcGameEnd() {}
void NBattleAttribute::FillHpAndSp() {}
void NBattleAttribute::SetLevel(int) {}
// Answers false for any kind, even right after OnAddBuff, which records nothing.
bool NBuff::GetIsBuff(BuffKind) const {
    return {};
}
void NBuff::OnAddBuff(int, int, int) {}
void NObject::Clear() {}
NVrAniAction* NObject::GetCollisionAni() const {
    return {};
}
bool NObject::InitObject(ObjectKind) {
    return {};
}
void NObject::PlayVrMotion(int) {}
void NObject::PlayZtAction(int) {}
void NObject::SetAniVrAction(engine::Retained<NVrAniAction> const&) {}
void NObject::SetAniZtAction(engine::Retained<NZtAniAction> const&) {}
void NObject::SetDir(Facing, bool) {}
void NObject::SetZpos(int) {}
void NObject::SetbLive(bool) {}
void NObject::Update(float) {}
// Gives a value-initialised vector whatever setScaleXY was passed, so do not divide by its
// components unchecked.
engine::Vec2 NObject::getScaleXY() const {
    return {};
}
void NObject::setScaleXY(float, float) {}
void NObject_Character::CheckScreenInSide() {}
void NObject_Character::Clear() {}
void NObject_Character::ClearControl() {}
// The false result reads as a failed setup, and a caller that tests it will take its failure path.
bool NObject_Character::InitObjectChar(Team, int, float, int) {
    return {};
}
bool NObject_Character::InitObjectLobbyChar(Team, int) {
    return {};
}
void NObject_Character::JumpProc(float) {}
void NObject_Character::MoveProc(float) {}
NObject_Character::NObject_Character() = default;
void NObject_Character::NextStateProc(bool) {}
void NObject_Character::OnVrAniCollision(stVrEvent const&) {}
void NObject_Character::OnVrAniEffect(stVrEvent const&) {}
void NObject_Character::OnVrAniEnd(stVrEvent const&) {}
void NObject_Character::OnVrAniLast(stVrEvent const&) {}
void NObject_Character::OnVrAniLoop(stVrEvent const&) {}
void NObject_Character::OnVrAniTrigger(stVrEvent const&) {}
// The two overloads are told apart by their first argument: nullptr picks this one, while a
// literal 0 is an exact match for the int version.
int NObject_Character::ProcDamageed(NObject_Effect_Atk*, NObject_Character*, bool) {
    return {};
}
// Returns 0 and leaves both characters as they were, so no HP is lost through this call.
int NObject_Character::ProcDamageed(int, NObject_Character*, bool) {
    return {};
}
void NObject_Character::SetAiMode(bool) {}
void NObject_Character::SetCurHp(int) {}
void NObject_Character::SetCurSp(int) {}
bool NObject_Character::SetMotState(MotionState, bool) {
    return {};
}
void NObject_Character::SetWeaponID(int, int) {}
NObject_Effect* NObject_Character::SetWingID(int) {
    return {};
}
void NObject_Character::Update(float) {}
bool NObject_Character_Obj::InitObjectCharObj(Team, int, float) {
    return {};
}
bool NObject_Character_Obj::SetMotState(MotionState, bool) {
    return {};
}
// Redefines the int form alone; a call through this class does not see the inherited effect form
// unless a using-declaration brings it in.
int NObject_Character_Obj::ProcDamageed(int, NObject_Character*, bool) {
    return {};
}
void NBattleAttribute::SetCurHp(int) {}
void NBattleAttribute::SetCurSp(int) {}
void NBattleAttribute::SetWeaponID(int, int) {}
NObject_Effect* NBattleAttribute::SetWingID(int) {
    return {};
}
