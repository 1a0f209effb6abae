// The built-in effects.
#pragma once

enum class EffectType {
    None = 0,
    // Made from a key event of an action sequence.
    ByAction = 1,
    HeroAura = 2,
};
