// The result of a boss raid: the members ranked by their share of the damage, the two cube rewards, and the one way
// out, which leaves the raid for the raid lobby. The back key takes that way too, as closing alone would leave the
// player in the ended battle.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/ResultPresentation.h"

class NUiGamePopUpRaidResult : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::RaidResult;

    void SetVisibleResult(bool show, bool win);
    void UpdateResult(bool win);
    bool IsWin() const { return m_bWin; }
    int GetShownRowCount() const { return m_nShownRows; }
    void OnGetLobbyBtnUp();
    // The popup's only way out, to the raid lobby, is taken.
    bool IsBackKeyClose() override;

private:
    void CustomizeByType() override;
    static engine::Retained<engine::Action> GetMoveShowAction();
    static void PlayMoveShowAction(NUiPane* pane);
    void OnTitleTrigger();

    ResultTitle m_Title;
    bool m_bWin = false;
    int m_nShownRows = 0;
    bool m_bLeaving = false;
};
