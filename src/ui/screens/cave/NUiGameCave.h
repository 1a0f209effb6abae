// The screen of the caves and their expeditions: six areas on tabs, and the caves of the chosen one side by side. A
// cave is opened once for gold, then takes a party of four for its hours, and yields what the party found.
#pragma once

#include <array>

#include "core/BusyHold.h"
#include "state/records/ItemRecords.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/TabBar.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiProgressBar;
class NUiScrollView;

struct stCaveInfo;
struct TblCave;

class NUiGameCave : public NUiGame {
public:
    static constexpr int kAreaCount = 6;
    static constexpr int kRowCount = 6;

    // What a row shows of its cave.
    enum class eCAVE_STATE { Locked, Idle, Searching, Finished };
    static eCAVE_STATE GetCaveState(const stCaveInfo& cave);

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void onExit() override;
    void UpdateCaveOnlyTime();
    // The cave for which a party is being chosen.
    int GetSelectCaveID() const { return m_nSelectCaveID; }
    // The lowest grade that the selected cave admits; 7 admits every grade.
    int GetSelectCaveNeedGrade() const;
    int GetSelectMenu() const { return m_Areas.GetSelected(); }

    // What an expedition brought; the places left over are empty.
    using Finds = std::array<stItemInfo, 4>;

    void SetSelectMenu(int area);
    void UpdateCaveInfo(bool keepScroll);
    void PlayCaveOpenAni(int caveId);
    void SetVisibleCaveInfo(bool show, int caveId);
    void SetVisibleCaveReward(bool show, int caveId, const Finds* items);
    // The main button of a row; a tutorial points at it.
    NUiButton* GetCaveBtn(int row) const;

    // One cave of the shown area.
    struct stUiCaveItem {
        engine::Retained<NUiPane> m_UiPane;
        engine::Retained<NUiButton> m_UiBtnBig;
        engine::Retained<NUiText> m_UiTextTitle;
        engine::Retained<NUiPane> m_UiPaneImg;
        engine::Retained<NUiPane> m_UiPaneClear;
        engine::Retained<NUiPane> m_UiPaneLock;
        engine::Retained<NUiButton> m_UiBtnSmall;
        engine::Retained<NUiPane> m_UiPaneBtnSearch;
        engine::Retained<NUiPane> m_UiPaneBtnBuy;
        engine::Retained<NUiPane> m_UiPaneBtnBuyIcon;
        engine::Retained<NUiText> m_UiTextBtnBuyPrice;
        engine::Retained<NUiText> m_UiTextBtnBuyTitle;
        engine::Retained<NUiText> m_UiTextBtnResult;
        engine::Retained<NUiPane> m_UiPaneSearch;
        engine::Retained<NUiProgressBar> m_UiBarSearch;
        engine::Retained<NUiText> m_UiTextSearchTime;
        engine::Retained<NUiPane> m_UiPaneSearchIcon;
        UiAnimation m_AniSearchIcon;
        engine::Retained<NUiPane> m_UiPaneOpenAni;
        UiAnimation m_AniOpen;
        // The cave shown; -1 while the row shows none.
        int m_nCaveID = 0;
    };

protected:
    void OnCompleteOpen() override;

private:
    void CreateCaveItem();
    void FillCaveItem(stUiCaveItem& row, const TblCave& table, const stCaveInfo& cave);
    void UpdateCaveTime(stUiCaveItem& row, const TblCave& table, const stCaveInfo& cave);
    void SetPricePlate(stUiCaveItem& row, eCAVE_STATE state, const TblCave& table, const stCaveInfo& cave);
    void OnSelectBtnUp(int row);
    void OnBuyBtnUp(int row);
    void AskToOpen(const TblCave* table, int caveId);
    void OnPlayCaveAniEnd(int row);

    TabBar m_Areas;
    engine::Retained<NUiText> m_UiTextTip;
    engine::Retained<NUiScrollView> m_UiScrollView;
    std::array<stUiCaveItem, kRowCount> m_CaveItems;
    int m_nSelectCaveID = 0;
    // Held while a cave's lock breaks open.
    BusyHold m_OpenAniBusy;
};
