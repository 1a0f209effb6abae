// The player state: all that the servers have told about the account. Replies write it and screens read it; nothing of
// it is stored on the device. Main thread only.
//
// A getter's pointer leads into the owning list and is null for an absent key or an index out of range. Use it at once:
// adding to, sorting or clearing that list invalidates it. A setter refreshes what shows its value in the lobby.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Containers.h"
#include "core/Countdown.h"
#include "core/NSingleton.h"
#include "core/enums/eLOBBY_UI_TYPE.h"
#include "data/ItemKind.h"
#include "state/DamageTable.h"
#include "state/records/EventRecords.h"
#include "state/records/HeroRecords.h"
#include "state/records/ItemRecords.h"
#include "state/records/MissionRecords.h"
#include "state/records/PvPRecords.h"
#include "state/records/ShopRecords.h"
#include "state/records/SocialRecords.h"
#include "state/records/WorldRecords.h"

class NMyInfo : public NSingleton<NMyInfo> {
public:
    // ---- The account (NMyInfo.cpp) ----

    // Forgets the account on the way to the title. What it leaves, the next log-in overwrites.
    void Clear();
    // Forgets the lists that only lobby screens show.
    void ClearOnlyLobbyInfo();

    // With `countUp` the gold display runs from the old amount to the new.
    void SetMoney(int gold, bool countUp);
    void SetCash(int cash);
    void SetStamina(int stamina);
    void SetMaxStamina(int maximum);
    void SetPopular(int popularity);
    void SetGolemStone(int stones);
    void SetGolemDayStone(int stones);
    void SetPvPPoint(int points);
    // With `notify` a gain is announced in a message box.
    void SetSoulStoneCount(int count, bool notify);
    void SetUserLevel(int level);
    void SetUserExp(int exp);
    void SetItemMaxSlot(int slots, int vipSlots);
    void SetVipLevel(int level);
    void InitVipLevel(int level, int totalExp);

    int m_nUID = 0;
    std::string m_strAccount;
    std::string m_strNickName;
    int m_nAvatarID = 0;  // the hero shown as the player's face
    int m_nNation = 0;
    bool m_bFaceBook = false;      // linked to the social network
    bool m_bCreditReward = false;  // the reward for reading the credits can still be claimed
    int m_nServerWeek = -1;        // the server's weekday, 1 to 7
    bool m_bShowNotice = true;     // at the next lobby start
    bool m_bGuildBattleOpen = false;
    bool m_bSingleModeOpen = false;
    bool m_bSoulShop = false;
    bool m_bXMas = false;
    HeroCardKind m_nCharInfoPopUpType = HeroCardKind::OtherPlayer;  // for the next hero card

    int m_nUserLevel = 1;
    int m_nUserExp = 0;
    int m_nMoney = 0;
    int m_nCash = 0;
    int m_nStamina = 0;
    int m_nMaxStamina = 1;
    int m_nPopular = 0;
    int m_nGolemStone = 0;
    int m_nGolemDayStone = 0;  // gathered today
    int m_nGolemMaxDayStone = 0;
    int m_nKillCount = 0;
    int m_nPvPPoint = 0;
    int m_nSoulStoneCount = 0;
    int m_nPieceSoulStoneGain = 0;  // paid for surplus hero pieces; the popup that shows it resets it
    int m_nHonor = 0;
    int m_nCube = 0;
    int m_nItemMaxSlot = 0;
    int m_nVipItemSlot = 0;
    int m_nVipLevel = 0;
    int m_nVipExp = 0;  // within the level
    int m_nVipDay = 0;  // left on the VIP package

    // ---- Heroes (NMyInfo_Heroes.cpp) ----

    // Replaces the hero with the same id.
    void AddCharInfo(const stCharInfo& hero);
    void ClearCharInfo();
    stCharInfo* GetCharInfoIdx(int index);
    stCharInfo* GetCharInfoNID(int heroId);
    void SortCharInfo(HeroSort order);
    int GetCharInfoCountWithClass(int heroClass, HeroListType list, int minGrade = kAnyHeroGrade,
                                  int minLevel = kAnyHeroLevel, int maxLevel = kAnyHeroLevel) const;
    stCharInfo* GetCharInfoIdxWithClass(int index, HeroListType list, int heroClass, int minGrade = kAnyHeroGrade,
                                        int minLevel = kAnyHeroLevel, int maxLevel = kAnyHeroLevel);

    // Both list an unknown hero as one of which only pieces are held.
    void SetCharPiece(int heroId, int pieces);
    void AddCharPiece(int heroId, int pieces);
    // True also for a hero that is not listed at all.
    bool GetIsPieceHero(int heroId) const;
    bool GetHeroEvolutionAble(int heroId) const;
    bool GetIsEvolutionHero() const;
    bool GetIsSkillUpHero() const;
    // Feeds experience potions ahead of the server, or refuses with a message box. `levelUp` is only ever set.
    bool AddCharExpItem(int heroId, int itemSerial, int count, bool* levelUp);

    stCharInfo* GetCharSelectInfo();
    int GetSelectHeroIdx() const;
    // The list positions of the first and the last owned hero; the list's size and 0 without any.
    void GetEnableHeroRange(int* first, int* last) const;
    void SetSelectHeroNID(int heroId);
    // Wraps round at either end of the owned heroes.
    void SetSelectHeroIdx(int index);

    std::vector<stCharInfo> m_vecCharInfo;  // owned heroes, and those of which only pieces are held
    HeroSort m_nCharSortType = HeroSort::Power;
    int m_nSelectHeroNID = 0;

    // ---- The battle party (NMyInfo_Party.cpp). The game mode decides how many of its slots count. ----

    void ClearPartyInfo();
    void SetPartyNID(int slot, int heroId);
    // -1 outside the party.
    int GetPartyIDFromIdx(int slot) const;
    int GetPartyIdxFromID(int heroId) const;
    bool GetIsPartyMemberFromID(int heroId) const;
    int GetPartyCount() const;
    bool AddPartyNID(int heroId);
    // Both close the gap.
    bool DeletePartyNID(int heroId);
    bool DeletePartyNIDFromIdx(int slot);
    // In battle the player goes on with whoever then stands first.
    void SwapParyIdx(int a, int b);
    // A battle reorders the party; a retry starts from the order saved before it.
    void UpdatePartyBackUp();
    void UpdatePartyFromBackUp();

    void ClearMyPartyDamage();
    void AddMyPartyDamage(int heroId);
    // Adds to the hero's total.
    void SetMyPartyDamage(int heroId, int damage);
    int GetMyPartyDamage(int heroId) const;
    int GetMyPartyIDMap(int index) const;

    std::array<int, kRaidPartySize> m_nPartyNID{};
    std::array<int, kRaidPartySize> m_nPartyBackUp{};
    DamageTable m_mapMyPartyDamage;

    // ---- Items (NMyInfo_Items.cpp) ----

    // Replaces the item with the same serial.
    void AddItemInfo(const stItemInfo& item);
    void ClearItemInfo();
    void DeleteItemInfo(int serial);
    stItemInfo* GetItemInfoIdx(int index);
    stItemInfo* GetItemInfoSID(int serial);
    stItemInfo* GetItemInfoNID(int itemId);
    stItemInfo* GetItemSelectInfo();
    void SortItem(ItemSort order);
    int GetItemInfoCountWithType(ItemKind kind, ItemListMode mode);
    stItemInfo* GetItemInfoIdxWithType(int index, ItemKind kind, ItemListMode mode);
    void SetItemNew(int serial, bool isNew);
    // Appends the serials of the tab's new items.
    void GetIsItemNew(ItemTab tab, std::vector<int>* serials) const;
    // How much of the material that enhances heroes of a class is held; -1 when there is no such class.
    int GetHeroEnItem(int heroClass) const;

    stItemInfo* GetEquipItemInfo(int heroId, EquipSlot slot);
    void SetEquipItem(int heroId, EquipSlot slot, const stItemInfo& item);
    // Equips the selected hero without asking the server, when the item suits.
    void SetEquipSlot(EquipSlot slot, int serial);

    void SetItemSlotItem(int slot, int serial);
    // The serial in a potion quick slot; -1 when there is no such slot.
    int GetItemSlotItemIdx(int slot) const;
    stItemInfo* GetItemSlotInfo(int slot);
    void ClearItemSlotItem();

    std::vector<stItemInfo> m_vecItemInfo;
    ItemSort m_nItemSortType = ItemSort::New;
    std::array<int, kPotionSlotCount> m_nItemSlotItem{};  // serials

    // ---- Cities and invasions (NMyInfo_World.cpp) ----

    // A city already listed as owned is not listed again.
    void AddCityInfo(const stCityInfo& city);
    void ClearCityInfo();
    stCityInfo* GetCityInfo(int cityId);
    bool IsMyCityID(int cityId) const;
    bool IsCityDiscover(int cityId) const;
    int GetMyCityCount() const;
    bool IsTaxAble() const;

    void SetInvadeTargetInfo(int uid, int level, int avatarId, std::string_view nickName);
    void ClearInvadeTargetInfo();
    void AddInvadeLogInfo(const stInvadeLogInfo& entry);
    void ClearInvadeLogInfo();
    stInvadeLogInfo* GetInvadeLogInfo(int index);

    void AddEventWorldMap(int cityId);
    void ClearEventWorldMap();
    bool GetIsEventWorldMap(int cityId) const;
    // 0 outside the list.
    int GetEventWorldMapIdx(int index) const;

    std::vector<stCityInfo> m_vecCityInfo;
    int m_nCityMaxBattleCount = 0;  // per city and day
    int m_nInvadeSearchGold = 0;
    int m_nInvadeTargetUID = -1;
    int m_nInvadeTargetLevel = 0;
    int m_nInvadeTargetCID = 0;
    std::string m_strInvadeTargetNick;
    int m_nInvadeTargetLootGold = 0;
    std::vector<stInvadeLogInfo> m_vecInvadeLogInfo;
    std::vector<int> m_vecEventWorldMap;
    bool m_bInvenToWorldMap = false;  // the world map opens on the city that the inventory chose
    int m_nInvenToWorldMapCity = -1;

    // ---- Caves, hell gate, single mode, sweeps and treasure hunt (NMyInfo_Progress.cpp) ----

    void AddCaveInfo(const stCaveInfo& cave);
    void ClearCaveInfo();
    stCaveInfo* GetCaveInfoIdx(int index);
    stCaveInfo* GetCaveInfoID(int caveId);
    bool GetIsCaveSearchHero(int heroId) const;
    bool GetIsCaveReward() const;

    // The floor to be fought next.
    int GetHellGateBattleFloorID(HellGateLevel level) const;
    void SetHellGateBattleFloorID(int floor, HellGateLevel level);
    int GetSelectHellGateID(HellGateLevel level) const;
    // These two are about the difficulty on screen. The selection is kept within the tower; false when it stays.
    bool SetSelectHellGateID(int floor);
    HellFloorType GetHellGateFloorType(int floor) const;

    // Takes the first empty slot.
    void SetHellPartyID(int heroId);
    // 0 outside the party.
    int GetHellPartyID(int slot) const;
    int GetHellPartyCount() const;
    void ClearHellPartyID();

    // Keeps an entry that the hero has already, which SetHeroStatusInfo overwrites.
    void AddHeroStatusInfo(const stHeroStatusInfo& status);
    void SetHeroStatusInfo(int heroId, int hp, int sp);
    stHeroStatusInfo* GetHeroStatusInfoID(int heroId);
    stHeroStatusInfo* GetHeroStatusInfoIdx(int index);
    void ClearHeroStatusInfo();

    void AddSingleModeInfo(const stSingleModeInfo& chapter);
    void ClearSingleModeInfo();
    stSingleModeInfo* GetSingleModeInfoIdx(int index);
    stSingleModeInfo* GetSingleModeInfoNID(int chapter);

    void AddSweepList(const stSweepInfoList& round);
    void ClearSweepList();
    stSweepInfoList* GetSweepListIdx(int index);

    void AddTreasureHuntInfo(const stTreasureHuntInfo& cell);
    void ClearTreasureHuntInfo();
    stTreasureHuntInfo* GetTreasureHuntInfoIdx(int index);
    stTreasureHuntInfo* GetTreasureHuntInfoNID(int cellId);
    int GetTreasureBuyCount() const;

    std::vector<stCaveInfo> m_vecCaveInfo;
    HellGateLevel m_nHellGateLevel = HellGateLevel::Normal;
    EnumArray<HellGateLevel, int, kHellGateLevelCount> m_nHellGateBattleFloorID{};
    EnumArray<HellGateLevel, int, kHellGateLevelCount> m_nSelectHellGateID{{-1, -1}};
    std::array<int, kHellPartySize> m_nHellPartyID{};  // the party last sent into the hell difficulty
    std::vector<stHeroStatusInfo> m_vecHeroStatusInfo;
    int m_nSingleModeChapter = 0;
    int m_nSingleModeStage = 0;  // from 1
    std::vector<stSingleModeInfo> m_vecSingleModeInfo;
    std::vector<stSweepInfoList> m_vecSweepList;
    int m_nWeekBattleCount = 0;
    int m_nWeekBattleMaxCount = 0;
    int m_nWeekBattleNID = 0;  // chosen for the next battle
    int m_nWeekBattleWeek = 0;
    bool m_bTreasureHunt = false;  // the event runs
    int m_nTreasureHuntCount = 0;  // free draws left
    std::vector<stTreasureHuntInfo> m_vecTreasureHuntInfo;
    int m_nRaidCount = 0;
    int m_nRaidMaxCount = 0;

    // ---- PvP (NMyInfo_PvP.cpp) ----

    PvPLadder GetPvPLadder(PvPKind kind);

    stPvPEnemyInfo* GetPvPEnmeyInfoIdx(int slot);
    stPvPEnemyInfo* GetPvPEnemyInfoUID(int uid);
    void SetPvPEnemyInfo(int slot, const stPvPEnemyInfo& enemy);
    stPvPRankInfo* GetPvPRankInfo(int index);
    void AddPvPRankInfo(const stPvPRankInfo& row);
    void ClearPvPRankInfo();

    stPvPEnemyInfo* GetDayPvPEnmeyInfoIdx(int slot);
    stPvPEnemyInfo* GetDayPvPEnemyInfoUID(int uid);
    void SetDayPvPEnemyInfo(int slot, const stPvPEnemyInfo& enemy);
    stPvPRankInfo* GetDayPvPRankInfo(int index);
    void AddDayPvPRankInfo(const stPvPRankInfo& row);
    void ClearDayPvPRankInfo();

    // The three defence teams. A slot outside the team reads as -1, and a removed hero leaves a gap.
    void ClearDefenderList();
    void SetDefender(int slot, int heroId);
    bool AddDefender(int heroId);
    int GetDefenderNID(int slot) const;
    bool GetIsDefender(int heroId) const;
    bool DeleteDefender(int heroId);
    bool DeleteDefenderFromIdx(int slot);
    int GetDefenderCount() const;

    void ClearDayPvpDefenderList();
    void SetDayPvpDefender(int slot, int heroId);
    bool AddDayPvpDefender(int heroId);
    int GetDayPvpDefenderNID(int slot) const;
    bool GetIsDayPvpDefender(int heroId) const;
    bool DeleteDayPvpDefender(int heroId);
    bool DeleteDayPvpDefenderFromIdx(int slot);
    int GetDayPvpDefenderCount() const;

    void ClearInvadeDefenderList();
    void SetInvadeDefender(int slot, int heroId);
    bool AddInvadeDefender(int heroId);
    int GetInvadeDefenderNID(int slot) const;
    bool GetIsInvadeDefender(int heroId) const;
    bool DeleteInvadeDefender(int heroId);
    bool DeleteInvadeDefenderFromIdx(int slot);
    int GetInvadeDefenderCount() const;

    void ClearEnemyHeroList();
    // In the colosseum each player has one hero, and a second is ignored.
    // At most `kMaxEnemyHeroes`; the rest of a longer list is left out.
    static constexpr int kMaxEnemyHeroes = 1000;
    void AddEnemyHeroInfo(const stHeroInfo& hero);
    void DeleteEnemyHeroInfo(int uid);
    int GetEnemyHeroInfoCount() const;
    stHeroInfo* GetEnemyHeroInfoIdx(int index);
    stHeroInfo* GetEnemyHeroInfoUID(int uid);
    stHeroInfo* GetEnemyHeroInfoUIDAndID(int uid, int heroId);
    // The number of heroes when none has that id.
    int GetEnemyHeroIdx(int heroId) const;

    void ClearEnemyPartyDamage();
    void AddEnemyPartyDamage(int heroId);
    // Adds to the hero's total.
    void SetEnemyPartyDamage(int heroId, int damage);
    int GetEnemyPartyDamage(int heroId) const;
    int GetEnemyPartyIDMap(int index) const;

    void ClearColloseumInfo();
    void AddColloseumInfo(const stColloseumInfo& zone);
    stColloseumInfo* GetColloseumInfo(int index);
    stColloseumInfo* GetColloseumInfoID(int zoneId);
    void ClearColloseumRank();
    void AddColloseumRank(const stColloseumRank& row);
    stColloseumRank* GetColloseumRank(int index);

    std::array<stPvPEnemyInfo, kPvPEnemyCount> m_PvPEnemyInfo;
    std::vector<stPvPRankInfo> m_vecPvPRankInfo;
    stPvPRankInfo m_MyPvPRankInfo;
    int m_nSelectPvPEnemy = -1;
    int m_nPvPCount = 0;  // entries left today
    int m_nPvPMaxCount = 0;
    DefenceTeam m_nDefender{};

    std::array<stPvPEnemyInfo, kPvPEnemyCount> m_DayPvPEnemyInfo;
    std::vector<stPvPRankInfo> m_vecDayPvPRankInfo;
    stPvPRankInfo m_MyDayPvPRankInfo;
    int m_nSelectDayPvPEnemy = 0;
    int m_nDayPvPCount = 0;  // entries left today
    int m_nDayPvPMaxCount = 0;
    DefenceTeam m_nDayPvpDefender{};

    DefenceTeam m_nInvadeDefender{};
    std::vector<stHeroInfo> m_vecEnemyHeroInfo;  // the opposing team, or the other players in the colosseum
    DamageTable m_mapEnemyPartyDamage;

    std::vector<stColloseumInfo> m_vecColloseumInfo;
    std::vector<stColloseumRank> m_vecColloseumRank;
    int m_nSelectColloseumID = 0;  // 0 or less for none
    int m_nColloseumRank = 0;
    int m_nColloseumKill = 0;

    // ---- Missions (NMyInfo_Missions.cpp) ----

    // Null also for an achievement whose reward was taken; those sort last.
    stMissionInfo* GetMissionInfoIdx(int index, MissionList list);
    stMissionInfo* GetMissionInfonId(int missionId, MissionList list);
    stMissionInfo* GetMissionInfoSubType(MissionSubType subType, MissionList list);
    bool GetMissionIsReward(MissionList list) const;
    // The achievements that are still listed.
    int GetMissionAccrueCount() const;

    void ClearMissionInfo();
    // The chart decides the mission's list and sub type.
    void AddMissionInfo(stMissionInfo mission);
    // Adds the missions of the chart that the server did not mention.
    void InitMissionInfo();
    void SetMissionInfoFromServer(int missionId, int count, MissionState state);
    void SortMissionInfo(MissionList list);

    // Reports progress to the server; the counts here change with its reply.
    void AddMissionCountSubType(MissionSubType subType, int amount);
    // Reports one step of the event mission of that sub type, unless it is finished or missing.
    void AdvanceEventMission(MissionSubType subType);
    // Reports the event missions that the account already satisfies.
    void CheckEventMission(MissionTrigger trigger);

    void SendGoogleAchievement(int missionId, int count, MissionState state) const;
    void SendGameCenterAchievement(int missionId, int count) const;
    // That service has no missions on this platform.
    void CheckNowPlayMission() const {}
    void SendNowPlayMission(int /*missionId*/, int /*count*/) const {}

    EnumArray<MissionList, std::vector<stMissionInfo>, kMissionListCount> m_vecMissionInfo;

    // ---- Mail (NMyInfo_Mail.cpp) ----

    int GetMailCountForType(MailKind kind) const;
    bool GetMailReward(MailKind kind) const;
    stMailInfo* GetMailInfoIdx(int index, MailKind kind);
    void AddMailInfo(const stMailInfo& mail, MailKind kind);
    void DeleteMailInfo(int mailIndex, MailKind kind);
    void ClearMailInfo(MailKind kind);
    void SortMailRestTime(MailKind kind);

    std::vector<stMailInfo> m_vecPresentMail;
    std::vector<stMailInfo> m_vecGiftStaminaMail;

    // ---- Attendance, events and tutorials (NMyInfo_Events.cpp) ----

    void ClearAttendanceInfo();
    void AddAttendanceInfo(const stAttendanceInfo& day);
    int GetAttendanceInfoCount() const;
    stAttendanceInfo* GetAttendanceInfoNID(int dayId);

    void ClearEventLoginInfo();
    void AddEventLoginInfo(const stEventLoginInfo& day);
    stEventLoginInfo* GetEventLoginInfoID(int dayId);
    stEventLoginInfo* GetEventLoginInfoIdx(int index);
    // Makes the days reached claimable, but for those already claimed.
    void SetEventLoginDayCount(int days);
    void SetEventLoginGetRewardDay(int dayId);
    bool GetIsEventLoginReward() const;

    void ClearEventInfo();
    void AddEventInfo(const stEventInfo& event);
    stEventInfo* GetEventInfoIdx(int index);
    stEventInfo* GetEventInfoNID(GameEvent event);

    // The tutorials and story scenes that the player has seen.
    void AddEventID(int id);
    void ClearEventID();
    bool GetIsEventID(int id) const;

    bool m_bFirstLogin = false;  // of the day
    int m_nLoginCount = 0;       // days collected in this attendance cycle
    int m_nAttendanceType = 0;   // which of the three calendars the account is on
    std::vector<stAttendanceInfo> m_vecAttendanceInfo;
    int m_nEventLoginDayCount = 0;  // -1 while no log-in event runs
    std::string m_strEventLoginStart;
    std::string m_strEventLoginEnd;
    std::vector<stEventLoginInfo> m_vecEventLoginInfo;
    std::vector<stEventInfo> m_vecEventInfo;
    bool m_bEventMark = false;  // on the hub's event button
    std::vector<int> m_vecEventID;

    // ---- Friends (NMyInfo_Friends.cpp). Only the social friends may list a player twice. ----

    stFriendInfo* GetGameFriendInfoIdx(int index);
    stFriendInfo* GetGameFriendInfoUID(int uid);
    void AddGameFriendInfo(const stFriendInfo& player);
    void DeleteGameFriendInfo(int uid);
    void ClearGameFriendInfo();

    stRecommendFriendInfo* GetAgreeFriendInfoIdx(int index);
    stRecommendFriendInfo* GetAgreeFriendInfoUID(int uid);
    void AddAgreeFriendInfo(const stRecommendFriendInfo& player);
    void DeleteAgreeFriendInfo(int uid);
    void ClearAgreeFriendInfo();

    stRecommendFriendInfo* GetRecommendFriendInfoIdx(int index);
    stRecommendFriendInfo* GetRecommendFriendInfoUID(int uid);
    void AddRecommendFriendInfo(const stRecommendFriendInfo& player);
    void DeleteRecommendFriendInfo(int uid);
    void ClearRecommendFriendInfo();

    stFriendInfo* GetFBFriendInfoIdx(int index);
    stFriendInfo* GetFBFriendInfoUID(int uid);
    void AddFBFriendInfo(const stFriendInfo& player);
    void DeleteFBFriendInfo(int uid);
    void ClearFBFriendInfo();
    // Brings the server's list of social friends in line with the social network's. `afterAdd` tells that the server
    // has just been asked to register them, so that those it still lacks were refused.
    void CompareFBList(const std::vector<stFriendInfo>& registered, bool afterAdd);

    void SortFriendInfo();

    std::vector<stFriendInfo> m_vecGameFriendInfo;
    std::vector<stRecommendFriendInfo> m_vecAgreeFriendInfo;  // incoming requests
    std::vector<stRecommendFriendInfo> m_vecRecommendFriendInfo;
    std::vector<stFriendInfo> m_vecFBFriendInfo;
    FriendSort m_nFriendSortType = FriendSort::Level;
    int m_nFBRewardCount = 0;  // claimed steps of the invitation ladder

    // ---- Shops and packages (NMyInfo_Shops.cpp) ----

    void ClearEventShopSlotInfo();
    // Replaces the slot with the same id.
    void AddEventShopSlotInfo(const stEventShopSlotInfo& slot);
    stEventShopSlotInfo* GetEventShopSlotInfo(int slotId);
    // An unknown slot is locked.
    bool GetEventShopSlotLock(int slotId) const;
    void SetOpenEventShopSlot(int slotId);

    void ClearPackageInfo();
    void AddPackageInfo(const stPackgeInfo& package);
    stPackgeInfo* GetPackageInfo(PackageBonus type);
    // Looks at the first package only.
    void DeletePackInfo(PackageBonus type);

    int GetBuyPackageCount(int packageId) const;
    // Add only enters a package that has no count; Set only changes one that has.
    void AddBuyPackageCount(int packageId, int count);
    void SetBuyPackageCount(int packageId, int count);
    void ClearBuyPackageCount();

    void AddBuyShopNID(int itemId);
    void ClearBuyShopNID();
    // 0 outside the list.
    int GetBuyShopNidIdx(int index) const;

    stDayPackageInfo* GetDayPackInfo();

    ShopKind m_nEventShopType = ShopKind::Event;                 // the shop on the event-shop screen
    eLOBBY_UI_TYPE m_nEventShopBackType = eLOBBY_UI_TYPE::None;  // where its back button leads
    EnumArray<ShopKind, int, kShopKindCount> m_nEventShopRefreshPrice{};
    std::vector<stEventShopSlotInfo> m_vecEventShopSlotInfo;
    std::vector<stPackgeInfo> m_vecPackageInfo;
    std::map<int, int> m_mapBuyPackageCount;
    std::vector<int> m_vecBuyShopNID;  // goods that can be bought only once, and were
    stDayPackageInfo m_DayPackageInfo;
    stDayPackageInfo m_DayPackageInfo2;
    bool m_bDayPackagePopUp = false;  // the offer may still be shown today
    bool m_bDayPackagePopUp2 = false;

    // ---- Countdowns (NMyInfo_Countdowns.cpp), in seconds. They run only in the lobby. ----

    void SetStaminaTime(int minutes, int seconds);
    void SetCityShieldSec(int seconds);

    void UpdateStaminaTime(float dt);
    // True when an expedition ended.
    bool UpdateCaveSearchTime(float dt);
    void UpdateEventShopRemainSec(float dt);
    void UpdateHellGateTime(float dt);
    void UpdateMailTime(float dt);
    void UpdateGotchaFreeTime(float dt);
    void UpdateShieldTime(float dt);
    void UpdateTaxAndSpecialTime(float dt);
    // Asks once for each tax that is due.
    void CheckTaxTime();
    void UpdatePackageItemTime(float dt);
    void UpdateHourTime(float dt);
    void UpdatePvPWaitSec(float dt);
    void UpdateTreasureHuntSec(float dt);
    void UpdateDayPvPWaitSec(float dt);

    CountdownSeconds m_fStaminaTime = 0;  // until the next point
    CountdownSeconds m_fCityShieldSec = 0;
    CountdownSeconds m_fHellGateTime = 0;     // until the tower resets
    CountdownSeconds m_fTreasureHuntSec = 0;  // until the board resets
    CountdownSeconds m_fPvPWaitSec = 0;
    CountdownSeconds m_fDayPvPWaitSec = 0;
    CountdownSeconds m_fHourTime = -1;  // overdue, so that the first lobby frame does the hourly work
    EnumArray<ShopKind, CountdownSeconds, kShopKindCount> m_fEventShopRemainSec{};
    EnumArray<FreeGacha, CountdownSeconds, kFreeGachaCount> m_fGotchaFreeTime{};
};

extern NMyInfo* const g_pNMyInfo;
