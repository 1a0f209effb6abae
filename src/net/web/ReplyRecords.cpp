/*
 * Translates rows of JSON replies into the game's records. Small readers are built into larger
 * ones: ReadHero takes its equipment from ReadWornItem, and ReadEnemyHero starts from ReadHero.
 * Numbered members count from 1 in the JSON while the arrays count from 0, so the loops add 1 when
 * they build a key. The readers only return or fill records; the two Store functions at the end
 * write to the shared player state.
 */
#include "net/web/ReplyRecords.h"

#include <algorithm>

#include "core/ToInt.h"
#include "net/web/JsonView.h"
#include "state/NMyInfo.h"

// Every use of a hero's grade, from its frame to the pieces that it needs, lies between a hero of pieces only and
// the highest grade.
int ReadGrade(const JsonView& row, std::string_view key) {
    // A value outside the range is moved to the nearer end rather than refused. A missing grade,
    // read as 0, passes through the same clamp.
    return std::clamp(row.Int(key), kPieceOnlyGrade, kMaxHeroGrade);
}

// Replies name the chart id differently, hence the key as a parameter. The options keep their
// defaults until ReadItemOptions fills them.
stItemInfo ReadItem(const JsonView& row, std::string_view idKey) {
    return {.nSID = row.Int("SID"),
            .nID = row.Int(idKey),
            .nPlus = row.Count("nPlus"),
            .nExp = row.Count("nExp"),
            .nCount = row.Count("nCount"),
            .bNew = row.Flag("bNew")};
}

stItemInfo ReadItemWithOptions(const JsonView& row, std::string_view idKey) {
    stItemInfo item = ReadItem(row, idKey);
    ReadItemOptions(row, item);
    return item;
}

// Pairs the members by number: index 0 takes op1 and val1, index 2 takes op3 and val3. Each entry
// is overwritten, so a row without options sets them to 0.
void ReadItemOptions(const JsonView& row, stItemInfo& item) {
    for (int i = 0; i < kItemOptionCount; ++i) {
        item.nOption[i] = row.Int(Key("op", i + 1));
        item.nOptionValue[i] = row.Int(Key("val", i + 1));
    }
}

// A slot of value 0 reads IID1 and IPlus1, and its second option comes from op1_2 and val1_2. A
// slot that the row leaves out gives an item with nID 0. nCount and bNew are not read and keep
// their defaults.
stItemInfo ReadWornItem(const JsonView& row, EquipSlot slot) {
    const int number = ToInt(slot) + 1;
    stItemInfo item{.nID = row.Int(Key("IID", number)),
                    .nPlus = row.Count(Key("IPlus", number)),
                    .nExp = row.Count(Key("IExp", number))};
    for (int i = 0; i < kItemOptionCount; ++i) {
        item.nOption[i] = row.Int(Key("op", number, i + 1));
        item.nOptionValue[i] = row.Int(Key("val", number, i + 1));
    }
    return item;
}

// Here nPlus comes from "Plus", while an item in ReadItem spells it "nPlus".
stCharInfo ReadHero(const JsonView& row) {
    stCharInfo hero{.nID = row.Int("nID"),
                    .nGrade = ReadGrade(row, "nGrade"),
                    .nLevel = row.Count("nLevel"),
                    .nExp = row.Count("nExp"),
                    .nPiece = row.Count("nPiece"),
                    .nPlus = row.Int("Plus")};
    // The cast relies on EquipSlot numbering its slots from 0 without gaps, in the order of the
    // EquipItem array.
    for (int i = 0; i < kEquipSlotCount; ++i) hero.EquipItem[i] = ReadWornItem(row, static_cast<EquipSlot>(i));
    for (int i = 0; i < kHeroSkillCount; ++i) {
        hero.SkillInfo[i] = {row.Int(Key("Skill", i + 1)), row.Int(Key("Attr", i + 1))};
    }
    return hero;
}

// Reads a full hero first, so that both kinds share the same keys and grade range, and then copies
// what the opponent's record takes. Experience and pieces are left behind, and so is the
// experience of the worn items.
stHeroInfo ReadEnemyHero(const JsonView& row, int ownerUid) {
    const stCharInfo hero = ReadHero(row);
    stHeroInfo enemy{.nUID = ownerUid,
                     .nID = hero.nID,
                     .nGrade = hero.nGrade,
                     .nPlus = hero.nPlus,
                     .nLevel = hero.nLevel,
                     .SkillInfo = hero.SkillInfo};
    for (int i = 0; i < kEquipSlotCount; ++i) {
        const stItemInfo& item = hero.EquipItem[i];
        enemy.EquipItem[i] = {item.nID, item.nPlus, item.nOption, item.nOptionValue};
    }
    return enemy;
}

std::array<int, kPartySize> ReadTeam(const JsonView& row) {
    std::array<int, kPartySize> team{};
    // A missing member gives 0, so the other heroes keep their places instead of closing up.
    for (int i = 0; i < kPartySize; ++i) team[i] = row.Int(Key("HID", i + 1));
    return team;
}

std::array<stCharMiniInfo, kPartySize> ReadTeamPortraits(const JsonView& row) {
    std::array<stCharMiniInfo, kPartySize> team{};
    for (int i = 0; i < kPartySize; ++i) {
        // Id, level and grade share one number, so a portrait has the same place here as its hero
        // has in ReadTeam.
        team[i] = {.nID = row.Int(Key("HID", i + 1)),
                   .nLevel = row.Count(Key("HLevel", i + 1)),
                   .nGrade = ReadGrade(row, Key("HGrade", i + 1))};
    }
    return team;
}

int ReadAvatar(const JsonView& row) {
    constexpr int kFirstHero = 1;
    // CID 0, which is also what a missing member reads as, becomes 1, while 7 stays 7.
    return std::max(row.Int("CID"), kFirstHero);
}

stCityInfo ReadCity(const JsonView& row) {
    stCityInfo city{.nID = row.Int("nID"),
                    .nLevel = row.Count("nLevel"),
                    .nExp = row.Count("nExp"),
                    .nState = row.Enum<CityState>("nState"),
                    .nBattleCount = row.Count("BattleCount"),
                    .nTax = row.Count("nTax"),
                    .nTUID = row.Int("TUID"),
                    .nTCID = row.Int("TCID"),
                    .fTaxRecvSec = row.WholeSeconds("TaxRecvSec"),
                    .fEventTimeSec = row.WholeSeconds("EventTimeSec"),
                    .strTNick = row.Text("TNick", ""),
                    .nTNation = row.Int("TNation"),
                    .nCount = row.Count("nCount")};
    // Has to follow the reading of nState, which it overrides. An undiscovered city keeps its
    // state whatever its type, while any other state gives way to Special.
    if (row.Flag("Type") && city.nState != CityState::Undiscovered) city.nState = CityState::Special;
    return city;
}

stGuildListInfo ReadGuild(const JsonView& row) {
    return {.nGuildID = row.Int("GuildID"),
            .nMark = row.Int("Mark"),
            .nRank = row.Int("Rank"),
            .nLevel = row.Count("nLev"),
            .nMaxUser = row.Count("MaxUser"),
            .nCount = row.Count("nCount"),
            .nExp = row.Count("nExp"),
            .nArenaRank = row.Int("ArenaRank"),
            .nScore = row.Count("nScore"),
            .bStatus = row.Flag("Status"),
            .strName = row.Text("Name"),
            .strMasterName = row.Text("MasterName"),
            .strNotice = row.Text("Noti")};
}

// The member for the login time varies between replies, hence the key as a parameter. bMaster is
// "nPos" read as a flag.
stGuildMemberInfo ReadGuildMember(const JsonView& row, std::string_view loginKey) {
    return {.nUID = row.Int("UID"),
            .nUserLevel = row.Count("UserLev"),
            .nCID = row.Int("CID"),
            .nLoginMin = row.Int(loginKey),
            .nNation = row.Int("Nation"),
            .nScore = row.Count("Score"),
            .bMaster = row.Flag("nPos"),
            .strNick = row.Text("Nick")};
}

// Leaves the maximum as it was, for replies that do not carry one. StoreStaminaAndLimit would set
// it to 0 for such a reply, since a missing member reads as 0.
void StoreStamina(const JsonView& reply) {
    g_pNMyInfo->SetStamina(reply.Int("Stamina"));
    g_pNMyInfo->SetStaminaTime(reply.Int("M"), reply.Int("S"));
}

// The reply has to carry all four members, because each stored value is replaced without a check.
// ApplyReward uses this for a stamina reward.
void StoreStaminaAndLimit(const JsonView& reply) {
    g_pNMyInfo->SetStamina(reply.Int("Stamina"));
    g_pNMyInfo->SetMaxStamina(reply.Int("MaxStamina"));
    g_pNMyInfo->SetStaminaTime(reply.Int("M"), reply.Int("S"));
}
