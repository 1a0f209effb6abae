// The friends screen: the game friends with their stamina gifts, the requests received together with recommendations
// and a search by nickname, the invitations of social-network friends with their ladder of rewards, and the
// social-network friends who play.
#pragma once

#include <array>
#include <string>

#include "engine/input/EditBox.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/TabBar.h"

class NUiScrollBase;
class NUiScrollGameFriend;
class NUiScrollAgreeFriend;
class NUiScrollRecommedFriend;
class NUiResizePane;

// The edit box's delegate is a private base: the callbacks serve the nickname field alone, and
// outside code cannot treat the screen as a delegate.
class NUiGameFriend : public NUiGame, private engine::EditBoxDelegate {
public:
    // One step of the invitation ladder.
    struct stFBRewardItem {
        void Clear();

        engine::Retained<NUiPane> m_UiPane;
        engine::Retained<NUiResizePane> m_UiBG;
        engine::Retained<NUiPane> m_UiPaneImg;
        engine::Retained<NUiPane> m_UiPaneImg1;
        engine::Retained<NUiText> m_UiText;
        engine::Retained<NUiPane> m_UiPaneClear;  // claimed
        // Filled from the reward table by SetFBRewardItemInfo, using the step's index as the
        // record's position.
        stUiRewardSlot m_Reward;
    };

    // Both limits are printed as the right-hand number of a counter, as in "12/50". This class
    // does not cut a list to them.
    static constexpr int kFriendLimit = 50;
    static constexpr int kRequestLimit = 30;
    // Sizes the array of rows and bounds the loops that build and recolour them, so one change
    // here covers all three.
    static constexpr int kInviteSteps = 6;

    NUiGameFriend();
    ~NUiGameFriend() override;

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    // Opens a page and refreshes it, unless it is already current. The tab highlight is separate,
    // so a caller that switches pages also calls SetSelectMenu.
    void SetSubUiType(int page) override;
    void SetSelectMenu(int tab);

    // Sets the invite button's caption, and when linked is true also the number of social-network
    // friends. Call it after the sign-in state or that list changes.
    void SetFBText(bool linked);
    void SetFBRewardClear();

    NUiScrollBase* getScrollGameFriend() const;
    NUiScrollBase* getScrollAgreeFriend() const;
    NUiScrollBase* getScrollRecommendFriend() const;
    NUiScrollBase* getScrollFBFriend() const;

    // The counters, and the mark on the requests' tab.
    void UpdateGameFriend();
    void UpdateAgreeCount();
    void UpdateFriendSubNew();
    void UpdateRecommend();
    // Takes over the recommendations' place on the requests page. An avatarId of 0 means the
    // default portrait.
    void SetSearchFriend(int uid, int level, int avatarId, const std::string& nickName, int nation, int grade);

private:
    void OnMenuUp(int tab);
    void OnSortFriend(NUiPane* sender);
    void ShowSortMarks();
    void OnAllSendStamina();
    void OnGameFriendRefreshUp();
    void OnFriendRequsetRefreshUp();
    void OnRefreshRecommendFriend();
    void OnInputNickUp();
    void OnSearchFriendUp();
    void OnSearchAddUp();
    void OnFBLoginOrInvite();
    void OnBackBtn();

    void InitFBRewardItem();
    void SetFBRewardItemInfo(stFBRewardItem& row, int i);
    void ShowTypedNick(const std::string& text);

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    // Tabs are added in page order, so a tab's index is the page number handed to OnMenuUp.
    TabBar m_Tabs;
    engine::Retained<NUiButton> m_BtnFBFriendSortLv;
    engine::Retained<NUiButton> m_BtnFBFriendSortLogin;
    engine::Retained<NUiButton> m_BtnGameFriendSortLv;
    engine::Retained<NUiButton> m_BtnGameFriendSortLogin;
    // The same list class as m_ScrollFBFriend; the FriendListType given at creation tells the two
    // apart.
    engine::Retained<NUiScrollGameFriend> m_ScrollGameFriend;
    engine::Retained<NUiScrollAgreeFriend> m_ScrollAgreeFriend;
    engine::Retained<NUiScrollRecommedFriend> m_ScrollRecommendFriend;
    engine::Retained<NUiScrollGameFriend> m_ScrollFBFriend;
    engine::Retained<NUiPane> m_InvitePane;
    engine::Retained<NUiPane> m_FBFriendPane;
    engine::Retained<NUiPane> m_GameFriendPane;
    engine::Retained<NUiPane> m_RecommendPane;
    // Holds the nickname that a search sends, while m_TextInputNick only displays it. Code that
    // empties one has to reset the other.
    engine::Retained<engine::EditBox> m_EditNick;
    engine::Retained<NUiText> m_TextInputNick;
    engine::Retained<NUiPane> m_SearchPane;
    engine::Retained<NUiText> m_SearchLvText;
    engine::Retained<NUiText> m_SearchNickText;
    engine::Retained<NUiPane> m_SearchCharPane;
    engine::Retained<NUiPane> m_SearchCharPaneBg;
    engine::Retained<NUiButton> m_SearchAddBtn;
    engine::Retained<NUiPane> m_SearchFlagPane;

    // The uid and name of the person on the search card, written together by SetSearchFriend. The
    // uid returns to -1 once the question about adding has been put.
    int m_nSearchUID = -1;
    std::string m_strSearchNick;
    std::array<stFBRewardItem, kInviteSteps> m_vecFBRewardItem;
};
