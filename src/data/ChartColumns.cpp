// The columns of every chart file, in file order. The first one is the key.
#include <algorithm>

#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/MissionTables.h"
#include "data/ModeTables.h"
#include "data/NTblPartyBuff.h"
#include "data/RewardTables.h"
#include "data/SkillTables.h"
#include "data/TextTables.h"
#include "data/WorldTables.h"

namespace {
using enum FieldType;

// A whole number, an enumeration, or a flag that is set unless it is 0.
template <class Value>
void Number(RowFields& fields, FieldName name, FieldType type, Value& value) {
    // Integer works on an int, so enumerations and flags make a round trip through one. The
    // present value goes in first; if Integer leaves it alone, the field keeps it. On the way back
    // a bool turns 7 into true and 0 into false, while an enumeration takes any number unchecked,
    // even one that none of its names has.
    int number = static_cast<int>(value);
    fields.Integer(name, type, number);
    value = static_cast<Value>(number);
}

// Chosen over the template above for arrays of int, being the more specialised of the two. An
// array of another element type would fall to the general one and not compile, as it cannot be
// cast to int.
template <std::size_t Count>
void Number(RowFields& fields, FieldName name, FieldType type, std::array<int, Count>& values) {
    // The name is this function's own copy, so counting it up leaves the caller's alone. The first
    // element gets the given number plus one: from 0, an array of three is listed as 1, 2 and 3.
    // The array's size in the row thus decides how many columns are listed.
    for (int& value : values) fields.Integer({name.stem, ++name.number}, type, value);
}

// A count, a number of days or an amount that the screens show: a chart's value below 0 is none.
void Count(RowFields& fields, FieldName name, FieldType type, int& value) {
    fields.Integer(name, type, value);
    // Applied after the read: -1 becomes 0, and 30 stays 30.
    value = std::max(value, 0);
}

// A flag that only the value 1 sets.
void FlagOfOne(RowFields& fields, FieldName name, FieldType type, bool& flag) {
    // Unlike Number on a bool, where 2 or -1 would set the flag, both leave it false here. The
    // flag goes in as 0 or 1, so a number that Integer does not change gives the same flag back.
    int number = flag;
    fields.Integer(name, type, number);
    flag = number == 1;
}

}  // namespace

// The order of the calls is the order of the columns in the file, so a call may not be moved,
// added or dropped unless the chart changes with it. The type given is that of the column and need
// not match the row's member, since Number carries each value through an int.
void ListFields(RowFields& fields, TblHero& row) {
    Number(fields, "heroId", I32, row.heroId);
    Number(fields, "nameId", I32, row.nameId);
    Number(fields, "defaultGrade", U8, row.defaultGrade);
    Number(fields, "heroClass", I16, row.heroClass);
    Number(fields, "monsterRank", I16, row.monsterRank);
    Number(fields, "charKind", I16, row.charKind);
    Number(fields, "category", U8, row.category);
    Number(fields, "weaponKind", I16, row.weaponKind);
    Number(fields, "armorKind", I16, row.armorKind);
    Number(fields, "weaponId", I32, row.weaponId);
    Number(fields, "armorId", I32, row.armorId);
    Number(fields, "accessoryId", I32, row.accessoryId);
    Number(fields, "jewelId", I32, row.jewelId);
    Number(fields, "baseHp", I32, row.baseHp);
    Number(fields, "baseSp", I32, row.baseSp);
    Number(fields, "baseAttack", I32, row.baseAttack);
    Number(fields, "baseDodge", I32, row.baseDodge);
    Number(fields, "baseCritical", I32, row.baseCritical);
    Number(fields, "baseHpRegen", I32, row.baseHpRegen);
    Number(fields, "baseSpRegen", I32, row.baseSpRegen);
    Number(fields, "moveSpeed", I32, row.moveSpeed);
    // Fractions and texts go straight into the row's member, with no conversion on the way.
    fields.Float("gravity", row.gravity);
    Number(fields, "jumpSpeed", I32, row.jumpSpeed);
    Number(fields, "attackId", I32, row.attackId);
    Number(fields, "skillId", I32, row.skillId);
    fields.Text("actionFile", row.actionFile);
    fields.Float("hitGuardTime", row.hitGuardTime);
    fields.Text("aiFile", row.aiFile);
    fields.Float("baseScale", row.baseScale);
    Number(fields, "dropRate", U8, row.dropRate);
    Number(fields, "dropKind", I32, row.dropKind);
    // Holds the place of something in the file that no member of the row takes. Without it, the
    // columns behind it would be out of step with the file.
    fields.Spare(4);
    Number(fields, "dropGold", I32, row.dropGold);
    Number(fields, "hpPerLevel", I32, row.hpPerLevel);
    Number(fields, "spPerLevel", I32, row.spPerLevel);
    Number(fields, "attackPerLevel", I32, row.attackPerLevel);
    int number = 0;
    for (auto& bonus : row.gradeBonus) {
        // Raised before the columns are listed, so numbering starts at 1. The file keeps the three
        // figures of one grade together: hp, sp and attack of 1, then hp, sp and attack of 2. The
        // size of gradeBonus sets how many such groups are expected.
        ++number;
        Number(fields, {"gradeBonus", number, "hp"}, I32, bonus.hp);
        Number(fields, {"gradeBonus", number, "sp"}, I32, bonus.sp);
        Number(fields, {"gradeBonus", number, "attack"}, I32, bonus.attack);
    }
    fields.Spare(12);
    Number(fields, "bookIndex", I32, row.bookIndex);
}

// Gold is the only 32-bit column here. The level, the material, the cash and both additions are
// U16 and end at 65535.
void ListFields(RowFields& fields, TblHeroEnLevel& row) {
    Number(fields, "enLevel", U16, row.enLevel);
    fields.Spare(1);
    Number(fields, "needMaterial", U16, row.needMaterial);
    Number(fields, "needGold", I32, row.needGold);
    Number(fields, "needCash", U16, row.needCash);
    Number(fields, "addStatus", U16, row.addStatus);
    Number(fields, "addDefence", U16, row.addDefence);
}

void ListFields(RowFields& fields, TblLevel& row) {
    Number(fields, "level", U16, row.level);
    Number(fields, "needExp", I32, row.needExp);
    // A gap at the end is listed too, so that the list covers the whole row and not just the
    // columns with a member.
    fields.Spare(4);
}

void ListFields(RowFields& fields, TblSkill& row) {
    Number(fields, "skillId", I32, row.skillId);
    Number(fields, "nameId", I32, row.nameId);
    Number(fields, "hitType", I16, row.hitType);
    Number(fields, "skillLevel", I32, row.skillLevel);
    Number(fields, "actionId", I32, row.actionId);
    Number(fields, "damagePercent", I32, row.damagePercent);
    Number(fields, "spCost", I32, row.spCost);
    fields.Float("coolTime", row.coolTime);
    fields.Float("afterDelay", row.afterDelay);
    // This column and airUsable are signed bytes, while mayMove and dodgeable are unsigned. The
    // same byte 0xFF arrives as -1 in the first pair and as 255 in the second.
    Number(fields, "targetMode", I8, row.targetMode);
    Number(fields, "targetCount", I32, row.targetCount);
    Number(fields, "mayMove", U8, row.mayMove);
    Number(fields, "airUsable", I8, row.airUsable);
    Number(fields, "dodgeable", U8, row.dodgeable);
    Number(fields, "attrId", I32, row.attrId);
    fields.Float("knockBackX", row.knockBackX);
    fields.Float("knockBackY", row.knockBackY);
    Number(fields, "levelUpGold", I32, row.levelUpGold);
    Number(fields, "nextSkillId", I32, row.nextSkillId);
    Number(fields, "range", I32, row.range);
    Number(fields, "missileSpeed", I32, row.missileSpeed);
    Number(fields, "missileSpeedY", I32, row.missileSpeedY);
    Number(fields, "iconIndex", I32, row.iconIndex);
    Number(fields, "descId", I32, row.descId);
}

void ListFields(RowFields& fields, TblSkillAttr& row) {
    Number(fields, "attrId", I32, row.attrId);
    Number(fields, "buffId", I32, row.buffId);
    Number(fields, "chance", I32, row.chance);
    Number(fields, "levelUpGold", I32, row.levelUpGold);
    Number(fields, "nextAttrId", I32, row.nextAttrId);
    Number(fields, "descStringId", I32, row.descStringId);
    // U16 here, but I32 in the skill and item rows. Columns of the same name differ in width from
    // chart to chart, so a type cannot be copied from another list.
    Number(fields, "iconIndex", U16, row.iconIndex);
    Number(fields, "attrLevel", I32, row.attrLevel);
}

void ListFields(RowFields& fields, TblBuff& row) {
    // The key ends at 65535, although the skill attributes refer to buffs with an I32; a larger
    // number there can match no row of this chart.
    Number(fields, "buffId", U16, row.buffId);
    Number(fields, "buffKind", U16, row.buffKind);
    Number(fields, "statSlot", I16, row.statSlot);
    Number(fields, "value", I32, row.value);
    // Only 1 makes a buff timed; a 2 in the column counts as not timed.
    FlagOfOne(fields, "timed", I16, row.timed);
    Number(fields, "duration", I32, row.duration);
    Number(fields, "tickTime", U16, row.tickTime);
}

void ListFields(RowFields& fields, TblPartyBuff& row) {
    Number(fields, "partyBuffId", I32, row.partyBuffId);
    Number(fields, "nameId", I32, row.nameId);
    Number(fields, "needGrade", U8, row.needGrade);
    Number(fields, "setGroup", I32, row.setGroup);
    // Two separate members rather than an array, so their numbers are part of the written names.
    Number(fields, "buffId1", U16, row.buffId1);
    Number(fields, "buffId2", U16, row.buffId2);
    Number(fields, "matchBy", U8, row.matchBy);
    Number(fields, "member", I32, row.member);
}

void ListFields(RowFields& fields, TblItem& row) {
    Number(fields, "itemId", I32, row.itemId);
    Number(fields, "nameId", I32, row.nameId);
    Number(fields, "kind", U8, row.kind);
    Number(fields, "subKind", U8, row.subKind);
    Number(fields, "statType", U8, row.statType);
    Number(fields, "baseValue", I32, row.baseValue);
    Number(fields, "lookId", I32, row.lookId);
    Number(fields, "iconIndex", I32, row.iconIndex);
    Number(fields, "grade", U8, row.grade);
    Number(fields, "sellPrice", I32, row.sellPrice);
    Number(fields, "materialGold", I32, row.materialGold);
    fields.Spare(4);
    Number(fields, "overEnhanceGold", I32, row.overEnhanceGold);
    Number(fields, "levelValue", I32, row.levelValue);
    // A byte, so a level above 255 cannot be stored here; the boss raid rows use a U16 for theirs.
    Number(fields, "needLevel", U8, row.needLevel);
    Number(fields, "gradeStep", U8, row.gradeStep);
    Number(fields, "classMask", I32, row.classMask);
}

// The widths are the reverse of those in TblLevel: here the level is I32 and the experience U16.
// An amount of 70000 fits there but not here.
void ListFields(RowFields& fields, TblItemExp& row) {
    Number(fields, "level", I32, row.level);
    Number(fields, "needExp", U16, row.needExp);
}

void ListFields(RowFields& fields, TblItemEnOption& row) {
    Number(fields, "optionId", U16, row.optionId);
    Number(fields, "statType", I32, row.statType);
}

void ListFields(RowFields& fields, TblBonus& row) {
    Number(fields, "bonusId", I32, row.bonusId);
    Number(fields, "bonusCount", I32, row.bonusCount);
    // Only the value is raised to 0. With -1 in both columns, bonusCount stays -1 and bonusValue
    // becomes 0.
    Count(fields, "bonusValue", I32, row.bonusValue);
}

void ListFields(RowFields& fields, TblMap& row) {
    Number(fields, "mapId", I32, row.mapId);
    Number(fields, "nameId", I32, row.nameId);
    Number(fields, "cityKind", I32, row.cityKind);
    fields.Spare(4);
    Number(fields, "maxCityLevel", I32, row.maxCityLevel);
    fields.Text("mapFile", row.mapFile);
    fields.Text("zoneFile", row.zoneFile);
    fields.Text("cloudList", row.cloudList);
    fields.Text("bgmFile", row.bgmFile);
    Number(fields, "posX", I32, row.posX);
    Number(fields, "posY", I32, row.posY);
    Number(fields, "maxParty", I32, row.maxParty);
    Number(fields, "rewardGold", I32, row.rewardGold);
    fields.Spare(4);
    Number(fields, "bossHeroId", I32, row.bossHeroId);
    // Signed, unlike the byte columns after it, so it can hold values below 0.
    Number(fields, "specialPictureKind", I8, row.specialPictureKind);
    Number(fields, "staminaCost", U8, row.staminaCost);
    FlagOfOne(fields, "bossStage", U8, row.bossStage);
    Number(fields, "dropGrade", U8, row.dropGrade);
    Number(fields, "gradeStep", U8, row.gradeStep);
    Number(fields, "bossLevel", I32, row.bossLevel);
}

void ListFields(RowFields& fields, TblCityLevel& row) {
    Number(fields, "cityLevel", I32, row.cityLevel);
    Number(fields, "taxPerCollection", I32, row.taxPerCollection);
    Number(fields, "taxLimit", I32, row.taxLimit);
    Number(fields, "needPoint", I32, row.needPoint);
}

void ListFields(RowFields& fields, TblCave& row) {
    Number(fields, "caveId", I32, row.caveId);
    Number(fields, "nameId", I32, row.nameId);
    Number(fields, "caveType", U8, row.caveType);
    Number(fields, "hours", U8, row.hours);
    Number(fields, "price", U16, row.price);
    // The gap lies between price and imageIndex; moving it to the end would shift imageIndex.
    fields.Spare(1);
    Number(fields, "imageIndex", U16, row.imageIndex);
}

void ListFields(RowFields& fields, TblFlag& row) {
    Number(fields, "flagId", I32, row.flagId);
    fields.Text("countryName", row.countryName);
    Number(fields, "areaId", I32, row.areaId);
}

// Close to TblMap but not the same layout: there is no cloudList between zoneFile and bgmFile, and
// the gaps lie elsewhere. A change to one list does not carry over to the other.
void ListFields(RowFields& fields, TblSingleMode& row) {
    Number(fields, "stageKey", I32, row.stageKey);
    Number(fields, "nameId", I32, row.nameId);
    fields.Spare(4);
    fields.Text("mapFile", row.mapFile);
    fields.Text("zoneFile", row.zoneFile);
    fields.Text("bgmFile", row.bgmFile);
    Number(fields, "maxParty", I32, row.maxParty);
    fields.Spare(4);
    Number(fields, "staminaCost", U8, row.staminaCost);
    Number(fields, "heroMask", I32, row.heroMask);
}

void ListFields(RowFields& fields, TblWeekBattle& row) {
    Number(fields, "weekBattleId", I32, row.weekBattleId);
    Number(fields, "weekDay", U8, row.weekDay);
    Number(fields, "titleIndex", U8, row.titleIndex);
    Number(fields, "limitType", U8, row.limitType);
    Number(fields, "limitValue", U8, row.limitValue);
    // One byte here, while the map and single mode rows give the same name 32 bits.
    Number(fields, "maxParty", U8, row.maxParty);
    fields.Text("mapFile", row.mapFile);
    Number(fields, "zoneNumber", I32, row.zoneNumber);
    Number(fields, "bossHeroId", I32, row.bossHeroId);
    int number = 0;
    for (auto& reward : row.reward) {
        // Counted as for the heroes' grade bonuses: the first reward is number 1, and its type, id
        // and count stand together before those of number 2.
        ++number;
        Number(fields, {"reward", number, "type"}, U8, reward.type);
        Number(fields, {"reward", number, "id"}, I32, reward.id);
        Number(fields, {"reward", number, "count"}, I32, reward.count);
    }
}

void ListFields(RowFields& fields, TblBossRaid& row) {
    Number(fields, "raidId", U16, row.raidId);
    // The other rows that list a nameId store it as I32; this one ends at 65535.
    Number(fields, "nameId", U16, row.nameId);
    Number(fields, "needLevel", U16, row.needLevel);
    Number(fields, "bossHeroId", I32, row.bossHeroId);
    fields.Text("mapFile", row.mapFile);
}

void ListFields(RowFields& fields, TblLoadTip& row) {
    Number(fields, "tipId", U16, row.tipId);
    Number(fields, "tipKind", U8, row.tipKind);
    // As wide as the key of TextRow, so each number that fits here also fits there.
    Number(fields, "textId", U16, row.textId);
}

void ListFields(RowFields& fields, TblMission& row) {
    Number(fields, "missionId", I32, row.missionId);
    Number(fields, "nameId", I32, row.nameId);
    Number(fields, "descStringId", U16, row.descStringId);
    Number(fields, "missionList", U8, row.missionList);
    Number(fields, "subType", U8, row.subType);
    Number(fields, "goalCount", I32, row.goalCount);
    // Type and icon are narrower than in TblSingleMission, which stores both as I32, so the two
    // mission lists cannot share their calls.
    Number(fields, "rewardType", U8, row.rewardType);
    Number(fields, "rewardCount", I32, row.rewardCount);
    Number(fields, "iconIndex", U16, row.iconIndex);
    Number(fields, "rewardId", I32, row.rewardId);
    Number(fields, "chainMissionId", I32, row.chainMissionId);
}

void ListFields(RowFields& fields, TblSingleMission& row) {
    Number(fields, "missionId", I32, row.missionId);
    Number(fields, "nameId", I32, row.nameId);
    Number(fields, "chapterId", I32, row.chapterId);
    // A wider gap than the usual 4, between the chapter and the goal.
    fields.Spare(8);
    Number(fields, "goalCount", I32, row.goalCount);
    Number(fields, "rewardType", I32, row.rewardType);
    Number(fields, "rewardCount", I32, row.rewardCount);
    Number(fields, "iconIndex", I32, row.iconIndex);
    Number(fields, "rewardId", I32, row.rewardId);
}

void ListFields(RowFields& fields, TblPvPReward& row) {
    Number(fields, "rewardRowId", I32, row.rewardRowId);
    fields.Text("rankText", row.rankText);
    Number(fields, "reward1", I32, row.reward1);
    Number(fields, "reward2", I32, row.reward2);
}

// The arena, guild and daily reward rows begin alike but end in different columns, so each has its
// own list. This one has three rewards where TblPvPReward has two.
void ListFields(RowFields& fields, TblGuildPvPReward& row) {
    Number(fields, "rewardRowId", I32, row.rewardRowId);
    fields.Text("rankText", row.rankText);
    Number(fields, "reward1", I32, row.reward1);
    Number(fields, "reward2", I32, row.reward2);
    Number(fields, "reward3", I32, row.reward3);
}

void ListFields(RowFields& fields, TblDayPvPReward& row) {
    Number(fields, "rewardRowId", I32, row.rewardRowId);
    fields.Text("rankText", row.rankText);
    Number(fields, "reward1", I32, row.reward1);
    Number(fields, "materialCount", I32, row.materialCount);
    Number(fields, "pieceCount", I32, row.pieceCount);
}

void ListFields(RowFields& fields, TblVip& row) {
    Number(fields, "vipLevel", U16, row.vipLevel);
    Number(fields, "textId", U16, row.textId);
    // Raised to 0 when negative, while totalExp below is taken as it stands: -1 in both gives 0
    // and -1.
    Count(fields, "needExp", I32, row.needExp);
    Number(fields, "totalExp", I32, row.totalExp);
    Number(fields, "packageId", I32, row.packageId);
    Number(fields, "shownPrice", I32, row.shownPrice);
}

void ListFields(RowFields& fields, TblGuild& row) {
    Number(fields, "guildLevel", U16, row.guildLevel);
    Number(fields, "needExp", I32, row.needExp);
    // Closes the row as in TblLevel, but with a gap of 2.
    fields.Spare(2);
}

// Serves each table whose rows are TextRow, so a change here reaches all of those charts at once.
// The key is U16, whereas both kinds of name rows below have an I32 key.
void ListFields(RowFields& fields, TextRow& row) {
    Number(fields, "textId", U16, row.textId);
    fields.Text("text", row.text);
}

void ListFields(RowFields& fields, NameRow& row) {
    Number(fields, "nameId", I32, row.nameId);
    fields.Text("text", row.text);
}

void ListFields(RowFields& fields, DescribedNameRow& row) {
    Number(fields, "nameId", I32, row.nameId);
    // Title and description are both texts, so swapping these two calls would still compile and
    // would show each in the other's place.
    fields.Text("title", row.title);
    fields.Text("description", row.description);
}
