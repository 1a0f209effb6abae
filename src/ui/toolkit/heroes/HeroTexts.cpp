#include "ui/toolkit/heroes/HeroTexts.h"

#include <cstdint>

#include "core/NHelper.h"
#include "core/SafeRate.h"
#include "data/HeroTables.h"
#include "state/records/HeroRecords.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Text { kLevelAndName = 32, kBattlePower = 1933 };

constexpr int kExpOfUnknownLevel = 100;

}  // namespace

std::string HeroTitleText(const stCharInfo& hero, const std::string& name) {
    return GameText(kLevelAndName, std::to_string(hero.nLevel),
                    hero.nPlus > 0 ? FormatText("%s+%d", name, hero.nPlus) : name);
}

std::string HeroStatText(int labelStringId, int value) {
    return FormatText("{color;250;230;132;%s} %d", GameText(labelStringId), value);
}

std::string BattlePowerText(int power) {
    return HeroStatText(kBattlePower, power);
}

void ShowHeroExp(NUiProgressBar* bar, NUiText* percent, const stCharInfo& hero) {
    const TblLevel* level = g_pNTblLevel->GetRecord(hero.nLevel);
    const int need = level ? level->needExp : kExpOfUnknownLevel;
    SetRate(bar, SafeRate(hero.nExp, need));
    // The server's exp can be far past the need, so the percent is counted in 64 bits, and in whole numbers: a float
    // holds an exp near the int limit only to the nearest 128.
    SetText(percent, FormatText("%d%%", SafeQuotient(std::int64_t{hero.nExp} * 100, need)));
}

void ShowHeroPieces(NUiProgressBar* bar, NUiText* count, const stCharInfo& hero) {
    const bool isHighest = hero.nGrade >= kMaxHeroGrade;
    const int need = NHelper::GetCharMaxPieceCount(hero.nGrade);
    SetRate(bar, isHighest ? 1.0f : SafeRate(hero.nPiece, need));
    SetText(count, isHighest ? "MAX" : FormatText("%d/%d", hero.nPiece, need));
}
