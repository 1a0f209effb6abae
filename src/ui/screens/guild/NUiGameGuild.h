// The guild screen, with two faces. Outside a guild it offers guilds to join, a search, the ranking and the player's
// pending requests; a member sees the guild's page and members, the ranking, a search and, as its master, the
// management page. One hidden edit box takes the typed guild names and the notice.
#pragma once

#include "engine/input/EditBox.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/TabBar.h"

class NUiScrollBase;
class NUiScrollGuildInfo;
class NUiScrollGuildMemberInfo;
struct stGuildListInfo;

class NUiGameGuild : public NUiGame, public engine::EditBoxDelegate {
public:
    // The first and the third tab are pages of a player without a guild, or else of a member.
    enum Tab { kJoinTab = 0, kMainTab = 0, kRankingTab = 1, kRequestsTab = 2, kSearchTab = 2, kManageTab = 3 };

    // What the edit box is typing.
    enum class EditMode { JoinSearchName = 0, SearchName = 1, Notice = 2 };
    // What the management page lists.
    enum class ManageView { Requests = 0, Members = 1 };

    NUiGameGuild();
    ~NUiGameGuild() override;

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void SetSubUiType(int type) override;

    // Whether the management page lists the members rather than the join requests.
    bool IsManagingMembers() const { return m_eManageView == ManageView::Members; }
    int GetSelectedTab() const { return m_Tabs.GetSelected(); }
    void SetSelectMenu(int tab);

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
    void UpdateGuildMain();

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

private:
    // ---- Faces and pages (NUiGameGuild.cpp) ----

    void OnMenuUp(int tab);
    // The tab captions and the master's tab for the present face.
    void LabelTabs();
    void ShowFoundGuild(const struct stFoundGuildTags& tags, const stGuildListInfo& guild);
    void SortMembers(int sortKey, bool managementList);
    void ShowMemberSortMarkers(int sortKey);

    // ---- Buttons and text entry (NUiGameGuild_Actions.cpp) ----

    void BindButtons();
    void StartTyping(EditMode mode);
    void OnJoinInputGuildNameUp() { StartTyping(EditMode::JoinSearchName); }
    void OnInputGuildNameUp() { StartTyping(EditMode::SearchName); }
    void OnChangeNoticeUp() { StartTyping(EditMode::Notice); }
    void OnCreateGuildUp();
    void OnJoinSearchGuildUp();
    void OnSearchGuildUp();
    void OnJoinSearchGuildRefreshUp();
    void OnJoinSearchRequestUp();
    void OnJoinSearchGuildInfoUp();
    void OnSortGuildListUp(int sortKey);
    void OnSortGuildMemberUp(int sortKey, bool managementList);
    void OnAllSendStamina();
    void OnGuildShopUp();
    void OnGuildPvPUp();
    void OnGuildExplainUp();
    void OnChangeGuildIconUp();
    void OnAutoUp();
    void OnSaveNoticeUp();
    void OnReleaseGuildUp();
    void OnGuildSecedeUp();
    void OnManageViewUp(ManageView view);
    void OnReceiveRequestUp() { OnManageViewUp(ManageView::Requests); }
    void OnGuildMgrUp() { OnManageViewUp(ManageView::Members); }
    // The guild raid is not open: its buttons stay hidden and do nothing.
    void OnGuildRaidUp() {}
    void OnRefreshGuildRequest();

    TabBar m_Tabs;
    engine::Retained<NUiPane> m_RankPane;
    engine::Retained<NUiScrollGuildInfo> m_ScrollRankGuild;
    engine::Retained<NUiPane> m_JoinPane;
    engine::Retained<NUiScrollGuildInfo> m_ScrollJoinGuild;
    engine::Retained<NUiText> m_JoinSearchText;
    engine::Retained<NUiPane> m_RequestPane;
    engine::Retained<NUiScrollGuildInfo> m_ScrollRequestState;
    engine::Retained<NUiPane> m_MainPane;
    engine::Retained<NUiScrollGuildMemberInfo> m_ScrollMainMamber;
    engine::Retained<NUiPane> m_SearchPane;
    engine::Retained<NUiText> m_SearchText;
    engine::Retained<NUiPane> m_ManagePane;
    engine::Retained<NUiText> m_NoticeText;
    engine::Retained<NUiScrollGuildMemberInfo> m_ScrollMgr;
    engine::Retained<engine::EditBox> m_GuildEditBox;

    int m_nSelectSearchGuildID = 0;
    EditMode m_eEditMode = EditMode::JoinSearchName;
    ManageView m_eManageView = ManageView::Members;
};
