// The game's rules and texts that belong to no one screen. They read the charts and the player state and write neither.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Containers.h"
#include "core/enums/eLANGUAGE_TYPE.h"
#include "core/enums/eREWARD_TYPE.h"
#include "data/HeroCondition.h"
#include "data/ItemKind.h"
#include "data/NTblPartyBuff.h"
#include "data/StatType.h"

class NObject;
struct TblPackage;
struct TblShop;
struct stCharInfo;
struct stChatInfo;
struct stDayPackageInfo;
struct stHeroEquipInfo;
struct stHeroInfo;
struct stItemInfo;
enum class CityState;
enum class EquipSlot;
enum class GameEvent;
enum class eCONTACT;

// A character's combat values by stat type.
using StatusBlock = EnumArray<StatType, int, kStatusSlotCount>;

enum class HpState { Healthy, Low, Critical };
enum class ResultBonus { Gold = 1, Exp = 2 };

class NHelper {
public:
    NHelper() = delete;

    // ---- Rules (NHelper_Rules.cpp) ----

    // The pieces and the gold that summon a hero (grade -1) or raise its grade.
    static int GetCharMaxPieceCount(int grade);
    static int GetCharUpgradePrice(int grade);
    // The experience that an item gives when it is fed to another.
    static int GetItemEnExp(int grade);
    // What takes an item of the grade from the level to the next; INT_MAX where it cannot rise further.
    static int GetItemLevelNeedExp(int level, int grade);
    // One cash for every ten minutes begun.
    static int GetCaveNowEndPrice(float remainingSeconds);
    // A consumable keeps its number, so callers leave consumables out first. A kind that no slot takes (the chart's
    // byte can hold any) gives EquipSlot::None.
    static EquipSlot GetItemTypeToEquipSlot(ItemKind kind);
    // These two depend on the current game mode.
    static int GetMaxPartyCount();
    static float GetItemCooltime();
    static HpState GetHpState(int hp, int maxHp);
    // The account level that the chapter needs.
    static int GetAbleSingleModeLevel(int chapter);
    static int GetNeedCraftSource(int grade, int gradeStep, eREWARD_TYPE material);

    static bool GetAbleBattleHero(HeroCondition condition, int value, int heroId);
    // These three ask about the selected difficulty, the server's weekday and the selected stage.
    static bool GetAbleHellGateHero(int floor, int heroId);
    static bool GetAbleDayPvPHero(int heroId);
    static bool GetSingleAbleHero(int heroId);
    static bool GetAbleHeroEnhance(int heroId, int nextLevel);

    static bool GetIsEvent(GameEvent event);
    // What events and packages add to a battle's reward, in percent, and the animation that says so (-1 for none).
    static int GetResultBonusValue(ResultBonus bonus);
    static int GetResultBonusAniID(ResultBonus bonus);

    // `base` raised by a random whole percentage.
    static int GetRandomSum(int base, int lowPercent, int highPercent);
    static float GetRandomSum(float base, int lowPercent, int highPercent);
    static float GetRangeRandom(float low, float high);

    // The client counts weekdays from Monday = 0, the server from Sunday = 1.
    static int GetConvertWeekDayCtoS(int day);
    static int GetConvertWeekDayStoC(int day);
    static int GetGradeIconIdx(int grade, int gradeStep);
    // A city that has just grown into a new icon shows it with its level-up effect when `levelUp` is set.
    static int GetCityIconMotFromLevel(int level, bool levelUp);
    static int GetCityBackMotFromState(CityState state, bool alternate);
    static int GetHeroEnhanceShadowMot(int enhanceLevel);

    // Regroups by buff id: each buff with the keys that supply it.
    static void ConvertPartyBuff(const NTblPartyBuff::BuffsByHero& buffs, std::map<int, std::vector<int>>& out);
    // What the attacker's attack cells touch of the target (NHelper_Battle.cpp).
    static eCONTACT IsCollisionVrVsVr(const NObject* attacker, const NObject* target);

    // ---- Stats (NHelper_Stats.cpp). Those that take a block add to it. ----

    // Returns the block's new maximum HP; 0 for an unknown hero.
    static int GetLevelAddStatus(int heroId, int grade, int level, int plus, StatusBlock& status);
    static int GetItemLevelValue(int itemId, int plus);
    // Without the item's base value.
    static int GetItemOnlyLevelValue(int itemId, int plus);
    static void GetItemAddStatus(int itemId, int plus, StatusBlock& status);
    static void GetItemAddStatus(const stHeroEquipInfo& item, StatusBlock& status);
    static void GetItemAddStatus(const stItemInfo& item, StatusBlock& status);
    // The chart's base HP, SP and attack, with all that level, grade, enhancement and equipment add.
    static StatusBlock GetFullStatus(const stCharInfo& hero);
    // The maximum HP, maximum SP, attack or defence of one of the player's heroes; otherwise 0.
    static int GetHeroStatus(int heroId, StatType stat);
    static int GetBattlePower(const stCharInfo& hero);
    static int GetBattlePower(const stHeroInfo& hero);
    static int GetBattlePower(int heroId, int level);
    // The hero with the chart's grade, skills and equipment; an empty record for an unknown id.
    static stCharInfo GetDefaultCharInfo(int heroId, int level);
    static void ConvertCharInfoToHeroInfo(const stCharInfo& hero, stHeroInfo& out, int uid, int nation,
                                          std::string_view nickName);
    static void ConvertHeroInfoToCharInfo(const stHeroInfo& hero, stCharInfo& out, int exp, int pieces);

    // ---- Times, numbers and names (NHelper_Text.cpp) ----

    static std::string GetConvertSecToTime(int seconds, bool withUnits);
    static std::string GetConvertSecToTimeK(int seconds);
    // How long ago; the sign of `minutes` does not matter.
    static std::string GetConvertMinToPassString(int minutes, bool withUnit = true);
    static std::string GetConvertMinToPassStringDetail(int minutes);
    static std::string GetMakeTimeString(int month, int day, int hour, int minute);
    static std::string GetConvertMinToHourString(int /*minutes*/) { return {}; }

    // "Lv.12" in the player's language.
    static std::string GetLevelText(int level);
    static std::string GetCommaString(int value, bool withUnit = false);
    // For labels in GetPriceFont(), which draws a backslash as the currency sign.
    static std::string GetCommaStringShop(unsigned price);
    // A real-money price as the build's market shows it: in the default market the app store's own text, empty
    // while the store has not told it.
    static std::string GetCommaStringShopByTblShop(const TblShop* product);
    static std::string GetCommaStringShopByTblPackage(const TblPackage* package);
    static std::string GetCommaStringShopByDayPackage(const stDayPackageInfo* package);

    static std::string GetStatusName(StatType stat);
    static std::string GetStatusValeString(int value, StatType stat);
    static std::string GetStatusValeString(StatType stat, int itemId, int plus);
    // The base value and, apart from it, what enhancing added.
    static std::string GetStatusEnValeString(StatType stat, int itemId, int plus, bool coloured);
    static std::string GetRewardItemName(eREWARD_TYPE type, int id);
    static std::string GetPackageNameNID(int packageId);
    static std::string GetEventInfoString();

    // ---- Strings (NHelper_Strings.cpp) ----

    static int GetUtf8Count(std::string_view text);
    // At most `characters` characters (at least one), and "..." where there were more.
    static std::string GetCutString(std::string_view text, int characters);
    // Every text is UTF-8 on this platform.
    static std::string AnsiToUtf8(std::string text) { return text; }
    static std::string Utf8ToAnsi(std::string text) { return text; }
    // Overlapping occurrences count.
    static int GetCountChar16t(std::u16string_view text, std::u16string_view needle);
    // Appends the numbers between the delimiters.
    static void TokenRoad(std::string_view text, std::vector<int>& out, std::string_view delimiters);

    // ---- Resource names (NHelper_Assets.cpp) ----

    // Without a language, for the current one.
    static std::string GetFontName();
    static std::string GetFontName(eLANGUAGE_TYPE language);
    static std::string GetPriceFont();
    static std::string GetNoticePopupLanguage(eLANGUAGE_TYPE language);
    static std::string GetWeaponSprName(int number, int weaponKind);
    static std::string GetWingAniName(int number);
    static std::string GetEnhanceNaniFileName(int rating);

    // ---- Folders (NHelper_Paths.cpp). Each is created at the first call. ----

    static const std::string& GetResFilePath();
    static const std::string& GetPatchFilePath();
    static const std::string& GetPhotoFilePath();
    static std::string GetFileNameFromKakaoUrl(std::string_view url);

    // ---- What players type and read (NHelper_Chat.cpp) ----

    static bool GetIsProhibitWordName(std::string_view text);
    static bool GetIsProhibitWordChat(std::string_view text);
    // Replace each prohibited word with "***".
    static void ConvertProhibitWordName(std::string& text);
    static void ConvertProhibitWordChat(std::string& text);
    // Whether every character may stand in a name, or is a digit. Invalid UTF-8 is neither.
    static bool GetIsNormalWord(std::string_view text);
    static bool GetIsOnlyNumWord(std::string_view text);

    // The three coloured texts of a line. A raid's call for help also gives its room and boss.
    static std::string GetChatName(const stChatInfo& line);
    static std::string GetChatType(const stChatInfo& line);
    static std::string GetChatMsg(const stChatInfo& line, std::pair<int, int>* raidRoomAndBoss = nullptr);
};
