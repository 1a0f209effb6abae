/*
 * Switches one popup between two faces that share a title and a row of hero slots: a running
 * search with its remaining time, and the finished search with its finds. CustomizeByType ties the
 * widgets to their tags before anything is shown. Both setters store the cave id first, because
 * ShowHeroes and the cancel button read it from the member. UpdateCaveOnlyTime takes its own id
 * and touches just the clock and the bar, so it can be repeated without redrawing the face.
 */
#include "ui/popups/cave/NUiGamePopUpCaveResult.h"

#include "core/NHelper.h"
#include "core/SafeRate.h"
#include "data/WorldTables.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kFireworks = 1,
    kBanner = 8,
    kSearchHeader = 9,
    kTitle = 10,
    kSearchPane = 46,
    kTimeTitle = 47,
    kTimeBar = 50,
    kTime = 54,
    kCancelButton = 55,
    kCancelCaption = 57,
    kSearchDoneButton = 58,
    kSearchDoneCaption = 60,
    kRewardPane = 61,
    kRewardTitle = 62,
    kFirstReward = 63,
    kRewardDoneButton = 95,
    kRewardDoneCaption = 97,
};

enum Text {
    kOk = 13,
    kExploring = 272,
    kTimeLeft = 273,
    kCallOff = 274,
    kExplored = 276,
    kFinds = 277,
    kAskCallOff = 287,
};

constexpr stCharSlotUi::Tags kHeroTags{.pane = 14, .background = 16, .portrait = 17, .grade = 20, .level = 21};
// Tags of neighbouring slots lie 8 apart. Hero panes get 14, 22, 30 and 38, and a fifth would land
// on kSearchPane (46). Rewards start at 63, 71, 79 and 87, and a fifth would land on
// kRewardDoneButton (95).
constexpr int kSlotTagStep = 8;
constexpr int kSecondsPerHour = 3600;

}  // namespace

void NUiGamePopUpCaveResult::CustomizeByType() {
    m_Title.Bind(*this, kBanner, kTitle, {this, &NUiGamePopUpCaveResult::OnTitleTrigger});
    m_UiPanePopupSearch = Find(kSearchPane);
    m_UiPanePopupReward = Find(kRewardPane);
    m_UiBarPopupTime = Find<NUiProgressBar>(kTimeBar);
    m_UiTextPopupTime = FindText(kTime);
    for (int k = 0; k < SizeOf(m_CharSlots); ++k) m_CharSlots[k].Bind(Shifted(k * kSlotTagStep), kHeroTags);
    for (int k = 0; k < SizeOf(m_RewardSlots); ++k) m_RewardSlots[k].Bind(*this, kFirstReward + k * kSlotTagStep);

    SetCaptions({{kTimeTitle, kTimeLeft},
                 {kCancelCaption, kCallOff},
                 {kSearchDoneCaption, kOk},
                 {kRewardTitle, kFinds},
                 {kRewardDoneCaption, kOk}});
    BindTap(kCancelButton, &NUiGamePopUpCaveResult::OnPopupSearchCancelUp);
    BindTap(kSearchDoneButton, &NUiGamePopUpCaveResult::OnPopupSearchDoneUp);
    BindTap(kRewardDoneButton, &NUiGamePopUpCaveResult::OnPopupResultDoneUp);
}

void NUiGamePopUpCaveResult::SetVisibleCaveInfo(bool show, int caveId) {
    if (!show) {
        Close();
        return;
    }
    m_nCaveID = caveId;
    SetTextTable(m_Title.getUiTextTitle(), kExploring);
    // Only the reward face plays the title animation. Here its pane is hidden, so the text is made
    // opaque directly instead of waiting for a fade.
    SetOpacity(m_Title.getUiTextTitle(), engine::kOpaque);
    Show({Find(kSearchHeader), m_Title.getUiTextTitle(), m_UiPanePopupSearch});
    Hide({m_Title.getUiPaneTtitleAni(), m_UiPanePopupReward});
    // For an unknown cave the pane is already showing, but slots, clock and bar keep their last
    // contents.
    if (ShowHeroes()) UpdateCaveOnlyTime(caveId);
}

void NUiGamePopUpCaveResult::SetVisibleCaveReward(bool show, int caveId, const NUiGameCave::Finds* items) {
    if (!show) {
        Close();
        return;
    }
    m_nCaveID = caveId;
    SetTextTable(m_Title.getUiTextTitle(), kExplored);
    m_Title.Play(true);
    Hide({Find(kSearchHeader), m_UiPanePopupSearch});
    Show(m_UiPanePopupReward);
    if (!ShowHeroes()) return;

    // A null list skips the loop, so the slots keep their last look while the fireworks still
    // play. Within a list, an entry whose nSID is not positive hides its slot.
    for (int k = 0; items && k < SizeOf(m_RewardSlots); ++k) {
        const stItemInfo& item = (*items)[k];
        Show(m_RewardSlots[k].m_UiPane, item.nSID > 0);
        NUiHelper::SetRewardItemInfo(m_RewardSlots[k], eREWARD_TYPE::Item, item.nID, item.nCount, false);
    }
    PlayResultFireworks(Find(kFireworks));
}

bool NUiGamePopUpCaveResult::ShowHeroes() {
    const stCaveInfo* cave = g_pNMyInfo->GetCaveInfoID(m_nCaveID);
    if (!cave) return false;
    for (int k = 0; k < SizeOf(m_CharSlots); ++k) {
        const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(cave->nHID[k]);
        // A place without a known hero is hidden, so a hero from the cave shown before cannot
        // linger there.
        Show(m_CharSlots[k].m_UiPane, hero != nullptr);
        if (hero) NUiHelper::SetCharSlot(m_CharSlots[k], hero->nID, hero->nGrade, hero->nLevel);
    }
    return true;
}

void NUiGamePopUpCaveResult::UpdateCaveOnlyTime(int caveId) {
    const stCaveInfo* cave = g_pNMyInfo->GetCaveInfoID(caveId);
    if (!cave) return;
    // The cast drops the fraction: 59.9 seconds are shown as 59. The bar below uses the exact
    // value.
    SetText(m_UiTextPopupTime, NHelper::GetConvertSecToTime(static_cast<int>(cave->fCaveEndSec), false));
    if (const TblCave* row = g_pNTblCave->GetRecord(caveId)) {
        // The bar shows the share still left, so it shrinks: 1800 seconds of a 2 hour search give
        // 1800 / 7200 = 0.25.
        SetRate(m_UiBarPopupTime, SafeRate(cave->fCaveEndSec, row->hours * kSecondsPerHour));
    }
}

void NUiGamePopUpCaveResult::OnPopupSearchCancelUp() const {
    if (!g_pNTblCave->GetRecord(m_nCaveID)) return;
    const std::string name = CaveName(m_nCaveID);
    // Nothing is cancelled yet. The id travels with the question, and the AskCancelCave row of the
    // generic popup sends the request.
    AskToConfirm(ePOPUP_TYPE::AskCancelCave, nullptr, name.empty() ? name : GameText(kAskCallOff, name), m_nCaveID);
}
