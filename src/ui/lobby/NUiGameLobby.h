// The lobby's hub: a town whose buildings lead to the game modes, the player's panel, the currencies and the menus.
// Its top panel stays over every feature screen, where it shows the back bar in place of the player.
#pragma once

#include <array>
#include <span>
#include <string>

#include "core/enums/eLOBBY_UI_TYPE.h"
#include "state/records/ChatRecords.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiGameLobby : public NUiGame {
public:
    // ---- The frame and the menus (NUiGameLobby.cpp) ----

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void Update(float dt);

    // The parent of the feature screens.
    engine::Node* GetScreenArea();
    // Slides the panels for a change of screen.
    void SetVisibleLobbyUi(eLOBBY_UI_TYPE oldType, eLOBBY_UI_TYPE newType);
    void UpdateBackInfo();
    void OnBackUp();

    // What the tutorials point at.
    NUiPane* GetHeroBtn() const;
    NUiPane* GetNationFlagBtn() const;

    // ---- The town (NUiGameLobby_Town.cpp) ----

    // Takes the locks off the buildings that the player's level has opened.
    void UpdateLockImg();

    NUiPane* GetWorldMapBtn() const;
    NUiPane* GetColloseumBtn() const;
    NUiPane* GetHellGateBtn() const;
    NUiPane* GetCaveBtn() const;
    NUiPane* GetArenaBtn() const;
    NUiPane* GetSingleModeBtn() const;
    // Scroll the town when the building lies beyond the right edge of the screen.
    void CheckWorldMapBtnPos();
    void CheckSingleModeBtnPos();

    // ---- The player and the currencies (NUiGameLobby_TopBar.cpp) ----

    void UpdateUserInfo();
    void UpdateLobbyFace();
    void UpdateFlag();
    void UpdateVipLevel();

    void SetMoney(int gold);
    // Counts from one amount to the other.
    void SetMoney(int from, int to);
    void SetCash(int cash);
    void SetStamina(int stamina, int maximum);
    void SetPopular(int popularity);

    // ---- Red dots, balloons and the chat ticker (NUiGameLobby_Indicators.cpp) ----

    void UpdateMissionNew();
    void UpdateMailNew();
    void UpdateHeroNew();
    void UpdateFriendNew();
    void UpdateGotchaNew();
    void UpdateCaveNew();
    void UpdateWorldNew();
    void UpdateEventLoginNew();
    NUiPane* getUiPaneTreasureNew() const { return m_UiPaneTreasureNew; }

    void SetPackageBonus();
    void SetPackgeTime();
    void SetEventInfo();
    void SetVipInfo();
    // An empty message hides the ticker.
    void SetLobbyChatMsg(const std::string& label, const std::string& name, const std::string& message,
                         eLANGUAGE_TYPE language, ChatType type);

private:
    struct stBuilding;

    // An icon that moves, rests for a few seconds, and moves again. The motion before its own is its rest.
    struct stUiLobbyGoodsIcon {
        engine::Retained<NUiPane> m_UiPane;
        UiAnimation m_Ani;
        float m_fReplayDelay = 0;
    };

    static constexpr int kGoodsIconCount = 8;
    static constexpr int kBirdCount = 2;

    // The frame and the menus.
    void InitPanels();
    void InitMenus();
    void InitAchievements();
    void OnEndUiClose(engine::Node* pane) override;

    void OnStaminaUp();
    void OnCashUp();
    void OnMoneyUp();
    void OnInvenUp();
    void OnEquipItemUp();
    void OnChatUp();
    void OnAchievementUp();
    void OnGoogleAchievementUp();
    void GoogleAchievementActionEnd();

    // The town.
    static std::span<const stBuilding> GetBuildings();
    void InitTown();
    void InitBirds();
    void InitBuilding(const stBuilding& building);
    void CenterTown();
    void ScrollIntoView(const NUiPane* button);
    void OnScrollMove(engine::Vec2 delta);
    void PlayBird(NUiPane* bird, bool pauseFirst);
    void OnBirdEnd(NUiPane* bird);

    // The player and the currencies.
    void InitTopBar();
    void InitGoodsIcons();
    void UpdateGoodsIcons(float dt);
    void OnGoodsIconAniEnd(const stVrEvent& event);

    // Red dots, balloons and the chat ticker.
    void InitRedDots();
    void InitPackageBonus();
    void InitEvents();
    void InitVip();
    void InitChatTicker();
    void UpdateChatTicker(float dt);
    void OnLobbyChatOffEnd();
    void OnEventUp();
    void OnVipUp();

    stMoveUi m_TopPanel;
    stMoveUi m_BottomPanel;
    stMoveUi m_SidePanel;
    stMoveUi m_ScreenArea;

    engine::Retained<NUiPane> m_UiPaneTopUserInfo;
    engine::Retained<NUiPane> m_UiPaneTopBack;
    engine::Retained<NUiText> m_UiTextBack;
    engine::Retained<NUiButton> m_UiBtnMail;
    engine::Retained<NUiButton> m_UiBtnChat;
    engine::Retained<NUiButton> m_UiBtnOption;
    engine::Retained<NUiButton> m_UiBtnAchievement;
    engine::Retained<NUiButton> m_UiBtnGoogleAchievement;

    engine::Retained<NUiPane> m_UiPaneMiddleBg;
    engine::Retained<NUiPane> m_UiPaneScrollItem;
    // How far the background moves for each unit that the town moves.
    float m_fParallaxFactor = 0;
    std::array<engine::Retained<NUiPane>, kBirdCount> m_UiPaneBirds;

    engine::Retained<NUiPane> m_UiPaneLeaderFace;
    engine::Retained<NUiPane> m_UiPaneLeaderFaceBg;
    engine::Retained<NUiPane> m_UiPaneFlag;
    engine::Retained<NUiText> m_UiTextStamina;
    engine::Retained<NUiText> m_UiTextMoney;
    engine::Retained<NUiText> m_UiTextCash;
    engine::Retained<NUiPane> m_UiPanePopular;
    engine::Retained<NUiText> m_UiTextPopular;
    std::array<stUiLobbyGoodsIcon, kGoodsIconCount> m_GoodsIcons;

    engine::Retained<NUiPane> m_UiPaneCaveNew;
    engine::Retained<NUiPane> m_UiPaneWorldNew;
    engine::Retained<NUiPane> m_UiPaneMissionNew;
    engine::Retained<NUiPane> m_UiPaneMailNew;
    engine::Retained<NUiPane> m_UiPaneAttendanceNew;
    engine::Retained<NUiPane> m_UiPaneHeroNew;
    engine::Retained<NUiPane> m_UiPaneFriendNew;
    engine::Retained<NUiPane> m_UiPaneGotchaNew;
    engine::Retained<NUiPane> m_UiPaneEventLoginNew;
    engine::Retained<NUiPane> m_UiPaneTreasureNew;

    engine::Retained<NUiPane> m_UiPanePackagePane;
    engine::Retained<NUiPane> m_UiPanePackageGold;
    engine::Retained<NUiPane> m_UiPanePackageEXP;
    engine::Retained<NUiText> m_UiTextPackageGoldName;
    engine::Retained<NUiText> m_UiTextPackageGoldInfo;
    engine::Retained<NUiText> m_UiTextPackageEXPName;
    engine::Retained<NUiText> m_UiTextPackageEXPInfo;

    engine::Retained<NUiButton> m_UiBtnEvent;
    engine::Retained<NUiPane> m_UiPaneEventInfo;
    engine::Retained<NUiResizePane> m_UiPaneEventBg;
    engine::Retained<NUiPane> m_UiPaneTreasure;
    engine::Vec2 m_EventLoginHome;

    engine::Retained<NUiPane> m_PaneVipInfo;
    engine::Retained<NUiResizePane> m_ResizeVipBg;
    engine::Retained<NUiText> m_TextVipInfo;
    // The sparkle that tempts a player without VIP days.
    engine::Retained<NUiPane> m_PaneVipPar;

    engine::Retained<NUiPane> m_UiPaneChat;
    engine::Retained<NUiResizePane> m_UiResizeChat;
    engine::Retained<NUiText> m_UiTextChatType;
    engine::Retained<NUiText> m_UiTextChatName;
    engine::Retained<NUiText> m_UiTextChatMsg;
    float m_fChatSecondsLeft = 0;
};
