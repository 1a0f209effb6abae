// The helpers that need to know the battle's objects.
#include "battle/objects/NObject.h"
#include "core/NHelper.h"
#include "ui/toolkit/animation/NVrAniAction.h"

eCONTACT NHelper::IsCollisionVrVsVr(const NObject* attacker, const NObject* target) {
    const NVrAniAction* own = attacker ? attacker->GetCollisionAni() : nullptr;
    const NVrAniAction* other = target ? target->GetCollisionAni() : nullptr;
    if (!own || !other || !own->GetCurMotion() || !other->GetCurMotion()) return eCONTACT::None;
    // The boxes are far cheaper than the cells.
    if (!own->GetContentSize().intersects(other->GetContentSize())) return eCONTACT::None;
    return own->IsCollision(other, enCollisionCheckType::AttackVsDamage);
}
