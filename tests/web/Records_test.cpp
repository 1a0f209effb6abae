// The records that many replies share, with their numbers at the limits that a server can send.
#include <gtest/gtest.h>

#include <limits>

#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/ReplyRecords.h"

namespace {

constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

struct CountField {
    const char* key;
    int (*read)(const JsonView& row);
};

// Each is a count, level, grade, enhancement or experience, which nothing shows or spends below 0.
constexpr CountField kCountFields[] = {
    {"nLevel", [](const JsonView& row) { return ReadHero(row).nLevel; }},
    {"nGrade", [](const JsonView& row) { return ReadHero(row).nGrade; }},
    {"nExp", [](const JsonView& row) { return ReadHero(row).nExp; }},
    {"nPiece", [](const JsonView& row) { return ReadHero(row).nPiece; }},
    {"Plus", [](const JsonView& row) { return ReadHero(row).nPlus; }},
    {"IPlus1", [](const JsonView& row) { return ReadHero(row).EquipItem[0].nPlus; }},
    {"IExp2", [](const JsonView& row) { return ReadWornItem(row, EquipSlot::Accessory).nExp; }},
    {"nPlus", [](const JsonView& row) { return ReadItem(row).nPlus; }},
    {"nExp", [](const JsonView& row) { return ReadItem(row).nExp; }},
    {"nCount", [](const JsonView& row) { return ReadItem(row).nCount; }},
    {"HLevel3", [](const JsonView& row) { return ReadTeamPortraits(row)[2].nLevel; }},
    {"HGrade1", [](const JsonView& row) { return ReadTeamPortraits(row)[0].nGrade; }},
    {"nLevel", [](const JsonView& row) { return ReadCity(row).nLevel; }},
    {"BattleCount", [](const JsonView& row) { return ReadCity(row).nBattleCount; }},
    {"nTax", [](const JsonView& row) { return ReadCity(row).nTax; }},
    {"nCount", [](const JsonView& row) { return ReadCity(row).nCount; }},
    {"nLev", [](const JsonView& row) { return ReadGuild(row).nLevel; }},
    {"MaxUser", [](const JsonView& row) { return ReadGuild(row).nMaxUser; }},
    {"nCount", [](const JsonView& row) { return ReadGuild(row).nCount; }},
    {"nExp", [](const JsonView& row) { return ReadGuild(row).nExp; }},
    {"UserLev", [](const JsonView& row) { return ReadGuildMember(row).nUserLevel; }},
};

TEST(Records, ACountBelowNoneReadsAsNoneAndTheHighestStays) {
    constexpr std::pair<int, int> kSentAndRead[] = {{kLowest, 0}, {-1, 0}, {0, 0}, {7, 7}, {kHighest, kHighest}};
    for (const CountField& field : kCountFields) {
        for (const auto& [sent, read] : kSentAndRead) {
            const JsonBuilder row{{field.key, sent}};
            EXPECT_EQ(field.read(JsonView(row.Object())), read) << field.key << " sent as " << sent;
        }
    }
}

}  // namespace
