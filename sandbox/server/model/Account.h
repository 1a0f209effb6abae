// One player as the server knows them: who they are, what they own, and a part for each feature that keeps more.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/enums/eLANGUAGE_TYPE.h"
#include "core/enums/eREWARD_TYPE.h"
#include "sandbox/server/model/Parts.h"
#include "state/records/HeroRecords.h"
#include "state/records/ItemRecords.h"

namespace server {

class Realm;

enum class Preset {
    // Has no nickname yet, and only the first hero.
    New,
    // Has seen the tutorials, and has the heroes, items and currencies to try everything with.
    Veteran,
};

// The flag of the sample Flag chart that goes with a language, until the player picks one.
int NationOf(eLANGUAGE_TYPE language);

// Entries into a game mode that are left today.
struct Tickets {
    int left = 0;
    int perDay = 0;
};

class Account {
public:
    Account(Realm& realm, int uid, Preset preset);

    // A feature's own state. T is a plain struct, or has a constructor from `Account&` that fills it by the preset.
    template <class T>
    T& Part() {
        return m_Parts.Get<T>(*this);
    }
    bool IsVeteran() const { return preset == Preset::Veteran; }

    // Null when not listed. Adding a hero or an item invalidates the pointers.
    stCharInfo* FindHero(int heroId);
    stCharInfo* FindOwnedHero(int heroId);
    stItemInfo* FindItem(int serial);
    // Null also for an empty slot.
    stItemInfo* FindWornItem(int heroId, EquipSlot slot);
    stItemInfo* FindItemById(int itemId);

    // Makes the hero owned, with the chart's grade, skills and equipment. One who is owned already stays as is.
    stCharInfo& AddHero(int heroId);
    // Lists an unknown hero as one of which only pieces are held.
    stCharInfo& AddPieces(int heroId, int pieces);
    // A potion or a material joins its stack; anything else gets a serial of its own.
    stItemInfo& AddItem(int itemId, int count = 1);
    // Stores an item that comes back from a hero under a new serial.
    stItemInfo& AddItem(stItemInfo item);
    // Removes the stack when it is used up. False, with nothing changed, when there are too few.
    bool TakeItem(int serial, int count = 1);
    bool IsInventoryFull() const;

    // The amount of a currency, stamina included; null for any other reward type.
    int* Balance(eREWARD_TYPE currency);
    // False, with nothing changed, when the account cannot afford it.
    bool Charge(eREWARD_TYPE currency, int price);

    // Adds the points that have come back since the last call.
    void RefillStamina();
    int SecondsToNextStamina() const;
    int ShieldSeconds() const;

    // Both raise the level as far as the experience reaches.
    void AddExp(int amount);
    void AddHeroExp(stCharInfo& hero, int amount) const;
    void AddVipExp(int amount);

    // Issues the key that the battle's result must bring back.
    const std::string& StartBattle();
    // A key is good once.
    bool FinishBattle(const std::string& key);

    Realm& realm;
    const int uid;
    const Preset preset;

    std::string name;
    std::string password;
    std::string googleId;
    // Linked, so that another device can load the account.
    std::string facebookId;
    // Of the latest log-in; requests with an earlier one are turned away.
    std::string otp;
    // The texts of the sanction chart that say why the account is shut out; none while it may play.
    struct Sanction {
        int title = 0;
        int message = 0;
    };
    std::optional<Sanction> sanction;

    std::string nickName;
    int avatar = 1;
    eLANGUAGE_TYPE language = eLANGUAGE_TYPE::English;
    int nation = NationOf(language);
    bool nationChosen = false;
    std::set<int> tutorials;
    bool firstLoginToday = false;
    int loginCount = 1;
    bool creditRewardTaken = false;
    // Whether the two daily package offers are still to be shown.
    std::array<bool, 2> dayOfferDue{};

    int level = 1;
    int exp = 0;
    int vipLevel = 0;
    int vipExp = 0;  // over all levels
    int vipDays = 0;

    int gold = 0;
    int cash = 0;
    int hearts = 0;
    int honor = 0;
    int pvpPoints = 0;
    int golemStones = 0;
    int soulStones = 0;
    int cubes = 0;
    int stamina = 0;
    int maxStamina = 60;

    int golemStonesToday = 0;
    int maxGolemStonesPerDay = 500;
    int kills = 0;
    std::int64_t shieldEndsAt = 0;
    Tickets arenaTickets{5, 5};
    Tickets dayPvPTickets{5, 5};
    Tickets guildBattleTickets{5, 5};
    Tickets raidTickets{5, 5};
    Tickets weekBattleTickets{3, 3};

    std::vector<stCharInfo> heroes;
    std::vector<stItemInfo> items;
    int itemSlots = 60;
    int vipItemSlots = 0;
    std::array<int, kPotionSlotCount> potionSlots{};  // serials

private:
    Parts m_Parts;
    int m_LastSerial = 0;
    std::int64_t m_StaminaCountedAt;
    int m_BattleCount = 0;
    std::string m_GameKey;
};

// A hero as the chart describes it, for the account's own and for other players'. Empty for an unknown id.
stCharInfo MakeHero(const Realm& realm, int heroId, int level = 1);

}  // namespace server
