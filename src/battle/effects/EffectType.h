// The built-in effects.
#pragma once

enum class EffectType {
    None = 0,
    // Made from a key event of an action sequence.
    ByAction = 1,
    HeroAura = 2,
    NormalHit = 3,
    CriticalHit = 4,
    Dodge = 5,
    Defence = 6,
    Number = 7,
    JumpDust = 8,
    DoubleJumpDust = 9,
    LandingDust = 10,
    Invincible = 11,
    WeaponEnhance = 12,
    // The marks of the six skill attributes.
    Stun = 13,
    DamageOverTime = 14,
    Slow = 15,
    DoubleDamage = 16,
    AttackDown = 17,
    Silence = 18,
    Pointer = 19,
    SkillLevelUp = 20,
    Skull = 21,
    Buff = 22,
    Wing = 23,
    // Has no picture; it only names the owner's own depth.
    OwnerDepth = 24,
    EnhanceParticle1 = 25,
    EnhanceParticle2 = 26,
    EnhanceParticle3 = 27,
    GolemHeal = 28,
};
