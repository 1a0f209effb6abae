/*
 * Shows the caves of the chosen area as a row of cards and turns taps on them into opening,
 * sending heroes, finishing early or collecting. Showing the screen selects an area, and
 * UpdateCaveInfo then ties each card to a cave id and fills it according to GetCaveState. Taps and
 * the time refresh look the cave up again through that id, so they act on the current account data
 * and not on what was drawn. m_nSelectCaveID keeps the last tapped cave for the popups that
 * follow, and m_OpenAniBusy is held while a lock breaks open.
 */
#include "ui/screens/cave/NUiGameCave.h"

#include "core/NHelper.h"
#include "core/SafeRate.h"
#include "data/GameText.h"
#include "data/WorldTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/cave/NUiGamePopUpCaveResult.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiProgressBar.h"
#include "ui/toolkit/widgets/NUiScrollView.h"

namespace {

// Widget tags of gui_cave.ngui. Those above kRow are looked up inside each row, so every row uses
// the same numbers.
enum Tag {
    kFirstTab = 3,
    kTip = 26,
    kScrollView = 27,
    kRow = 29,
    kMainButton = 30,
    kPicture = 32,
    kTitle = 34,
    kPriceButton = 35,
    kSendPlate = 37,
    kSendIcon = 38,
    kSendCaption = 39,
    kPricePlate = 40,
    kPriceIcon = 41,
    kPrice = 42,
    kPriceTitle = 43,
    kCollect = 44,
    kSearchPlate = 45,
    kSearchIcon = 46,
    kSearchCaption = 47,
    kSearchBar = 50,
    kSearchTime = 54,
    kLock = 55,
    kFinished = 56,
    kOpenAni = 57,
};

enum Text {
    kAreaTip = 267,
    kExplore = 268,
    kFinishNow = 269,
    kOpen = 270,
    kArea = 271,
    kTimeLeft = 273,
    kCollectFinds = 275,
    kAskFinishNow = 288,
    kAskOpen = 289,
};

// Distance between the tags of neighbouring area tabs: the first is at 3, the second at 6.
constexpr int kTabTagStep = 3;
// The tutorial waits for the first of these events; the second number is both the event that marks
// it as seen and the script that is played.
constexpr int kCaveTutorialAfter = 8;
constexpr int kCaveTutorial = 18;
constexpr int kSecondsPerHour = 3600;
constexpr int kOpenMotion = 1;
constexpr float kPriceGap = 5;

constexpr engine::Color3 kClosedTitle{250, 175, 136};
constexpr engine::Color3 kOpenTitle{255, 230, 132};
constexpr engine::Color3 kClosedPicture{100, 100, 100};

// Drops the fraction, so 59.9 gives 59. In its last second a search therefore counts 0 whole
// seconds while GetCaveState still reports Searching.
int WholeSeconds(const stCaveInfo& cave) {
    return static_cast<int>(cave.fCaveEndSec);
}

// Takes the position as the text's left edge: a text at 40 that is 60 wide ends at 100. Call it
// after the text is set, since the width depends on it.
float RightEdge(const NUiText* text) {
    return GetPosition(text).x + GetTextSize(text).width;
}

}  // namespace

// The order of the tests matters: a closed cave is Locked whatever its other fields hold, and the
// time left counts only for one that is running. A running cave with 0 seconds left is Finished
// until its data changes.
NUiGameCave::eCAVE_STATE NUiGameCave::GetCaveState(const stCaveInfo& cave) {
    if (!cave.bOpen) return eCAVE_STATE::Locked;
    if (!cave.bRun) return eCAVE_STATE::Idle;
    return cave.fCaveEndSec > 0 ? eCAVE_STATE::Searching : eCAVE_STATE::Finished;
}

bool NUiGameCave::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_cave.ngui")) return false;
    m_eOpenType = eUI_OPEN_TYPE::Right;
    for (int i = 1; i <= kAreaCount; ++i) {
        // Areas are numbered from 1 for the tags and captions, but from 0 in the tab bar.
        m_Areas.Add(*this, kFirstTab + (i - 1) * kTabTagStep);
        SetText(m_Areas[i - 1].m_UiText, GameText(kArea, i));
    }
    m_Areas.BindTaps(*this, &NUiGameCave::SetSelectMenu);
    m_UiTextTip = FindText(kTip);
    m_UiScrollView = Find<NUiScrollView>(kScrollView);
    CreateCaveItem();
    SetUiVisible(false, parent);
    return true;
}

// Creates a fixed set of kRowCount rows, which UpdateCaveInfo reuses for whichever area is
// selected. The taps carry the row's index and not a cave id, because the cave behind a row
// changes with the tab.
void NUiGameCave::CreateCaveItem() {
    NUiPane* rowTemplate = Find(kRow);
    const float width = GetSize(rowTemplate).width;
    const engine::Vec2 origin = GetPosition(rowTemplate);
    for (int n = 0; n < kRowCount; ++n) {
        const WidgetScope widgets = AddRow(rowTemplate, n);
        stUiCaveItem& row = m_CaveItems[n];
        row.m_UiPane = widgets.GetRootPane();
        // Rows stand side by side: with a template at 100 that is 200 wide, row 2 stands at 500.
        SetPosition(row.m_UiPane, {origin.x + static_cast<float>(n) * width, origin.y});
        row.m_UiBtnBig = widgets.BindTap(kMainButton, &NUiGameCave::OnSelectBtnUp, n);
        row.m_UiTextTitle = widgets.FindText(kTitle);
        row.m_UiPaneImg = widgets.Find(kPicture);
        row.m_UiPaneClear = widgets.Find(kFinished);
        row.m_UiPaneLock = widgets.Find(kLock);
        row.m_UiBtnSmall = widgets.BindTap(kPriceButton, &NUiGameCave::OnBuyBtnUp, n);
        row.m_UiPaneBtnSearch = widgets.Find(kSendPlate);
        row.m_UiPaneBtnBuy = widgets.Find(kPricePlate);
        row.m_UiPaneBtnBuyIcon = widgets.Find(kPriceIcon);
        row.m_UiTextBtnBuyPrice = widgets.FindText(kPrice);
        row.m_UiTextBtnBuyTitle = widgets.FindText(kPriceTitle);
        row.m_UiTextBtnResult = widgets.FindText(kCollect);
        row.m_UiPaneSearch = widgets.Find(kSearchPlate);
        row.m_UiBarSearch = widgets.Find<NUiProgressBar>(kSearchBar);
        row.m_UiTextSearchTime = widgets.FindText(kSearchTime);
        row.m_UiPaneSearchIcon = widgets.Find(kSearchIcon);
        // This pane may be missing from the layout; PlayCaveOpenAni checks for it.
        row.m_UiPaneOpenAni = widgets.FindIfPresent(kOpenAni);
        widgets.SetCaptions({{kCollect, kCollectFinds}, {kSendCaption, kExplore}, {kSearchCaption, kTimeLeft}});
        // The send plate ends where its caption does.
        NUiText* sendCaption = widgets.FindText(kSendCaption);
        SetWidth(row.m_UiPaneBtnSearch, GetPosition(widgets.Find(kSendIcon)).x + GetTextSize(sendCaption).width);
    }
    for (stUiCaveItem& row : m_CaveItems) {
        if (row.m_AniSearchIcon.Load(row.m_UiPaneSearchIcon, "icon_search.nani")) {
            // Started and paused at once, so that a later Resume has a motion to continue when the
            // row shows a search.
            row.m_AniSearchIcon.Play(0);
            row.m_AniSearchIcon.Pause();
        }
    }
}

void NUiGameCave::SetUiVisible(bool show, engine::Node* parent) {
    // Tested before the base call changes the visibility. Showing a screen that is already visible
    // keeps the player's tab; coming from hidden starts at the first area.
    if (show && !isVisible()) SetSelectMenu(0);
    NUiGame::SetUiVisible(show, parent);
}

void NUiGameCave::OnCompleteOpen() {
    if (g_pNMyInfo->GetIsEventID(kCaveTutorialAfter) && !g_pNMyInfo->GetIsEventID(kCaveTutorial)) {
        g_pNScript->PlayScriptTutorial(kCaveTutorial);
    }
}

// When the tab bar refuses the selection, the rows and the scroll position are left alone.
void NUiGameCave::SetSelectMenu(int area) {
    if (area < 0 || area >= kAreaCount || !m_Areas.Select(area)) return;
    UpdateCaveInfo(false);
}

// The same answer for every cave: the selection plays no part in it.
int NUiGameCave::GetSelectCaveNeedGrade() const {
    return kAnyHeroGrade;
}

NUiButton* NUiGameCave::GetCaveBtn(int row) const {
    return row >= 0 && row < kRowCount ? m_CaveItems[row].m_UiBtnBig.get() : nullptr;
}

// Pass true to refresh after a change in the same area, so the player's scroll position survives;
// a change of area passes false.
void NUiGameCave::UpdateCaveInfo(bool keepScroll) {
    const int area = m_Areas.GetSelected();
    // No area is chosen before the screen first shows, and showing it chooses one and fills the rows.
    if (area == TabBar::kNone) return;
    SetTextTable(m_UiTextTip, kAreaTip, area + 1);
    const int count = g_pNTblCave->GetCaveCount(area);
    if (!keepScroll && m_UiScrollView) {
        const float width = GetSize(m_CaveItems[0].m_UiPane).width;
        // The container is put back to its start and made as wide as the area's caves: 5 caves of
        // width 200 need 1000.
        m_UiScrollView->initlocateContainer(false);
        m_UiScrollView->setContainerSize({static_cast<float>(count) * width, m_UiScrollView->getContainerSize().height},
                                         true);
    }

    // Caves of an area lie next to each other in table order, so with a start of 10 row 3 takes
    // record 13. Rows past the area's count get no record.
    const int first = g_pNTblCave->GetCaveStartIdx(area);
    for (int i = 0; i < kRowCount; ++i) {
        stUiCaveItem& row = m_CaveItems[i];
        const TblCave* table = i < count ? g_pNTblCave->GetRecordOrder(first + i) : nullptr;
        const stCaveInfo* cave = table ? g_pNMyInfo->GetCaveInfoID(table->caveId) : nullptr;
        // A row keeps nothing of another area's cave: without a record it shows nothing and offers nothing.
        row.m_nCaveID = cave ? table->caveId : -1;
        Show(row.m_UiPane, cave != nullptr);
        if (cave) FillCaveItem(row, *table, *cave);
    }
}

// Sets each state-dependent widget both ways, shown or hidden, because the row may have held a
// cave in another state before. A new state needs a decision on each of these lines.
void NUiGameCave::FillCaveItem(stUiCaveItem& row, const TblCave& table, const stCaveInfo& cave) {
    const eCAVE_STATE state = GetCaveState(cave);
    SetText(row.m_UiTextTitle, CaveName(table.caveId));
    SetFontColor(row.m_UiTextTitle, cave.bOpen ? kOpenTitle : kClosedTitle);
    SetFrame(row.m_UiPaneImg, table.imageIndex);
    SetRestingColor(row.m_UiPaneImg, cave.bOpen ? engine::kWhite : kClosedPicture);
    Show(row.m_UiPaneLock, state == eCAVE_STATE::Locked);
    Show({row.m_UiPaneClear, row.m_UiTextBtnResult}, state == eCAVE_STATE::Finished);
    Show(row.m_UiPaneSearch, state == eCAVE_STATE::Searching);
    // The icon moves during a search only; in the other states it is paused.
    state == eCAVE_STATE::Searching ? row.m_AniSearchIcon.Resume() : row.m_AniSearchIcon.Pause();
    Show(row.m_UiPaneBtnSearch, state == eCAVE_STATE::Idle);
    SetPricePlate(row, state, table, cave);
    if (state == eCAVE_STATE::Searching) UpdateCaveTime(row, table, cave);
}

// The plate has two uses: opening a locked cave for gold, or ending a search at once for cash.
// Idle and finished caves have nothing to pay for, so it is hidden and left unfilled.
void NUiGameCave::SetPricePlate(stUiCaveItem& row, eCAVE_STATE state, const TblCave& table, const stCaveInfo& cave) {
    const bool locked = state == eCAVE_STATE::Locked;
    Show(row.m_UiPaneBtnBuy, locked || state == eCAVE_STATE::Searching);
    if (!IsVisible(row.m_UiPaneBtnBuy)) return;
    SetTextTable(row.m_UiTextBtnBuyTitle, locked ? kOpen : kFinishNow);
    SetFrame(row.m_UiPaneBtnBuyIcon, kLobbySheet, locked ? kGoldFrame : kCashFrame);
    const int price = locked ? table.price : NHelper::GetCaveNowEndPrice(static_cast<float>(WholeSeconds(cave)));
    SetText(row.m_UiTextBtnBuyPrice, NHelper::GetCommaString(price));
    // Laid out from left to right, so the order matters: the price is set first, the title starts
    // after it, and the plate ends with the title. A price ending at 100 puts the title at 105,
    // and a title 80 wide makes the plate 185.
    SetPositionX(row.m_UiTextBtnBuyTitle, RightEdge(row.m_UiTextBtnBuyPrice) + kPriceGap);
    SetWidth(row.m_UiPaneBtnBuy, RightEdge(row.m_UiTextBtnBuyTitle));
}

void NUiGameCave::UpdateCaveTime(stUiCaveItem& row, const TblCave& table, const stCaveInfo& cave) {
    // The bar shows the share of time remaining, so it empties as the search goes on: 1800 seconds
    // left of a 2 hour cave is 1800 / 7200 = 0.25.
    SetRate(row.m_UiBarSearch, SafeRate(cave.fCaveEndSec, static_cast<float>(table.hours * kSecondsPerHour)));
    SetText(row.m_UiTextSearchTime, NHelper::GetConvertSecToTime(WholeSeconds(cave), false));
}

// A lighter refresh than UpdateCaveInfo: it touches the running caves alone and leaves titles,
// pictures and scrolling as they are.
void NUiGameCave::UpdateCaveOnlyTime() {
    for (stUiCaveItem& row : m_CaveItems) {
        const stCaveInfo* cave = g_pNMyInfo->GetCaveInfoID(row.m_nCaveID);
        const TblCave* table = g_pNTblCave->GetRecord(row.m_nCaveID);
        // Rows without a cave hold -1 and are skipped here, as are caves with no search under way.
        if (row.m_nCaveID < 0 || !cave || !table || !cave->bRun) continue;
        // When the time runs out, the row changes here from the search display to the collect
        // caption, without waiting for a full refresh.
        const bool searching = cave->fCaveEndSec > 0;
        Show(row.m_UiPaneBtnBuy, searching);
        Show({row.m_UiTextBtnResult, row.m_UiPaneClear}, !searching);
        Show(row.m_UiPaneSearch, searching);
        searching ? row.m_AniSearchIcon.Resume() : row.m_AniSearchIcon.Pause();
        if (searching) UpdateCaveTime(row, *table, *cave);
        // The price to finish is worked out again from the seconds left, so it follows the
        // countdown.
        const int price =
            cave->bOpen ? NHelper::GetCaveNowEndPrice(static_cast<float>(WholeSeconds(*cave))) : table->price;
        SetText(row.m_UiTextBtnBuyPrice, NHelper::GetCommaString(price));
        SetPositionX(row.m_UiPaneBtnBuyIcon, GetPosition(row.m_UiTextBtnBuyPrice).x - kPriceGap);
    }
    // The popup is given the last tapped cave, which need not be in the area now shown.
    if (auto* popup = g_pNPopUpMgr->GetPopUp<NUiGamePopUpCaveResult>()) popup->UpdateCaveOnlyTime(m_nSelectCaveID);
}

// Only asks; nothing is paid here. The cave id travels with the question so that the answer can be
// matched to its cave.
void NUiGameCave::AskToOpen(const TblCave* table, int caveId) {
    if (!table || g_pNMyInfo->m_nMoney < table->price) {
        ShowNotEnoughGold(eLOBBY_UI_TYPE::Cave);
        return;
    }
    const std::string name = CaveName(caveId);
    // The question is put together only when there is a name to place in it.
    AskToConfirm(ePOPUP_TYPE::AskBuyCave, nullptr,
                 name.empty() ? name : GameText(kAskOpen, NHelper::GetCommaString(table->price), name), caveId);
}

// The main button's action depends on the state at the moment of the tap, not on the one last
// drawn.
void NUiGameCave::OnSelectBtnUp(int index) {
    const int caveId = m_CaveItems[index].m_nCaveID;
    const stCaveInfo* cave = g_pNMyInfo->GetCaveInfoID(caveId);
    if (caveId < 0 || !cave) return;
    // Set before a popup opens, because the ready popup below is not given the cave id.
    m_nSelectCaveID = caveId;
    switch (GetCaveState(*cave)) {
        case eCAVE_STATE::Locked: return AskToOpen(g_pNTblCave->GetRecord(caveId), caveId);
        case eCAVE_STATE::Idle: {
            if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) {
                ready->SetReadyType(NUiGamePopUpReady::eREADY_TYPE::Cave);
            }
            return;
        }
        case eCAVE_STATE::Searching: return SetVisibleCaveInfo(true, caveId);
        // A finished search needs no question: the reward is requested straight away.
        case eCAVE_STATE::Finished: return g_Http->SendCaveRewardReq(caveId);
    }
}

void NUiGameCave::OnBuyBtnUp(int index) {
    const int caveId = m_CaveItems[index].m_nCaveID;
    const stCaveInfo* cave = g_pNMyInfo->GetCaveInfoID(caveId);
    if (caveId < 0 || !cave) return;
    // The price button has its own action only during a search; otherwise it does the same as the
    // main button, which for a locked cave asks about opening it.
    if (GetCaveState(*cave) != eCAVE_STATE::Searching) return OnSelectBtnUp(index);
    m_nSelectCaveID = caveId;
    // Computed afresh at the tap, so the check and the question use the same current price. Having
    // exactly that much cash is enough.
    const int price = NHelper::GetCaveNowEndPrice(static_cast<float>(WholeSeconds(*cave)));
    if (g_pNMyInfo->m_nCash < price) {
        ShowNotEnoughCash(eLOBBY_UI_TYPE::Cave);
        return;
    }
    const std::string name = CaveName(caveId);
    AskToConfirm(ePOPUP_TYPE::AskFinishCaveNow, nullptr,
                 name.empty() ? name : GameText(kAskFinishNow, NHelper::GetCommaString(price), name), caveId);
}

// Uses the same popup as SetVisibleCaveReward, so hiding through either method closes it whichever
// content it shows.
void NUiGameCave::SetVisibleCaveInfo(bool show, int caveId) {
    if (!show) return g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::CaveResult);
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpCaveResult>()) popup->SetVisibleCaveInfo(true, caveId);
}

// The items pointer is passed straight on to the popup and is not kept by this screen.
void NUiGameCave::SetVisibleCaveReward(bool show, int caveId, const Finds* items) {
    if (!show) return g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::CaveResult);
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpCaveResult>()) {
        popup->SetVisibleCaveReward(true, caveId, items);
    }
}

// Does nothing when the cave is not in one of the current rows, for instance because another area
// is selected.
void NUiGameCave::PlayCaveOpenAni(int caveId) {
    for (int i = 0; i < kRowCount; ++i) {
        stUiCaveItem& row = m_CaveItems[i];
        if (row.m_nCaveID != caveId) continue;
        Hide(row.m_UiPaneLock);
        // Without the animation, or off the stage where it would never run to its end, there is nothing to wait for,
        // so the indicator is not raised: the lock is simply gone when the screen comes back.
        if (!row.m_UiPaneOpenAni || !isRunning()) return;
        // The end handler takes the row's index and finds the row again when it runs.
        const bool loaded =
            row.m_AniOpen.Load(row.m_UiPaneOpenAni, "unlock.nani", {.onEnd = [this, i] { OnPlayCaveAniEnd(i); }});
        if (!loaded || !row.m_AniOpen.GetPlayer()->GetMotion(kOpenMotion)) return;
        // Raised only once the motion is known to exist, since its end is what lowers the
        // indicator, and before Play, so that an end reported during Play finds it raised.
        m_OpenAniBusy.Raise();
        Show(row.m_UiPaneOpenAni);
        row.m_AniOpen.Play(kOpenMotion);
        return;
    }
}

// A lock that is still breaking when the screen goes never ends its animation; the screen lets the touches go.
void NUiGameCave::onExit() {
    // OnPlayCaveAniEnd will not run for an interrupted animation, so its pane is hidden here;
    // otherwise a half-broken lock would still be there on return.
    if (m_OpenAniBusy.IsRaised()) {
        for (stUiCaveItem& row : m_CaveItems) Hide(row.m_UiPaneOpenAni);
    }
    m_OpenAniBusy.Lower();
    NUiGame::onExit();
}

// The normal end of what PlayCaveOpenAni began; onExit does the same work when the screen leaves
// first.
void NUiGameCave::OnPlayCaveAniEnd(int row) {
    m_OpenAniBusy.Lower();
    Hide(m_CaveItems[row].m_UiPaneOpenAni);
}
