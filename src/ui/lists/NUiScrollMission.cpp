/*
 * Shows the missions of the selected tab and acts on taps: a reward that is ready is requested
 * from the server, and a mission in progress opens the screen it leads to. A row is filled from
 * two sources, the player's progress in g_pNMyInfo and the chart in g_pNTblMission, joined by the
 * mission's id. The row keeps that id and its list, with which OnSlotBtnUp finds the progress
 * again. Tips are tracked separately by row number, and m_nOpenTip records the one that is open.
 */
#include "ui/lists/NUiScrollMission.h"

#include <algorithm>

#include "battle/stage/NStage.h"
#include "core/ToInt.h"
#include "data/GameText.h"
#include "data/MissionTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "state/records/ShopRecords.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/screens/shop/Purchase.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kTip = 27,
    kTipName = 30,
    kTipValue = 31,
    kBackground = 32,
    kIcon = 33,
    kIconEdge = 34,
    kName = 35,
    kDescription = 36,
    kProgressCaption = 37,
    kProgressGroup = 38,
    kProgressBar = 40,
    kProgress = 43,
    kActionButton = 52,
    kClaimLook = 53,
    kNotClaimableLook = 54,
    kShortcutLook = 55,
    kFinishedMark = 56,
    kActionCaption = 57,
    kTipButton = 58,
};

enum Text { kProgressText = 340, kClaim = 341, kGo = 1910 };

constexpr stUiRewardSlot::Tags kRewardTags{
    .pane = 44, .background = 45, .portrait = 47, .icon = 48, .grade = 50, .count = 51};

constexpr engine::Color3 kLit{255, 255, 255};
constexpr engine::Color3 kDim{120, 120, 120};

using Screen = eLOBBY_UI_TYPE;

// Where a mission in progress leads, by its sub type.
struct stShortcut {
    MissionSubType subType;
    Screen screen;
    int invenMenu = NUiGameLobbyMgr::kNoMenu;
};

// A sub type that is not listed has no shortcut, and OpenShortcut does nothing for it. An entry
// without a third value keeps kNoMenu; the two that lead to Inven differ only in the tab.
constexpr stShortcut kShortcuts[] = {
    {MissionSubType::WorldBattle, Screen::WorldMap},
    {MissionSubType::SkillUp, Screen::Inven, NUiGameInven::kSkillTab},
    {MissionSubType::SendStamina, Screen::Friend},
    {MissionSubType::EventShopBuy, Screen::EventShop},
    {MissionSubType::CaveSearch, Screen::Cave},
    {MissionSubType::Gacha, Screen::Gotcha},
    {MissionSubType::ItemEnhance, Screen::Inven, NUiGameInven::kItemTab},
    {MissionSubType::ArenaBattle, Screen::Arena},
    {MissionSubType::HellGateBattle, Screen::HellGate},
    {MissionSubType::ColloseumBattle, Screen::Colloseum},
};

void OpenShortcut(MissionSubType subType) {
    const auto* shortcut = std::ranges::find(kShortcuts, subType, &stShortcut::subType);
    if (shortcut == std::end(kShortcuts)) return;
    NUiGameLobbyMgr& switchboard = screens::Switchboard();
    // Set before the screen is opened, for the event shop as well as for the others.
    switchboard.m_eMissionReturnType = shortcut->screen;
    // Shortcuts without a tab leave the last value of m_nInvenStatusMenu alone.
    if (shortcut->invenMenu != NUiGameLobbyMgr::kNoMenu) switchboard.m_nInvenStatusMenu = shortcut->invenMenu;
    // The event shop opens through its own call, which also takes the mission screen as an
    // argument. The return keeps SetLobbyUiVisible from running as well.
    if (shortcut->screen == Screen::EventShop) {
        switchboard.ShowEventShop(ShopKind::Event, Screen::Mission);
        g_pNStage->PlayEffectSound("FX_Eventshop");
        return;
    }
    switchboard.SetLobbyUiVisible(shortcut->screen);
}

// A mission not yet started counts too, so outside the event list its button already works as a
// shortcut.
bool IsInProgress(MissionState state) {
    return state == MissionState::NotStarted || state == MissionState::InProgress;
}

// One button has four looks, and each known state shows exactly one: claimable, finished, or,
// while in progress, not claimable for an event and shortcut for the rest. All four are set at
// each fill because the row may have shown another state before.
void ShowAction(const stMissionItem& row, MissionState state, bool event) {
    const bool inProgress = IsInProgress(state);
    Show(row.m_UiPaneGetText, state != MissionState::Rewarded);
    // Event missions offer no shortcut: in progress, a daily mission reads kGo, while an event
    // mission reads kClaim, greyed out.
    SetTextTable(row.m_UiPaneGetText, event || !inProgress ? kClaim : kGo);
    if (row.m_UiBtnGet) {
        Show(row.m_UiResizePaneGetBtnImg, state == MissionState::RewardReady);
        Show(row.m_UiPaneClearBtnImg, state == MissionState::Rewarded);
        Show(row.m_UiResizePaneNotGetBtnImg, event && inProgress);
        Show(row.m_UiResizePaneShortCutBtnImg, !event && inProgress);
    }
    // A state that the game does not know is greyed out, rather than keeping the look of the row's last mission.
    const bool live = state == MissionState::RewardReady || (inProgress && !event);
    // Colour and touch follow the same flag, so a dim caption goes with a button that takes no
    // taps.
    SetFontColor(row.m_UiPaneGetText, live ? kLit : kDim);
    SetTouchEnabled(row.m_UiBtnGet, live);
}

}  // namespace

int NUiScrollMission::GetMaxUiItemCount() const {
    // The mission screen's sub-type is its tab.
    switch (static_cast<MissionList>(m_pUiGame ? m_pUiGame->GetSubUiType() : NUiGame::kNoSubUiType)) {
        // Three of the tabs and the default are counted from the chart, achievements from the
        // player's data. Where a count exceeds the missions that the player has, SetItemInfo finds
        // none for the surplus rows and hides them.
        case MissionList::Daily: return g_pNTblMission->GetDayCount();
        case MissionList::Weekly: return g_pNTblMission->GetWeekCount();
        case MissionList::Achievement: return g_pNMyInfo->GetMissionAccrueCount();
        case MissionList::Event: return g_pNTblMission->GetEventCount();
        default: return g_pNTblMission->GetCount();
    }
}

void NUiScrollMission::BindRow(stMissionItem& row, const WidgetScope& widgets) {
    row.m_UiPane = widgets.GetRootPane();
    row.m_UiPaneBg = widgets.Find<NUiResizePane>(kBackground);
    row.m_UiPaneItemIcon = widgets.Find(kIcon);
    row.m_UiPaneItemIconEdge = widgets.Find(kIconEdge);
    row.m_UiTextItemTitle = widgets.FindText(kName);
    row.m_UiTextItemInfo = widgets.FindText(kDescription);
    row.m_UiTextCountTitle = widgets.FindText(kProgressCaption);
    row.m_UiPaneItemCountPane = widgets.Find(kProgressGroup);
    row.m_UiTextItemCountText = widgets.FindText(kProgress);
    row.m_UiBarItemCountBar = widgets.Find<NUiProgressBar>(kProgressBar);
    row.m_UiPaneGetText = widgets.FindText(kActionCaption);
    row.m_UiResizePaneGetBtnImg = widgets.Find<NUiResizePane>(kClaimLook);
    row.m_UiResizePaneNotGetBtnImg = widgets.Find<NUiResizePane>(kNotClaimableLook);
    row.m_UiResizePaneShortCutBtnImg = widgets.Find<NUiResizePane>(kShortcutLook);
    row.m_UiPaneClearBtnImg = widgets.Find(kFinishedMark);
    row.m_UiPaneTip = widgets.Find(kTip);
    row.m_UiTextTipName = widgets.FindText(kTipName);
    row.m_UiTextTipValue = widgets.FindText(kTipValue);
    row.m_Reward.Bind(widgets, kRewardTags);
    // Binding by reference relies on m_Rows being a deque, whose elements stay in place when rows
    // are added at the end.
    row.m_UiBtnGet = widgets.BindTap(kActionButton, &NUiScrollMission::OnSlotBtnUp, std::cref(row));
    // AddItem has already counted this row when it calls BindRow, so the first row sees a count of
    // 1 and binds number 0. The number names the row itself and stays the same whichever mission
    // it shows.
    row.m_UiBtnTip = widgets.BindTap(kTipButton, &NUiScrollMission::OnTipUp, GetUiListCount() - 1);
}

void NUiScrollMission::SetItemInfo(stMissionItem& row, int index) {
    const auto list = static_cast<MissionList>(m_pUiGame ? m_pUiGame->GetSubUiType() : 0);
    const stMissionInfo* mission = g_pNMyInfo->GetMissionInfoIdx(index, list);
    // Both the progress and its chart record are needed; if either is missing, the row counts as
    // having no mission.
    const TblMission* chart = mission && mission->nID >= 0 ? g_pNTblMission->GetRecord(mission->nID) : nullptr;
    // A row without a mission is hidden and forgets the last one, so that its button cannot claim it again.
    if (!chart) {
        row.m_nMissionID = 0;
        Hide(row.m_UiPane);
        return;
    }
    row.m_nMissionID = chart->missionId;
    // Kept with the id because OnSlotBtnUp looks the mission up by both.
    row.m_eList = mission->eList;
    // Brings back a row that was hidden for want of a mission, while one past the count stays
    // hidden.
    Show(row.m_UiPane, index < GetMaxUiItemCount());

    // A mission without a name row shows none, rather than the name of the mission that the row showed before.
    SetText(row.m_UiTextItemTitle, MissionName(chart->missionId));
    SetText(row.m_UiTextItemInfo, GameText(chart->descStringId));
    SetTextTable(row.m_UiTextCountTitle, kProgressText);
    if (row.m_UiTextItemCountText) {
        // The count shown stops at the goal: 7 of 5 reads "5/5".
        SetText(row.m_UiTextItemCountText,
                FormatText("%d/%d", std::min(mission->nCount, chart->goalCount), chart->goalCount));
        // With 3 of 5 the rate is 0.6. A goal of 0 gives an empty bar instead of a division by
        // zero.
        SetRate(row.m_UiBarItemCountBar,
                chart->goalCount > 0 ? static_cast<float>(mission->nCount) / static_cast<float>(chart->goalCount) : 0);
    }
    ShowAction(row, mission->eState, mission->eList == MissionList::Event);
    SetFrame(row.m_UiPaneItemIcon, chart->iconIndex);
    if (row.m_UiTextTipName && row.m_UiTextTipValue) {
        NUiHelper::SetShopTip(row.m_UiTextTipName, row.m_UiTextTipValue, chart->rewardType, chart->rewardId);
    }
    NUiHelper::SetRewardItemInfo(row.m_Reward, chart->rewardType, chart->rewardId, chart->rewardCount, true, -1);
}

void NUiScrollMission::OnSlotBtnUp(const stMissionItem& row) {
    // The id is 0 in a row that shows no mission.
    if (row.m_nMissionID < 1) return;
    // The state is read at the time of the tap and not remembered from the fill, so the choice
    // below follows the current progress.
    const stMissionInfo* mission = g_pNMyInfo->GetMissionInfonId(row.m_nMissionID, row.m_eList);
    if (!mission) return;
    if (mission->eState == MissionState::RewardReady) {
        g_Http->SendMissionRewardReq(row.m_nMissionID);
    } else if (IsInProgress(mission->eState)) {
        OpenShortcut(mission->eSubType);
    }
}

// Keeps at most one tip recorded as open. With row 2 open, a tap on row 5 closes 2 and opens 5; a
// second tap on 5 closes it and leaves kNoTip.
void NUiScrollMission::OnTipUp(int row) {
    if (row == m_nOpenTip) {
        CloseShopTip(GetTip(row));
        m_nOpenTip = kNoTip;
        return;
    }
    if (m_nOpenTip != kNoTip) CloseShopTip(GetTip(m_nOpenTip));
    OpenShopTip(GetTip(row));
    m_nOpenTip = row;
}

// Takes the row's number in the order of building, not the index of a mission; a number outside
// the rows gives null.
NUiPane* NUiScrollMission::GetTip(int row) const {
    return row >= 0 && row < SizeOf(m_Rows) ? m_Rows[row].m_UiPaneTip.get() : nullptr;
}

void NUiScrollMission::OnTipOff() {
    // Goes through all rows by what is visible, not by m_nOpenTip alone, so no tip is left
    // showing.
    for (const stMissionItem& row : m_Rows) {
        if (!IsVisible(row.m_UiPaneTip)) continue;
        // Running actions are stopped first, so that none goes on changing the tip after it is
        // hidden.
        row.m_UiPaneTip->stopAllActions();
        Hide(row.m_UiPaneTip);
    }
    // Without this reset, the next tap on the row that was open would count as closing it.
    m_nOpenTip = kNoTip;
}
