// A hero in its three forms (the player's own, a portrait in a ranking, the real-time servers' snapshot), and the ways
// in which hero lists are filtered and ordered.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Containers.h"
#include "state/records/ItemRecords.h"

inline constexpr int kHeroSkillCount = 3;

inline constexpr int kPieceOnlyGrade = -1;
inline constexpr int kMaxHeroGrade = 5;

inline constexpr int kPartySize = 4;  // also of cave parties and defence teams
inline constexpr int kGuildPartySize = 5;
inline constexpr int kRaidPartySize = 6;

struct stSkillInfo {
    int nSkillID = 0;  // key of NTblSkill
    int nAttrID = 0;   // key of NTblSkillAttr, below 0 for none
};

struct stCharInfo {
    // False for a hero of which the player only holds pieces.
    bool IsOwned() const { return nGrade > kPieceOnlyGrade; }

    int nID = -1;  // key of NTblHero, -1 in an empty record
    int nGrade = kPieceOnlyGrade;
    int nLevel = 1;
    int nExp = 0;  // within the level
    int nPiece = 0;
    int nPlus = 0;  // enhance level
    EnumArray<EquipSlot, stItemInfo, kEquipSlotCount> EquipItem{};
    std::array<stSkillInfo, kHeroSkillCount> SkillInfo{};
};

// A hero as rankings and opponent lists show it.
struct stCharMiniInfo {
    int nID = 0;
    int nLevel = 0;
    int nGrade = 0;
};

struct stHeroEquipInfo {
    std::int32_t nID = 0;
    std::int32_t nPlus = 0;
    std::array<std::int32_t, kItemOptionCount> nOption{};
    std::array<std::int32_t, kItemOptionCount> nOptionValue{};
};

// Another player's hero. The real-time servers exchange it byte for byte, so none of its values can be trusted.
struct stHeroInfo {
    void Init() { *this = {}; }

    // A peer need not have terminated the name.
    std::string GetNickName() const;
    void SetNickName(std::string_view name);

    std::int32_t nUID = 0;  // the owner
    std::int32_t nID = 0;
    std::int32_t nGrade = 0;
    std::int32_t nPlus = 0;
    std::int32_t nLevel = 0;
    std::int32_t nNation = 0;
    std::array<stSkillInfo, kHeroSkillCount> SkillInfo{};
    EnumArray<EquipSlot, stHeroEquipInfo, kEquipSlotCount> EquipItem{};
    std::array<char, 64> szNickName{};
};
static_assert(sizeof(stHeroInfo) == 272 && std::is_trivially_copyable_v<stHeroInfo>);

// Also orders the guild's mercenaries.
enum class HeroSort { Power, Attack, Armor, Hp, Level };

// What a hero list is shown for.
enum class HeroListType {
    Inventory,
    BattleParty,
    ArenaDefence,
    CaveParty,
    HellGate,
    ExpPotion,
    Avatar,
    InvadeDefence,
    MercenaryRegister,
    GuildBattleParty,
    GuildMercenaries,
    SingleMode,
    SetBuff,
    Codex,
    Raid,
    HellGateHell,
    WeekBattle,
    DayPvPDefence,
    DayPvPParty,
};

// The values with which a hero filter lets everyone through.
inline constexpr int kAnyHeroClass = 5;
inline constexpr int kAnyHeroGrade = 7;
inline constexpr int kAnyHeroLevel = -1;

// Whose hero the hero-card popup shows, which decides its buttons.
enum class HeroCardKind { OtherPlayer, ManagedGuildMember, ShopPreview, RaidRoomMember, RaidPartyMember };
