// The screen of single mode: a map of eight chapters, one screen wide each, paged by dragging or with the arrows. A
// chapter's page shows its ten stages with their stars, the marker on the next stage to play, and the chapter's
// current mission. Three pages are enough: they are passed round as the player moves.
#pragma once

#include <array>

#include "core/BusyHold.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiProgressBar;
class NUiScrollView;

struct stSingleModeInfo;

class NUiGameSingleMode : public NUiGame {
public:
    static constexpr int kPageCount = 3;

    // One stage button of a page.
    struct stStageInfo {
        engine::Retained<NUiPane> m_PaneMyStageAni;
        engine::Retained<NUiPane> m_PaneStarAni;
        engine::Retained<NUiPane> m_PaneChar;
        engine::Retained<NUiPane> m_PaneCharImg;
        engine::Retained<NUiPane> m_PaneCharImgBg;
        engine::Retained<NUiPane> m_PaneLockImg;
        engine::Retained<NUiText> m_TextStage;
        engine::Retained<NUiButton> m_BtnStage;
        engine::Retained<NUiPane> m_PaneBottomImg;
        stGradeUi m_Grade;
        UiAnimation m_AniStar;
    };

    // One chapter's page.
    struct stMapInfo {
        int m_nChapter = 0;
        engine::Retained<NUiPane> m_MainPane;
        engine::Retained<NUiText> m_TextMissionTitle;
        engine::Retained<NUiText> m_TextMissionInfo;
        engine::Retained<NUiText> m_TextBarTitle;
        engine::Retained<NUiText> m_TextBar;
        engine::Retained<NUiText> m_TextBtn;
        engine::Retained<NUiProgressBar> m_Bar;
        engine::Retained<NUiButton> m_BtnReward;
        engine::Retained<NUiButton> m_BtnBottomInfo;
        engine::Retained<NUiPane> m_PaneGetOff;
        engine::Retained<NUiPane> m_PaneGetOn;
        engine::Retained<NUiPane> m_PaneMissionIcon;
        stUiRewardSlot m_Reward;
        std::array<stStageInfo, 10> m_Stages;
    };

    // The chapter's current mission: the first whose reward is not claimed, else its last; 0 without a record.
    static int GetMissionNid(int chapter);

    bool Init(engine::Node* parent) override;
    void onExit() override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void SetSubUiType(int type) override;

    void UpdateMission();
    int GetShownChapter() const { return m_nShownChapter; }
    int GetProgressChapter() const { return m_nProgressChapter; }
    int GetProgressStage() const { return m_nProgressStage; }
    // The button of stage 1 of the shown page; a tutorial points at it.
    NUiButton* GetTutoBtn(int) const;

private:
    void SetStartMapStage();
    void InitMapItem();
    void SetMapItem();
    void UpdateScrollInfo();
    void UpdateArrows();
    void FillPage(stMapInfo& page);
    void FillMission(stMapInfo& page, bool capped);
    void PlacePage(stMapInfo& page);
    bool IsReachable(int chapter, int stage) const;
    void SetBackground(NUiPane* pane, int chapter, std::uint8_t opacity);

    void OnStageUp(const stMapInfo* page, int stage);
    void OnLeftUp();
    void OnRightUp();
    void MoveByArrow(int step);
    void OnScrollMove(engine::Vec2 delta);
    void OnScrollEnd();
    void OnScrollTouchEnd();
    void OnSwapBG();
    void OnInfoUp();
    void OnGetRewardUp(const stMapInfo* page);

    void PlayStageTitle();
    void OnTitleTrigger(int value);
    void OnTitleEnd();
    void CutTitleShort();
    float GetMapX() const;

    engine::Retained<NUiScrollView> m_UiScrollMap;
    UiAnimation m_AniMyStage;
    engine::Retained<NUiPane> m_PaneTop;
    engine::Retained<NUiPane> m_PaneTitleAni;
    engine::Retained<NUiPane> m_PaneTitlePar;
    engine::Retained<NUiText> m_TextTitle;
    UiAnimation m_TitleAni;
    engine::Retained<NUiButton> m_BtnLeft;
    engine::Retained<NUiButton> m_BtnRight;
    // Previous, shown and next.
    std::array<stMapInfo*, kPageCount> m_Pages{};
    std::array<stMapInfo, kPageCount> m_PageRecords;
    std::array<engine::Retained<NUiPane>, kPageCount> m_Backgrounds;

    int m_nShownChapter = 1;
    // 0 towards the next chapter, 1 towards the previous.
    int m_nMoveDirection = 0;
    float m_fDragDistance = 0;
    bool m_bMoving = false;
    bool m_bTitleShowing = false;
    float m_fWidth = 0;
    int m_nProgressChapter = 0;
    int m_nProgressStage = 0;
    bool m_bFirstScroll = true;
    BusyHold m_MoveBusy;
    BusyHold m_TitleBusy;
};
