// A hero as the real-time servers pass it between players.
#pragma once

#include <array>
#include <cstdint>

#include "net/realtime/wire/Record.h"

// Two 32-bit numbers, so the three skills of a hero take 3 × 8 = 24 bytes.
struct stHeroSkillInfo {
    std::int32_t nSkillID = 0;
    std::int32_t nAttrID = 0;
};

struct stHeroEquipInfo {
    std::int32_t nItemID = 0;
    std::int32_t nEnLevel = 0;
    std::array<std::int32_t, 3> nOptionID{};
    std::array<std::int32_t, 3> nOptionValue{};
};
static_assert(sizeof(stHeroEquipInfo) == 32);

struct stHeroInfo {
    // Assigns a value-initialized record, so the numbers become 0 and the name empty.
    void Init() { *this = {}; }

    // The owner's.
    std::int32_t nUID = 0;
    std::int32_t nHeroID = 0;
    std::int32_t nGrade = 0;
    std::int32_t nPlus = 0;
    std::int32_t nLevel = 0;
    std::int32_t nNation = 0;
    std::array<stHeroSkillInfo, 3> skills{};
    std::array<stHeroEquipInfo, 5> equips{};
    FixedText<64> nickName;
};
// Six numbers take 24 bytes, the skills 24, the equipment 5 × 32 = 160 and the name 64: 272
// without padding.
static_assert(sizeof(stHeroInfo) == 272);
