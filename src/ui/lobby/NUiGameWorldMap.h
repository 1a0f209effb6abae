// The world map: one city for each row of the map chart, on a view that scrolls and zooms. The player collects tax
// there, starts and sweeps stages from a city's panel, and searches for another player's map to invade.
#pragma once

#include <array>
#include <vector>

#include "core/BusyHold.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiResizePane;
class NUiScrollView;
struct TblMap;
struct stCharInfo;
struct stCityInfo;

class NUiGameWorldMap : public NUiGame {
public:
    // The sub type from the first show on.
    static constexpr int kPlainSubUiType = 0;
    static constexpr int kAllCities = -1;
    static constexpr int kNoCity = -1;
    static constexpr int kSweepTicketItem = 5100;
    // The most rounds that the panel asks a sweep for.
    static constexpr int kManySweeps = 10;

    NUiGameWorldMap();
    ~NUiGameWorldMap() override;

    // ---- The screen, its arrival and the event balloon (NUiGameWorldMap.cpp) ----

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void SetSubUiType(int type) override;
    void SetEventInfo();

    // ---- Cities and tax (NUiGameWorldMap_Cities.cpp) ----

    void UpdateCityItem(int mapId);
    // The player's own list or an invasion target's, complete and in the chart's order.
    void UpdateCityItem(const std::vector<stCityInfo>* cities);
    // Also takes kAllCities.
    void UpdateCityEventIcon(int mapId);
    void UpdateCityIcon(int mapId, bool levelUp);
    void UpdateMyCityCount();
    void UpdateTaxAllBtn();
    void PlayTaxGet(int mapId, int amount);

    // ---- The city panel (NUiGameWorldMap_Panel.cpp). Its city is the stage's current map. ----

    // `cityIndex` is a place in the chart's order; closing ignores it.
    void SetCityInfoVisible(bool show, int cityIndex);
    bool GetCityInfoVisible() const;
    void UpdateSweepCount();

    // ---- The panel's three faces (NUiGameWorldMap_Faces.cpp) ----

    void UpdateMyCityInfo(int mapId);
    // The leader and the level of the player who has taken the city.
    void UpdateEnemyCityInfoByServer(const stCharInfo* hero, int level);
    void UpdateSpecailCityTime();
    void UpdateWorldMapPieceCountMapID(int mapId, int count);
    // Optional widgets, for which the layout has no tags.
    void setUiBarEnemyCityExp(NUiProgressBar* bar) { m_UiBarEnemyCityExp = bar; }
    void setUiTextEnemyCityExp(NUiText* text) { m_UiTextEnemyCityExp = text; }
    void setUiTextBattlePow(NUiText* text) { m_EnemyBoss.m_UiTextBattlePow = text; }

    // ---- Invasion (NUiGameWorldMap_Invasion.cpp) ----

    // Covers the map, and then searches for a target or, with `back`, returns to the player's own cities.
    void PlayInvadeSearch(bool back);
    // Uncovers it.
    void OffInvadeSearch();
    void UpdateBottomInfo();
    void UpdateShieldTime();

    // ---- What tutorials point at. Any may be null. ----

    NUiPane* GetCityUiBtn(int mapId) const;
    // Centres the map on a city whose middle lies off the screen, as a lesson's touches cannot scroll the map.
    void CheckCityBtnPos(int mapId);
    NUiPane* GetReadyBatteBtn() const;
    NUiPane* GetCityInvadeSearchBtn() const;
    NUiPane* GetCityAddExpbPlusBtn() const { return nullptr; }
    NUiPane* GetCityExpApplyBtn() const { return nullptr; }
    NUiButton* getUiBtnGoInvade() const { return m_UiBtnGoInvade; }
    NUiButton* getUiBtnGetTaxAll() const { return m_UiBtnGetTaxAll; }
    NUiButton* getUiBtnDefender() const { return m_UiBtnDefender; }
    NUiButton* getUiBtnShield() const { return m_UiBtnShield; }

protected:
    void OnCompleteClose() override;
    void onExit() override;

private:
    struct stUiCity {
        void ShowOwner(const stCityInfo* takenCity) const;

        engine::Retained<NUiPane> m_UiPane;
        engine::Retained<NUiButton> m_UiBtn;
        UiAnimation m_AniIcon;
        // The ground under the castle, which tells the city's state and whether it is selected.
        UiAnimation m_AniBack;
        // The bubble above it: tax to collect, or a battle to fight.
        engine::Retained<NUiButton> m_UiEventBtn;
        UiAnimation m_AniEvent;
        // The collected tax, floating up.
        engine::Retained<NUiPane> m_UiPaneEventRet;
        engine::Retained<NUiPane> m_UiPaneEventRetIcon;
        engine::Retained<NUiText> m_UiTextEventRet;
        engine::Retained<NUiText> m_UiTextInvadeName;
        engine::Retained<NUiResizePane> m_UiResizeInvadeNameBg;
        engine::Retained<NUiPane> m_UiPaneNation;
        UiAnimation m_AniCloud;
        int m_nMapID = 0;
    };

    struct stUiDropItem {
        engine::Retained<NUiPane> m_UiPane;
        engine::Retained<NUiPane> m_UiPaneIcon;
        stGradeUi m_Grade;
    };
    using DropSlots = std::array<stUiDropItem, 4>;

    // The guardian of an open city, or the owner of a taken one.
    struct stUiEnemeyCityBoss {
        stCharSlotUi m_CharSlot;
        engine::Retained<NUiText> m_UiTextName;
        engine::Retained<NUiText> m_UiTextBattlePow;
    };

    struct stUiWorldMapIcon {
        engine::Retained<NUiPane> m_UiPane;
        UiAnimation m_Ani;
    };

    // The map's own scale behind the overlay, and the time that each half of a transition takes.
    static constexpr float kCoveredScale = 3;
    static constexpr float kTransitionSeconds = 1;

    static bool HasInvadeTarget();
    static std::string GetLevelText(int level);

    void InitMapView();
    void InitOverlay();
    void InitEventInfo();
    void PlayLobbyToWorldMap();
    void OnPlayLobbyToWorldMap();
    void DropInvadeTarget();
    void RestoreSavedView();
    void CenterViewOn(const stUiCity& city);
    bool CanCoverMap() const;
    void CoverMap(void (NUiGameWorldMap::*onCovered)());
    void UncoverMap(float delay);
    void OnOffInvadeSearch();
    void OpenArrivalPanel();
    void CenterViewOnArrivalCity();
    void InvenToWorldMap();
    void OnEventUp();
    void OnEventVisibleEnd();
    void OnWorldMapIconAniEnd();
    void OnWorldMapEventAniPlay();

    void CreateCityItem();
    void AddCity(const WidgetScope& widgets, const TblMap& row, float mapHeight);
    void UpdateCityItem(stUiCity* city, const stCityInfo* info, bool ownMap);
    void SetCityCount(int owned);
    void PartClouds();
    void OnCityUp(int cityIndex);
    void OnCityEventUp(int cityIndex);
    void CollectOrOpen(int cityIndex, bool mayCollect);
    void OnGetTaxAllUp();
    void OnPlayTaxGetActionEnd(engine::Node* balloon);

    void InitCityInfo();
    void InitSweep();
    void OpenCityInfo(const stUiCity& city);
    void CloseCityInfo();
    void PlaceCityInfo(const NUiPane& cityButton);
    void RunCityInfoAction(const engine::Retained<engine::TimedAction>& action, int tag);
    void StopCityInfoAction(int tag);
    void SetCityBackAni(bool selected);
    void OnCityInfoVisibleOnEnd();
    void OnCityInfoVisibleOffEnd();
    void OnCityInfoCloseUp();
    void OnGoBattleReadyUp();
    void OnApplyPopularUp();
    void OnSweepUp();
    void OnGoSweepUp(int count);
    void OnSweepCloseUp();
    void OnSweepCloseEnd();

    void InitCityFaces();
    void InitDropSlots(DropSlots& slots, int paneTag);
    void ShowCityFace(const stCityInfo& info);
    void UpdateEnemyCityInfo(int mapId);
    void UpdateSpecilCityInfo(int mapId);
    void ShowCityTitle(const stCityInfo& info, engine::Color3 nameColor);
    void ShowGuardian(const TblMap& row);
    void ShowEnemyHero(int heroId, int grade, int level);
    void ShowClearCount(int tag, const stCityInfo& info);
    void ShowSpecialTime(float seconds);
    static void ShowDrops(const DropSlots& slots, const TblMap& row);

    void InitBottomInfo();
    void OnInvadeSearch();
    void OnPlayInvadeSerach();
    void OnCityShieldUp();
    void OnInvadeLogUp();
    void OnDefenderUp();
    void OnGoInvadeUp();

    engine::Retained<NUiPane> m_UiPaneLayout;
    engine::Retained<NUiScrollView> m_UiScrollMap;
    std::vector<stUiCity> m_vecCity;
    engine::Retained<NUiButton> m_UiBtnGetTaxAll;
    engine::Retained<NUiText> m_UiTextCityCount;
    engine::Retained<NUiButton> m_UiBtnEvent;
    engine::Retained<NUiPane> m_UiPaneEventInfo;
    engine::Retained<NUiResizePane> m_UiResizePaneEventBG;
    stUiWorldMapIcon m_WorldMapIcon;

    engine::Retained<NUiPane> m_UiPaneSearchLoad;
    UiAnimation m_AniSearchLoad;
    engine::Retained<NUiText> m_UiTextSearchLoad;
    BusyHold m_OverlayHold;
    // The next uncovering opens the panel of the last battle's city, or of the one that the inventory chose.
    bool m_bOpenPanelOnArrival = true;

    engine::Retained<NUiPane> m_UiPaneCityInfo;
    UiAnimation m_AniCityInfoIcon;
    engine::Retained<NUiButton> m_UiBtnCityInfoCloseBig;
    engine::Retained<NUiText> m_UiTextCityLevel;
    engine::Retained<NUiText> m_UiTextCityName;
    engine::Retained<NUiButton> m_UiBtnMyBattle;
    engine::Retained<NUiButton> m_UiBtnEnemyBattle;
    engine::Retained<NUiButton> m_UiBtnSweep;
    engine::Retained<NUiPane> m_UiPaneSweep;
    // A tutorial waits while the panel opens or closes.
    BusyHold m_PanelHold;

    engine::Retained<NUiPane> m_UiPaneMyCityInfo;
    engine::Retained<NUiText> m_UiTextMyCityGetTax;
    engine::Retained<NUiText> m_UiTextMyCitySumTax;
    engine::Retained<NUiText> m_UiTextMyCityExp;
    engine::Retained<NUiPane> m_UiPaneMyBattleMobIcon;
    DropSlots m_MyDropItems;

    engine::Retained<NUiPane> m_UiPaneEnemyCityInfo;
    engine::Retained<NUiPane> m_UiPaneBattleLv;
    engine::Retained<NUiText> m_UiTextBattleLv;
    engine::Retained<NUiProgressBar> m_UiBarEnemyCityExp;
    engine::Retained<NUiText> m_UiTextEnemyCityExp;
    engine::Retained<NUiText> m_UiTextEnmeyCityReward;
    engine::Retained<NUiPane> m_UiPaneEnemyMobIcon;
    stUiEnemeyCityBoss m_EnemyBoss;
    DropSlots m_EnemyDropItems;

    engine::Retained<NUiPane> m_UiPaneSpecialCityInfo;
    engine::Retained<NUiPane> m_UiPaneSpecialCityImg;
    engine::Retained<NUiText> m_UiTextSpecialCityTip;
    engine::Retained<NUiText> m_UiTextSpecailTime;

    engine::Retained<NUiText> m_UiTextInvadeSearchPrice;
    engine::Retained<NUiButton> m_UiBtnShield;
    engine::Retained<NUiText> m_UiTextShieldTitle;
    engine::Retained<NUiButton> m_UiBtnInvadeLog;
    engine::Retained<NUiButton> m_UiBtnDefender;
    engine::Retained<NUiButton> m_UiBtnGoInvade;
    engine::Retained<NUiPane> m_UiPaneInvadeGetMoney;
    engine::Retained<NUiText> m_UiTextInvadeGetMoney;
    engine::Retained<NUiPane> m_UiPaneInvadeTarget;
    engine::Retained<NUiPane> m_UiPaneInvadeLeader;
    engine::Retained<NUiText> m_UiTextInvadeLevel;
    engine::Retained<NUiText> m_UiTextInvadeNick;
    // False from the start of a search until the way back, which restores the view saved here.
    bool m_bOwnMap = true;
    engine::Vec2 m_SavedOffset;
    float m_fSavedZoom = 1;
};
