// The two ways in which a skill finds its targets without touching them.
#pragma once

#include "data/SkillTables.h"

// Whoever is in reach on the action's collision frame is hit.
inline bool HitsByDistance(const TblSkill& skill) {
    return skill.hitType >= SkillArea::FrontLevel && skill.hitType <= SkillArea::Around;
}

// Whoever is in reach gets an effect, which deals the hit.
inline bool HitsByTargetEffect(const TblSkill& skill) {
    return skill.hitType >= SkillArea::TargetedFrontLevel && skill.hitType <= SkillArea::TargetedAround;
}
