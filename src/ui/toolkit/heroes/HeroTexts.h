// The lines in which many screens describe a hero.
#pragma once

#include <string>

class NUiProgressBar;
class NUiText;
struct stCharInfo;

// The hero's level, `name`, and the enhance level when there is one.
std::string HeroTitleText(const stCharInfo& hero, const std::string& name);
// A label in the accent colour, and a number.
std::string HeroStatText(int labelStringId, int value);
std::string BattlePowerText(int power);

// How far the hero is towards the next level.
void ShowHeroExp(NUiProgressBar* bar, NUiText* percent, const stCharInfo& hero);
// The pieces gathered towards the next grade; full, and "MAX", at the highest grade.
void ShowHeroPieces(NUiProgressBar* bar, NUiText* count, const stCharInfo& hero);
