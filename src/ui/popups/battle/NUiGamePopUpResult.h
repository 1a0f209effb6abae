// The outcome of a battle, revealed step by step: the title, gold and experience, the heroes, the drops, and last the
// buttons that lead on. Fights against a stored team and raids have popups of their own.
#pragma once

#include <array>
#include <vector>

#include "core/BusyHold.h"
#include "state/records/BattleResult.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/ResultPresentation.h"
#include "ui/toolkit/SlotWidgets.h"

class NUiGamePopUpResult : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Result;

    struct stResultCharInfo {
        int nID = 0;
        int nLevelBefore = 0;  // rises with the hero's bar
        int nLevelAfter = 0;
        int nExpBefore = 0;
        int nExpAfter = 0;
    };

    // Both come before `SetVisibleResult`. A slot outside the five is ignored.
    void SetResult(const stBattleResult& result);
    void SetResultCharInfo(int slot, const stResultCharInfo& hero);
    void SetVisibleResult(bool show, bool win);

    // Whether the reveal has reached its last step, at which everything is shown.
    bool IsRevealFinished() const { return m_eStep == Step::Over; }

    // These two are also the back key's, once the reveal is over and no script plays.
    void OnGetWorldBtnUp();
    void OnGetLobbyBtnUp();
    bool IsBackKeyClose() override;

private:
    static constexpr int kHeroSlotCount = 5;

    enum class Step { Top, Title, Center, HeroBars, ModePane, Drops, Bottom, Over };

    struct stCharSlotWithExp : stCharSlotUi {
        engine::Retained<NUiProgressBar> m_UiBarExp;
        UiAnimation m_AniLevelUp;
    };

    struct stUiResultGetSlot {
        engine::Retained<NUiPane> m_UiPaneAni;
        engine::Retained<NUiPane> m_UiPaneItemInfo;
        // The box that opens.
        UiAnimation m_Ani;
    };

    // ---- Filling in (NUiGamePopUpResult.cpp) ----

    void CustomizeByType() override;
    void BindPlayerBar();
    void BindHeroSlot(int slot);
    void SetPackageItem();

    void UpdateResult(bool win);
    void UpdatePlayer();
    void UpdateHeroes();
    void UpdateDrops();
    void UpdateModePane();

    void OnUserBarExpMax();
    void OnCharBarExpMax(int slot);

    // ---- The reveal (NUiGamePopUpResult_Reveal.cpp) ----

    // Plays the next step; each calls it again when it has ended.
    void OnResultGetActionEnd();
    engine::Retained<engine::Action> GetMoveShowAction();
    void PlayMoveShowAction(NUiPane* pane);
    void ContinueAfterBarStart();

    void ShowTitleAndGains();
    void FillHeroBars();
    NUiPane* GetModePane() const;
    void StartDrops();
    void OpenNextDrop();
    void ShowDropContents(int drop, bool seen);
    static bool IsOnScreen(const NUiPane* pane);
    void AnnounceExtraRewards() const;
    void OnRevealOver();

    bool ShowsStars() const;
    void OnTitleTrigger();
    void OnGetItemAniTrriger(int drop);
    void OnGetItemAniEnd(int drop);

    // ---- Leading on (NUiGamePopUpResult_Buttons.cpp) ----

    void UpdateButtons();
    void OnGetRetryBtnUp();
    void PrepareNextSingleStage() const;
    void ReplaySingleStage() const;
    void RestoreSingleStage() const;
    bool IsLastSingleStage() const;
    void CloseInvasion();

    stBattleResult m_Result;
    std::array<stResultCharInfo, kHeroSlotCount> m_ResultCharInfo;
    // Rises with the player's bar.
    int m_nShownUserLevel = 0;
    bool m_bWin = false;

    // As they were when the popup opened; looking at the next stage changes the player state's.
    int m_nSingleChapter = 0;
    int m_nSingleStage = 0;
    std::array<int, kHeroSlotCount> m_nPartyID{};

    // The step to be played next.
    Step m_eStep = Step::Top;
    int m_nDropIdx = 0;
    BusyHold m_Busy;

    ResultTitle m_Title;
    engine::Retained<NUiPane> m_UiPaneTop;
    engine::Retained<NUiPane> m_UiPaneSingleTitleAni;
    engine::Retained<NUiText> m_UiTextGetMoney;
    engine::Retained<NUiProgressBar> m_UiBarUserExp;
    engine::Retained<NUiText> m_UiTextUserLevel;
    ResultBonusBadge m_GoldBonus;
    ResultBonusBadge m_ExpBonus;

    engine::Retained<NUiPane> m_UiPaneCenter;
    engine::Retained<NUiPane> m_UiPaneCenterChar;
    engine::Retained<NUiPane> m_UiPaneCenterItem;
    engine::Retained<NUiPane> m_UiPaneCenterLose;
    engine::Retained<NUiPane> m_UiPaneCenterColloseum;
    engine::Retained<NUiPane> m_UiPaneCenterInvade;
    engine::Retained<NUiPane> m_UiPaneBottom;
    UiAnimation m_AniStars;
    std::array<stCharSlotWithExp, kHeroSlotCount> m_CharSlots;
    std::vector<stUiResultGetSlot> m_vecGetSlot;
};
