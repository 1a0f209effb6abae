// The lobby of the boss raids: the two bosses and their open rooms, five a page, the boss, the rules or the members of
// a picked room, and the ways into a room. Hiding the screen closes the raid links.
#pragma once

#include <array>
#include <span>

#include "state/records/HeroRecords.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/TabBar.h"

class NObject_Character;
class NUiButton;
class NUiText;

class NUiGameRaid : public NUiGame {
public:
    enum RightPage { kBossPage = 0, kRulePage = 1, kMemberPage = 3 };
    static constexpr int kBossCount = 2;
    static constexpr int kRoomsPerPage = 5;
    static constexpr int kPageButtons = 3;
    static constexpr int kNoRoom = -1;

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    // While its panels slide out the screen still shows, and it leaves when the right one is gone.
    bool IsLeaving() const;

    void SetSelectLeftMenu(int boss);
    void SetSelectRightMenu(int page);
    void UpdateList();
    void UpdatePage();
    void UpdateInfo();
    void UpdateRule();
    void UpdateRoomInfo(std::span<const stHeroInfo> members);

    int GetSelectBoss() const { return m_nSelectBoss; }
    // Whose rooms the list shows; 0 before a boss is selected.
    int GetRaidID() const { return m_nRaidID; }
    int GetRightPage() const { return m_nRightPage; }
    int GetCurPage() const { return m_nCurPage; }
    int GetPageCount() const;
    int GetPickedRoom() const { return m_nPickedRoom; }

protected:
    void OnEndUiClose(engine::Node* pane) override;

private:
    struct stUiRoomList {
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiText> m_UiTextNo;
        engine::Retained<NUiPane> m_UiPanePw;
        engine::Retained<NUiText> m_UiTextTitle;
        engine::Retained<NUiPane> m_UiPaneSelect;
        int m_nRoomID = kNoRoom;
    };
    struct stUiRoomPage {
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiText> m_UiTextNo;
        int m_nIndex = 0;
    };
    struct stUiRoomChar {
        void Clear();

        engine::Retained<NUiText> m_UiTextName;
        engine::Retained<NUiPane> m_UiPaneFlag;
        engine::Retained<NUiText> m_UiTextPower;
        stCharSlotUi m_CharSlot;
        int m_nUID = 0;
        int m_nHeroID = 0;
    };

    void CreateRoomList();
    void CreateRoomInfo();
    void SetStartText();
    void ShowBossModel(int heroId);
    void ForgetPickedRoom();

    void OnMenuLeftUp(int boss);
    void OnMenuRightUp(int page);
    void OnPageLeftUp();
    void OnPageRightUp();
    void OnPageNoUp(int button);
    void OnRoomSelectUp(int row);
    void OnRoomCharUp(int slot);
    void OnRoomInfoExit();
    void OnMakeRoomUp();
    void OnSearchRoomUp();
    void OnBattleReady();
    void OnShopUp();

    engine::Retained<NUiPane> m_UiPaneList;
    engine::Retained<NUiPane> m_UiPaneInfo;
    engine::Retained<NUiPane> m_UiPaneRule;
    engine::Retained<NUiPane> m_UiPaneRoomInfo;
    engine::Retained<NUiPane> m_UiPaneBaseBg;
    engine::Retained<NUiText> m_UiTextTitle;
    engine::Retained<NUiText> m_UiTextTip;
    engine::Retained<NUiPane> m_UiPaneBoss;
    engine::Retained<NObject_Character> m_CharBoss;

    stMoveUi m_MoveLeft;
    stMoveUi m_MoveRight;
    TabBar m_BossTabs{eTAB_STYLE::Status};
    int m_nSelectBoss = -1;
    TabBar m_RightTabs{eTAB_STYLE::Inven};
    int m_nRightPage = -1;

    int m_nRaidID = 0;
    int m_nCurPage = 0;
    int m_nPickedRoom = kNoRoom;
    std::array<stUiRoomList, kRoomsPerPage> m_RoomRows;
    std::array<stUiRoomPage, kPageButtons> m_PageButtons;
    std::array<stUiRoomChar, kRaidPartySize> m_RoomChars;
    std::array<stHeroInfo, kRaidPartySize> m_Members{};
};
