// The guild screen.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiScrollBase;
struct stGuildListInfo;

class NUiGameGuild : public NUiGame {
public:
    bool Init(engine::Node* parent) override;

    // Whether the management page lists the members rather than the join requests.
    bool IsManagingMembers() const;
    // The first is a tab of a player without a guild, the second one of a member.
    static constexpr int kJoinTab = 0;
    static constexpr int kSearchTab = 2;
    int GetSelectedTab() const;

    NUiScrollBase* getScrollJoinGuild() const;
    NUiScrollBase* getScrollRankGuild() const;
    NUiScrollBase* getScrollMainMamber() const;
    NUiScrollBase* getScrollMgr() const;

    // The player's membership has changed.
    void CompleteCreateGuild();
    void JoinGuild();
    void ReleaseGuild();
    void EditGuild();

    // Each fills one page.
    void InitJoin();
    void InitRequestState();
    void InitRank();
    void InitMain();
    void InitSearch();
    void InitManage();
    void ShowJoinSearchPane(const stGuildListInfo& guild);
    void ShowSearchPane(const stGuildListInfo& guild);
};
