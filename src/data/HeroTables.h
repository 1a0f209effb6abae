// The charts of characters (heroes, monsters, bosses and props), of hero enhancement and of levels.
#pragma once

#include <array>
#include <string>

#include "core/NSingleton.h"
#include "data/chart/NTblChart.h"

inline constexpr int kHeroClassCount = 5;

enum class MonsterRank { Normal = 0, Flying = 1, Boss = 2, Stationary = 3 };

// Every value below TreasureBox is an ordinary character.
enum class CharKind { Character = 0, TreasureBox = 100, Breakable = 102, GolemBoss = 1000, DoctorBoss = 1001 };

enum class DropKind { Gold = 0 };

struct TblHero {
    struct GradeBonus {
        int hp = 0;
        int sp = 0;
        int attack = 0;
    };

    int heroId = 0;
    int nameId = 0;
    // The grade of a monster, and of a hero whom the player does not own.
    int defaultGrade = 0;
    // 0 to 4: what class masks, class filters and party buffs compare.
    int heroClass = 0;
    MonsterRank monsterRank = MonsterRank::Normal;
    CharKind charKind = CharKind::Character;
    // 0 or 1: what day PvP, week battles and single-mode stages can require.
    int category = 0;
    // The TblItem::subKind of the weapons (0 to 7) and armours that fit. The weapon kind is also the element of hits.
    int weaponKind = 0;
    int armorKind = 0;

    // The equipment of a monster, and of a hero who is new or only on show.
    int weaponId = 0;
    int armorId = 0;
    int accessoryId = 0;
    int jewelId = 0;

    int baseHp = 0;
    int baseSp = 0;
    int baseAttack = 0;
    int baseDodge = 0;     // per mille
    int baseCritical = 0;  // per mille
    int baseHpRegen = 0;
    int baseSpRegen = 0;
    int moveSpeed = 0;
    float gravity = 0;
    int jumpSpeed = 0;

    // Both are TblSkill ids: the chain of normal attacks, and the skills that the character starts with.
    std::array<int, 3> attackId{};
    std::array<int, 3> skillId{};
    // Without ".nact".
    std::string actionFile;
    // Seconds for which the character cannot be hit again.
    float hitGuardTime = 0;
    // Without ".nai".
    std::string aiFile;
    float baseScale = 0;

    int dropRate = 0;  // percent
    DropKind dropKind = DropKind::Gold;
    int dropGold = 0;

    int hpPerLevel = 0;
    int spPerLevel = 0;
    int attackPerLevel = 0;
    // What each of the grades 1 to 5 adds to the one before.
    std::array<GradeBonus, 5> gradeBonus{};

    // The hero's place in the codex and on the mail's hero icons; not above 0, the hero is not shown there, and the
    // codex ends at the first negative row. The where-to-find button reads its bits as where the hero can be found:
    // bit 0 in the world map's cities, bits 1 to 5 elsewhere.
    int bookIndex = 0;

    int Key() const { return heroId; }
};

// The gain of reaching one enhance level, and the price of the next.
struct TblHeroEnLevel {
    int enLevel = 0;
    int needMaterial = 0;
    int needGold = 0;
    int needCash = 0;
    // Added to the first five status slots, StatType::MaxHp to StatType::Attack.
    std::array<int, 5> addStatus{};
    int addDefence = 0;

    int Key() const { return enLevel; }
};

struct TblLevel {
    int level = 0;
    // From this level to the next.
    int needExp = 0;

    int Key() const { return level; }
};

void ListFields(RowFields& fields, TblHero& row);
void ListFields(RowFields& fields, TblHeroEnLevel& row);
void ListFields(RowFields& fields, TblLevel& row);

class NTblHero : public NTblChart<TblHero>, public NSingleton<NTblHero> {};
class NTblHeroEnLevel : public NTblChart<TblHeroEnLevel>, public NSingleton<NTblHeroEnLevel> {};
class NTblLevel : public NTblChart<TblLevel>, public NSingleton<NTblLevel> {};

extern NTblHero* const g_pNTblHero;
extern NTblHeroEnLevel* const g_pNTblHeroEnLevel;
extern NTblLevel* const g_pNTblLevel;
