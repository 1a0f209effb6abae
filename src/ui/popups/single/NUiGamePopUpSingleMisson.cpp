/*
 * Builds the rows from one template while the popup is set up, and fills them later from the
 * mission table and the player's chapter record. AddItem stores the widgets of each row in m_Rows;
 * SetItem works out which mission a row shows and sets its texts, bar, claim button and reward.
 * SetChapter has to come before SetItem, because the mission number derives from the chapter. A
 * claim only sends a request, so the row changes when it is next filled. m_nTipRow keeps at most
 * one tip open.
 */
#include "ui/popups/single/NUiGamePopUpSingleMisson.h"

#include <algorithm>

#include "core/SafeRate.h"
#include "data/GameText.h"
#include "data/MissionTables.h"
#include "engine/actions/Actions.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiProgressBar.h"
#include "ui/toolkit/widgets/NUiScrollView.h"

namespace {

enum Tag {
    kCloseButton = 2,
    kScroll = 4,
    kFrame = 5,
    kRow = 6,
    kTip = 7,
    kTipName = 10,
    kTipValue = 11,
    kIcon = 13,
    kTitle = 15,
    kInfo = 16,
    kRewardCaption = 17,
    kBar = 20,
    kCount = 23,
    kRewardSlot = 24,
    kClaimButton = 33,
    kClaimable = 34,
    kNotClaimable = 35,
    kCleared = 36,
    kClaimCaption = 37,
    kTipButton = 38,
};

enum Text { kReward = 340, kClaim = 341 };

// Every popup has the toolkit's own row step as a member, which would hide a constant of that name here.
constexpr int kMissionRowTagStep = 10000;
// Opening and closing share this tag, so that either can stop the other before it starts.
constexpr int kTipActionTag = 7;
constexpr float kTipSeconds = 0.25f;
constexpr float kTipClosed = 0.1f;
constexpr engine::Color3 kGreyCaption{128, 128, 128};

constexpr stUiRewardSlot::Tags kRewardTags{
    .pane = kRewardSlot, .background = 25, .portrait = 29, .icon = 27, .grade = 31, .count = 32};

}  // namespace

void NUiGamePopUpSingleMisson::CustomizeByType() {
    NUiPane* rowTemplate = Find(kRow);
    const float height = GetSize(rowTemplate).height;
    m_UiScroll = Find<NUiScrollView>(kScroll);
    if (m_UiScroll && rowTemplate) {
        // The rows hang from the top of the taller container, and the view starts there.
        const float d = kRowCount * height - GetSize(Find(kFrame)).height;
        // With rows 100 high and a frame of 400, the container is 600 and d is 200. The template
        // moves up by 200 and the container down by 200, so the first row appears where the
        // template stood.
        m_UiScroll->setContainerSize({m_UiScroll->getContentSize().width, kRowCount * height}, false);
        SetPositionY(rowTemplate, GetPosition(rowTemplate).y + d);
        m_UiScroll->setLocateContainer({0, -d});
    }
    BindTap(kCloseButton, [this] { Close(); });
    // Comes last, because AddItem takes the origin of its rows from the template position raised
    // above.
    AddItem();
}

void NUiGamePopUpSingleMisson::AddItem() {
    NUiPane* rowTemplate = Find(kRow);
    const engine::Vec2 origin = GetPosition(rowTemplate);
    const float height = GetSize(rowTemplate).height;
    for (int i = 0; i < kRowCount; ++i) {
        const WidgetScope widgets = AddRow(rowTemplate, i, kMissionRowTagStep);
        stMissionList& row = m_Rows[i];
        row.m_UiPane = widgets.GetRootPane();
        SetPosition(row.m_UiPane, {origin.x, origin.y - static_cast<float>(i) * height});
        row.m_UiPaneIcon = widgets.Find(kIcon);
        row.m_UiPaneClear = widgets.Find(kCleared);
        row.m_UiResizeGetOn = widgets.Find(kClaimable);
        row.m_UiResizeGetOff = widgets.Find(kNotClaimable);
        row.m_UiTextTitle = widgets.FindText(kTitle);
        row.m_UiTextInfo = widgets.FindText(kInfo);
        row.m_UiTextGet = widgets.FindText(kClaimCaption);
        row.m_UiTextCount = widgets.FindText(kCount);
        // The row index is bound to the tap and comes back as the argument of OnGetUp, which uses
        // it on m_Rows unchecked.
        row.m_UiBtnGet = widgets.BindTap(kClaimButton, &NUiGamePopUpSingleMisson::OnGetUp, i);
        row.m_UiBar = widgets.Find<NUiProgressBar>(kBar);
        row.m_UiPaneTip = widgets.Find(kTip);
        row.m_UiTextTipName = widgets.FindText(kTipName);
        row.m_UiTextTipValue = widgets.FindText(kTipValue);
        row.m_UiBtnTip = widgets.BindTap(kTipButton, &NUiGamePopUpSingleMisson::OnTipUp, i);
        row.m_Reward.Bind(widgets, kRewardTags);
        widgets.SetCaptions({{kRewardCaption, kReward}, {kClaimCaption, kClaim}});
        Hide(row.m_UiPaneTip);
    }
}

void NUiGamePopUpSingleMisson::SetItem(int i) {
    if (i < 0 || i >= kRowCount) return;
    stMissionList& row = m_Rows[i];
    // Missions are numbered from 1 across the chapters: with six to a chapter, row 2 of chapter 3
    // gets 2 + 1 + 12 = 15. The number is stored before the checks below, so the row keeps it even
    // if nothing is filled.
    row.m_nMissionID = i + 1 + (m_nChapter - 1) * kSingleMissionCount;
    const TblSingleMission* mission = g_pNTblSingleMission->GetRecord(row.m_nMissionID);
    if (row.m_nMissionID < 0 || !mission) return;
    const std::string title = SingleMissionTitle(mission->missionId);
    const stSingleModeInfo* chapter = g_pNMyInfo->GetSingleModeInfoNID(mission->chapterId);
    if (title.empty() || !chapter) return;
    // The record keeps the chapter's missions in their order.
    const stSingleMissionInfo& progress = chapter->Mission[i];

    SetFrame(row.m_UiPaneIcon, mission->iconIndex);
    SetText(row.m_UiTextTitle, title);
    SetText(row.m_UiTextInfo, SingleMissionDescription(mission->missionId));
    if (row.m_UiTextCount && row.m_UiBar) {
        // Progress past the goal is capped in both places: 7 of 5 gives a full bar and the text
        // "5/5".
        SetRate(row.m_UiBar, std::min(1.0f, SafeRate(progress.nCount, mission->goalCount)));
        SetText(row.m_UiTextCount,
                FormatText("%d/%d", std::min(progress.nCount, mission->goalCount), mission->goalCount));
    }
    // Rows are refilled in place, so each case sets the button, both of its pictures, the caption
    // and the cleared mark, whatever the previous state left behind.
    switch (progress.nState) {
        case MissionState::NotStarted:
        case MissionState::InProgress:
            SetEnabled(row.m_UiBtnGet, false);
            ShowEither(false, row.m_UiResizeGetOn, row.m_UiResizeGetOff);
            Hide(row.m_UiPaneClear);
            Show(row.m_UiTextGet);
            SetFontColor(row.m_UiTextGet, kGreyCaption);
            break;
        case MissionState::RewardReady:
            SetEnabled(row.m_UiBtnGet, true);
            ShowEither(true, row.m_UiResizeGetOn, row.m_UiResizeGetOff);
            Hide(row.m_UiPaneClear);
            Show(row.m_UiTextGet);
            SetFontColor(row.m_UiTextGet, engine::kWhite);
            break;
        case MissionState::Rewarded:
            SetEnabled(row.m_UiBtnGet, false);
            Hide({row.m_UiResizeGetOn, row.m_UiResizeGetOff, row.m_UiTextGet});
            Show(row.m_UiPaneClear);
            break;
    }
    NUiHelper::SetShopTip(row.m_UiTextTipName, row.m_UiTextTipValue, mission->rewardType, mission->rewardId);
    NUiHelper::SetRewardItemInfo(row.m_Reward, mission->rewardType, mission->rewardId, mission->rewardCount, true);
}

// Matches against the numbers that SetItem stored. A row that was never filled still holds 0, and
// a mission of another chapter changes nothing.
void NUiGamePopUpSingleMisson::UpdateMissionInfo(int missionId) {
    for (int i = 0; i < kRowCount; ++i) {
        if (m_Rows[i].m_nMissionID == missionId) SetItem(i);
    }
}

void NUiGamePopUpSingleMisson::OnGetUp(int row) {
    g_Http->SendGetSingleModeRewardReq(m_Rows[row].m_nMissionID);
}

// A tap on the open row's button closes its tip; a tap on another row's closes the old tip first.
// With row 2 open, tapping row 4 closes 2 and sets m_nTipRow to 4.
void NUiGamePopUpSingleMisson::OnTipUp(int row) {
    if (row == m_nTipRow) {
        CloseTip(row);
        m_nTipRow = -1;
        return;
    }
    if (m_nTipRow >= 0) CloseTip(m_nTipRow);
    m_nTipRow = row;
    NUiPane* tip = m_Rows[row].m_UiPaneTip;
    if (!tip) return;
    using namespace engine::act;
    // A closing still under way must stop here, or the hide at its end would take away the tip
    // just opened.
    tip->stopActionByTag(kTipActionTag);
    Show(tip);
    tip->setScaleY(kTipClosed);
    tip->runAction(EaseBackOut(ScaleTo(kTipSeconds, 1, 1)), kTipActionTag);
}

void NUiGamePopUpSingleMisson::CloseTip(int row) {
    NUiPane* tip = m_Rows[row].m_UiPaneTip;
    if (!tip) return;
    using namespace engine::act;
    tip->stopActionByTag(kTipActionTag);
    // The shrinking starts from full height, even if the opening was cut short.
    tip->setScaleY(1);
    // The tip is hidden only after the shrinking ends, so that the movement can be seen.
    tip->runAction(Sequence(EaseBackIn(ScaleTo(kTipSeconds, 1, kTipClosed)), [tip] { tip->setVisible(false); }),
                   kTipActionTag);
}
