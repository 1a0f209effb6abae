// One cave's expedition: under way, with the time left and a way to call it off, or finished, with what it found.
#pragma once

#include <array>

#include "state/records/HeroRecords.h"
#include "ui/screens/cave/NUiGameCave.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/ResultPresentation.h"
#include "ui/toolkit/SlotWidgets.h"

class NUiGamePopUpCaveResult : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::CaveResult;

    // The two faces. Without `show` either closes the popup.
    void SetVisibleCaveInfo(bool show, int caveId);
    void SetVisibleCaveReward(bool show, int caveId, const NUiGameCave::Finds* items);
    void UpdateCaveOnlyTime(int caveId);

private:
    void CustomizeByType() override;
    // False when the player state knows no such cave.
    bool ShowHeroes();

    void OnTitleTrigger() { m_Title.FadeInText(); }
    void OnPopupSearchCancelUp() const;
    void OnPopupSearchDoneUp() { SetVisibleCaveInfo(false, 0); }
    void OnPopupResultDoneUp() { SetVisibleCaveReward(false, 0, nullptr); }

    int m_nCaveID = -1;
    ResultTitle m_Title;
    engine::Retained<NUiPane> m_UiPanePopupSearch;
    engine::Retained<NUiPane> m_UiPanePopupReward;
    engine::Retained<NUiProgressBar> m_UiBarPopupTime;
    engine::Retained<NUiText> m_UiTextPopupTime;
    std::array<stCharSlotUi, kPartySize> m_CharSlots;
    std::array<stUiRewardSlot, std::tuple_size_v<NUiGameCave::Finds>> m_RewardSlots;
};
