// All that the client knows about guilds: the player's own, the lists of the guild screens, the mercenaries and the
// guild-battle party. Its getters follow the rules of NMyInfo's.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Countdown.h"
#include "core/NSingleton.h"
#include "state/records/GuildRecords.h"
#include "state/records/HeroRecords.h"

class NGuildInfo : public NSingleton<NGuildInfo> {
public:
    // Forgets the account: the membership and every list.
    void Clear();
    // Forgets the guild that the player has left, and leaves its chat.
    void ClearGuildInfo();
    void UpdateGuildBattleTime(float dt);

    // Guilds, by guild id. Only the guild-battle ranking may list one twice.
    void AddGuildRankListInfo(const stGuildListInfo& guild);
    stGuildListInfo* GetGuildRankListInfoID(int guildId);
    stGuildListInfo* GetGuildRankListInfoIdx(int index);
    void DeleteGuildRankListInfoID(int guildId);
    void ClearGuildRankListInfo();

    void AddRecommendGuildListInfo(const stGuildListInfo& guild);
    stGuildListInfo* GetRecommendGuildListInfoID(int guildId);
    stGuildListInfo* GetRecommendGuildListInfoIdx(int index);
    void DeleteRecommendGuildListInfoID(int guildId);
    void ClearRecommendGuildListInfo();

    void AddGuildRequestStateInfo(const stGuildListInfo& guild);
    stGuildListInfo* GetGuildRequestStateInfoID(int guildId);
    stGuildListInfo* GetGuildRequestStateInfoIdx(int index);
    void DeleteGuildRequestStateInfoID(int guildId);
    void ClearGuildRequestStateInfo();

    void AddGuildBattleRankListInfo(const stGuildListInfo& guild);
    stGuildListInfo* GetGuildBattleRankListInfoID(int guildId);
    stGuildListInfo* GetGuildBattleRankListInfoIdx(int index);
    void DeleteGuildBattleRankListInfoID(int guildId);
    void ClearGuildBattleRankListInfo();

    // Sorts the recommended guilds.
    void SortGuildInfo();

    // Members and applicants, by user id.
    void AddMyGuildMembetInfo(const stGuildMemberInfo& member);
    stGuildMemberInfo* GetMyGuildMemberInfoID(int uid);
    stGuildMemberInfo* GetMyGuildMemberInfoIdx(int index);
    void DeleteMyGuildMemberInfoID(int uid);
    void ClearMyGuildMemberInfo();

    void AddAnotherGuildMembetInfo(const stGuildMemberInfo& member);
    stGuildMemberInfo* GetAnotherGuildMemberInfoID(int uid);
    stGuildMemberInfo* GetAnotherGuildMemberInfoIdx(int index);
    void DeleteAnotherGuildMemberInfoID(int uid);
    void ClearAnotherGuildMemberInfo();

    void AddReceiveRequestInfo(const stGuildMemberInfo& applicant);
    stGuildMemberInfo* GetReceiveRequestInfoID(int uid);
    stGuildMemberInfo* GetReceiveRequestInfoIdx(int index);
    void DeleteReceiveRequestrInfoID(int uid);
    void ClearReceiveRequestInfo();

    // Sorts the list that m_nGuildViewType names.
    void SortGuildMemberInfo();

    void AddSendStaminaList(int uid);
    bool GetIsSendStaminaGuild(int uid) const;
    // 0 outside the list.
    int GetSendStaminaListIdx(int index) const;
    void ClearSendStaminaList();

    // Mercenaries, one for each owner.
    void AddMercenaryList(const stGuildMercenaryList& mercenary);
    stGuildMercenaryList* GetMercenaryListIdx(int index);
    stGuildMercenaryList* GetMercenaryListUID(int uid);
    void ClearMercenaryList();
    stCharInfo* GetMyMercenaryInfo();
    void SetMyMercenaryInfo(const stCharInfo& hero);
    void ClearMyMercenaryInfo();
    int GetGuildMercenaryCountWithClass(int heroClass) const;
    stCharInfo* GetGuildMercenaryIdxWithClass(int index, int heroClass);
    void SortGuildMercenary(HeroSort order);

    // The guild-battle party, as the user ids of its mercenaries' owners. Deleting closes the gap.
    bool AddPartyUID(int uid);
    bool DeletePartyUID(int uid);
    bool DeletePartyIdx(int slot);
    // Whether that owner's mercenary is in the party.
    bool GetPartyUID(int uid) const;
    // 0 outside the party.
    int GetPartyMemberUIDIdx(int slot) const;
    int GetPartyCount() const;
    void ClearPartyInfo();
    void SwapPartyMember(int a, int b);

    // The player's guild.
    bool m_bGuild = false;
    bool m_bGuildMaster = false;
    int m_nGuildID = 0;  // also its channel on the chat server
    int m_nMark = 0;     // the emblem
    int m_nRank = 0;
    int m_nLevel = 0;
    int m_nMaxUser = 0;
    int m_nMemberCount = 0;
    int m_nExp = 0;
    std::string m_strName;
    std::string m_strMasterName;
    std::string m_strNotice;
    bool m_bAutoJoin = true;

    // Guild battle.
    int m_nArenaRank = 0;
    int m_nScore = 0;
    int m_nWin = 0;
    int m_nLose = 0;
    int m_nArenaCount = 0;
    int m_nArenaMaxCount = 5;                // a day
    CountdownSeconds m_fGuildBattleSec = 0;  // left of the battle week
    bool m_bGuildBattleRefresh = false;      // the week is over and the new state has been asked for
    std::string m_strEnemyName;
    int m_nEnemyLevel = 0;
    int m_nEnemyMark = 0;
    std::array<int, kGuildPartySize> m_nPartyUID{};

    GuildSort m_nGuildSortType = GuildSort::Level;
    GuildMemberSort m_nMemberSortType = GuildMemberSort::Level;
    GuildView m_nGuildViewType = GuildView::None;
    HeroSort m_nMercenarySortType = HeroSort::Power;

    std::vector<stGuildListInfo> m_vecGuildRankListInfo;
    std::vector<stGuildListInfo> m_vecRecommendGuildListInfo;
    std::vector<stGuildListInfo> m_vecGuildRequestStateInfo;  // the guilds that the player has applied to
    std::vector<stGuildListInfo> m_vecGuildBattleRankListInfo;
    std::vector<stGuildMemberInfo> m_vecMyGuildMemberInfo;
    std::vector<stGuildMemberInfo> m_vecAnotherGuildMemberInfo;  // of the guild being looked at
    std::vector<stGuildMemberInfo> m_vecReceiveRequestInfo;
    std::vector<int> m_vecSendStaminaList;  // the members who were sent stamina today
    std::vector<stGuildMercenaryList> m_vecMercenaryList;
};

extern NGuildInfo* const g_pNGuildInfo;
