/*
 * Turns an account's state into the JSON members that replies share, and hands out rewards. The
 * writers for heroes, items, stamina and currencies only read what they are given. Grant changes
 * the account: it tries the plain balances first, then the tickets that draw a hero or an item
 * through the realm's Roll, then the remaining types. It makes its change before it writes, so a
 * reply shows the totals after the reward.
 */
#include "sandbox/server/web/Writers.h"

#include <vector>

#include "core/Containers.h"
#include "core/ToInt.h"
#include "sandbox/server/model/Realm.h"

namespace server {
namespace {

constexpr int kSecondsPerMinute = 60;
// For a hero who is owned already.
constexpr int kSoulStonesPerSpareHero = 30;

// "PVPCount" carries the arena tickets and "ArenaCount" those of the guild battle, so go by the
// fields and not by the keys.
JsonBuilder WriteVipLimits(const Account& account) {
    return WriteStamina(account).Set({
        {"VIPLevel", account.vipLevel},
        {"VIPExp", account.vipExp},
        {"MaxItemSlot", account.itemSlots},
        {"VipItemCount", account.vipItemSlots},
        {"PVPCount", account.arenaTickets.left},
        {"MaxPVPCount", account.arenaTickets.perDay},
        {"ArenaCount", account.guildBattleTickets.left},
        {"MaxArenaCount", account.guildBattleTickets.perDay},
        {"MaxStone", account.maxGolemStonesPerDay},
        {"RaidCount", account.raidTickets.left},
        {"MaxRaidCount", account.raidTickets.perDay},
        {"WeekBattleCount", account.weekBattleTickets.left},
        {"MaxWeekBattleCount", account.weekBattleTickets.perDay},
    });
}

int DrawHero(Realm& realm) {
    const std::vector<int>& heroIds = realm.charts.playableHeroIds;
    return AtOr(heroIds, realm.Roll(SizeOf(heroIds)), 0);
}

// The comparison relies on the order of the enumerators: tickets up to Grade5ItemTicket5 draw from
// grade 5, later ones from grade 6. Grant lets only item tickets through to here.
int DrawEquipment(Realm& realm, eREWARD_TYPE ticket) {
    const int grade = ticket <= eREWARD_TYPE::Grade5ItemTicket5 ? 5 : 6;
    std::vector<int> itemIds;
    for (const TblItem& item : realm.charts.items) {
        if (item.kind != ItemKind::Consumable && item.grade == grade) itemIds.push_back(item.itemId);
    }
    return AtOr(itemIds, realm.Roll(SizeOf(itemIds)), 0);
}

// Braces are evaluated from left to right, so AddPieces has run before soulStones is read.
JsonBuilder GrantPieces(Account& account, int heroId, int count) {
    return {{"nID", heroId}, {"nPiece", account.AddPieces(heroId, count).nPiece}, {"SoulStone", account.soulStones}};
}

JsonBuilder GrantHero(Account& account, int heroId) {
    const stCharInfo* known = account.FindHero(heroId);
    // Asked before AddHero, so that it sees the hero as it was before the grant. A hero who is
    // known but not owned brings no stones.
    if (known && known->IsOwned()) account.soulStones += kSoulStonesPerSpareHero;
    return WriteHero(account.AddHero(heroId)).Set("SoulStone", account.soulStones);
}

}  // namespace

JsonBuilder WriteItem(const stItemInfo& item) {
    JsonBuilder members{{"SID", item.nSID},  {"nID", item.nID},       {"nPlus", item.nPlus},
                        {"nExp", item.nExp}, {"nCount", item.nCount}, {"bNew", item.bNew}};
    for (int i = 0; i < kItemOptionCount; ++i) {
        members.Set({{Key("op", i + 1), item.nOption[i]}, {Key("val", i + 1), item.nOptionValue[i]}});
    }
    return members;
}

// The slot's number in each key keeps the items apart when WriteHero merges them into one object.
JsonBuilder WriteWornItem(const stItemInfo& item, EquipSlot slot) {
    const int number = ToInt(slot) + 1;
    JsonBuilder members{
        {Key("IID", number), item.nID}, {Key("IPlus", number), item.nPlus}, {Key("IExp", number), item.nExp}};
    for (int i = 0; i < kItemOptionCount; ++i) {
        members.Set({{Key("op", number, i + 1), item.nOption[i]}, {Key("val", number, i + 1), item.nOptionValue[i]}});
    }
    return members;
}

JsonBuilder WriteHero(const stCharInfo& hero) {
    JsonBuilder members{{"nID", hero.nID},       {"nGrade", hero.nGrade}, {"Plus", hero.nPlus},
                        {"nLevel", hero.nLevel}, {"nExp", hero.nExp},     {"nPiece", hero.nPiece}};
    for (int i = 0; i < kHeroSkillCount; ++i) {
        const stSkillInfo& skill = hero.SkillInfo[i];
        members.Set({{Key("Skill", i + 1), skill.nSkillID}, {Key("Attr", i + 1), skill.nAttrID}});
    }
    // Needs the values of EquipSlot to run from 0 without gaps.
    for (int i = 0; i < kEquipSlotCount; ++i)
        members.Merge(WriteWornItem(hero.EquipItem[i], static_cast<EquipSlot>(i)));
    return members;
}

JsonBuilder WriteStamina(const Account& account) {
    // 125 seconds become "M" 2 and "S" 5.
    const int seconds = account.SecondsToNextStamina();
    return {{"Stamina", account.stamina},
            {"MaxStamina", account.maxStamina},
            {"M", seconds / kSecondsPerMinute},
            {"S", seconds % kSecondsPerMinute}};
}

JsonBuilder WriteCurrencies(const Account& account) {
    return {{"Gold", account.gold},
            {"Cash", account.cash},
            {"Heart", account.hearts},
            {"Honor", account.honor},
            {"Brave", account.pvpPoints},
            {"Stone", account.golemStones},
            {"SoulStone", account.soulStones},
            {"Cube", account.cubes}};
}

JsonBuilder Grant(Account& account, eREWARD_TYPE type, int id, int count) {
    if (int* balance = account.Balance(type)) {
        *balance += count;
        return type == eREWARD_TYPE::Stamina ? WriteStamina(account) : WriteCurrencies(account);
    }
    // Here the count is in pieces, all of one drawn hero, and the id is not used.
    if (IsHeroTicket(type)) return GrantPieces(account, DrawHero(account.realm), count);
    // One item for a ticket, whatever the count.
    if (IsItemTicket(type)) return WriteItem(account.AddItem(DrawEquipment(account.realm, type)));

    switch (type) {
        case eREWARD_TYPE::HeroPieces: return GrantPieces(account, id, count);
        case eREWARD_TYPE::Hero: return GrantHero(account, id);
        case eREWARD_TYPE::Item: return WriteItem(account.AddItem(id, count));
        case eREWARD_TYPE::CityShield:
            // Adds to the shield that is still up: with 600 seconds left, a count of 3600 ends it
            // 4200 seconds from now.
            account.shieldEndsAt = Now() + account.ShieldSeconds() + count;
            return {{"DefenceSec", account.ShieldSeconds()}};
        case eREWARD_TYPE::VipLevelUp: account.AddVipExp(count); return WriteVipLimits(account);
        // An unlisted type gives nothing and adds no members.
        default: return {};
    }
}

}  // namespace server
