// What a hell-gate floor or a week battle asks of a hero. Any other value asks nothing.
#pragma once

enum class HeroCondition { Category = 0, MinGrade = 1, WeaponKind = 2, HeroClass = 3, MinLevel = 4, None = 5 };
