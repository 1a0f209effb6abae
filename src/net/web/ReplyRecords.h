// The records that many replies spell alike. A member that a reply leaves out reads as 0.
#pragma once

#include <array>
#include <string_view>

#include "state/records/GuildRecords.h"
#include "state/records/HeroRecords.h"
#include "state/records/ItemRecords.h"
#include "state/records/WorldRecords.h"

class JsonView;

// "SID", "nPlus", "nExp", "nCount", "bNew" and the chart id: a new item, which has no options yet.
stItemInfo ReadItem(const JsonView& row, std::string_view idKey = "nID");
// The same with its options.
stItemInfo ReadItemWithOptions(const JsonView& row, std::string_view idKey = "nID");
// "op1" to "op3" and "val1" to "val3".
void ReadItemOptions(const JsonView& row, stItemInfo& item);
// What a hero wears in one slot: "IID1", "IPlus1", "IExp1", "op1_1", "val1_1" and so on. It has no serial.
stItemInfo ReadWornItem(const JsonView& row, EquipSlot slot);

// A hero's grade, between a hero of pieces only and the highest grade.
int ReadGrade(const JsonView& row, std::string_view key);
// A whole hero, with skills and equipment.
stCharInfo ReadHero(const JsonView& row);
// The same members, as the hero of the opponent `ownerUid`.
stHeroInfo ReadEnemyHero(const JsonView& row, int ownerUid);
// "HID1" to "HID4".
std::array<int, kPartySize> ReadTeam(const JsonView& row);
// The same with "HLevel1" and "HGrade1" and so on.
std::array<stCharMiniInfo, kPartySize> ReadTeamPortraits(const JsonView& row);
// "CID"; the first hero stands in for a value below 1.
int ReadAvatar(const JsonView& row);

// An entry of a city list. "Type" 1 makes a discovered city a special one.
stCityInfo ReadCity(const JsonView& row);

stGuildListInfo ReadGuild(const JsonView& row);
stGuildMemberInfo ReadGuildMember(const JsonView& row, std::string_view loginKey = "LoginMin");

// These two write the player state: "Stamina" with its countdown "M" and "S", the second also "MaxStamina".
void StoreStamina(const JsonView& reply);
void StoreStaminaAndLimit(const JsonView& reply);
