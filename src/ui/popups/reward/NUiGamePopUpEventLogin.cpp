/*
 * Fills a calendar of up to seven days from the log-in event data in g_pNMyInfo and lets the
 * player claim a day's reward. CustomizeByType has UpdateInfo build the days and show their
 * states; a later call with false redoes the states alone. A claim tap just sends a request and
 * changes nothing here, so a new state shows at the next UpdateInfo. The days share one tip
 * bubble, which moves to the day that was tapped.
 */
#include "ui/popups/reward/NUiGamePopUpEventLogin.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/ItemTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kCloseButton = 5,
    kTitle = 7,
    kMailNote = 8,
    kPeriodText = 11,
    kRulesText = 12,
    // Those of the first day.
    kTipButton = 14,
    kClaimableMark = 15,
    kRewardSlot = 18,
    kDayText = 26,
    kClaimButton = 27,
    kClaimPlate = 28,
    kClaimCaption = 29,
    kClaimedMark = 30,
    kReachedMark = 31,

    kTip = 140,
    kTipName = 143,
    kTipValue = 144,
};

enum Text {
    kRewardMailed = 719,
    kDay = 1829,
    kEventLogin = 1841,
    kClaim = 1844,
    kClaimed = 1845,
    kRules = 1846,
    kPeriod = 1847,
};

constexpr int kMaxDays = 7;
// Day index 6 ends at tag 31 + 6 * 18 = 139, just below kTip at 140; an eighth day's tip button
// would land on kTip itself.
constexpr int kDayTagStep = 18;
constexpr int kNoGrade = -1;
constexpr int kLitPlate = 11;
constexpr int kGreyPlate = 164;
constexpr engine::Color3 kGreyCaption{140, 141, 143};
// In the space of the day's tip button.
constexpr engine::Vec2 kTipPoint{60, 113};

// Gives kNoGrade for a reward that is not an item, and for an item without a record in the table.
int GradeOf(const stEventLoginInfo& day) {
    const TblItem* item = day.eItemType == eREWARD_TYPE::Item ? g_pNTblItem->GetRecord(day.nItemID) : nullptr;
    return item ? item->grade : kNoGrade;
}

void ShowDayState(const WidgetScope& widgets, EventLoginState state, bool reached) {
    const bool claimable = state == EventLoginState::Claimable;
    const bool claimed = state == EventLoginState::Claimed;
    Show(widgets.Find(kClaimableMark), claimable);
    Show(widgets.Find(kReachedMark), reached);
    Show(widgets.Find(kClaimedMark), claimed);
    SetEnabled(widgets.Find(kClaimButton), claimable);

    const int plate = claimable ? kLitPlate : kGreyPlate;
    // The three slices are consecutive frames: 11, 12 and 13 when lit, 164, 165 and 166 when grey.
    SetSlices(widgets.Find<NUiResizePane>(kClaimPlate), {plate, plate + 1, plate + 2});
    NUiText* caption = widgets.FindText(kClaimCaption);
    // A day that is neither claimable nor claimed keeps the claim caption, but in grey and on a
    // disabled button.
    SetTextTable(caption, claimed ? kClaimed : kClaim);
    SetFontColor(caption, claimable ? engine::kWhite : kGreyCaption);
}

}  // namespace

void NUiGamePopUpEventLogin::CustomizeByType() {
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
    SetCaptions({{kTitle, kEventLogin}, {kMailNote, kRewardMailed}, {kRulesText, kRules}});
    SetText(FindText(kPeriodText), fmt::format("{}: {}~{}", GameText(kPeriod), g_pNMyInfo->m_strEventLoginStart,
                                               g_pNMyInfo->m_strEventLoginEnd));
    UpdateInfo(true);
    m_UiPaneTip = Find(kTip);
    Hide(m_UiPaneTip);
    m_UiTextTipName = FindText(kTipName);
    m_UiTextTipVal = FindText(kTipValue);
}

void NUiGamePopUpEventLogin::UpdateInfo(bool first) {
    const std::vector<stEventLoginInfo>& days = g_pNMyInfo->m_vecEventLoginInfo;
    for (int index = 0; index < std::min(SizeOf(days), kMaxDays); ++index) {
        const WidgetScope widgets = Shifted(index * kDayTagStep);
        if (first) InitDay(widgets, index, days[index]);
        // A day count of 3 marks indexes 0, 1 and 2 as reached, whatever their claim state.
        ShowDayState(widgets, days[index].eState, index < g_pNMyInfo->m_nEventLoginDayCount);
    }
}

void NUiGamePopUpEventLogin::InitDay(const WidgetScope& widgets, int index, const stEventLoginInfo& day) {
    SetTextTable(widgets.FindText(kDayText), kDay, day.nID);
    stUiRewardSlot slot;
    slot.Bind(widgets, kRewardSlot);
    NUiHelper::SetRewardItemInfo(slot, day.eItemType, day.nItemID, day.nItemCount, true, GradeOf(day));

    NUiButton* tipButton = widgets.BindTap(kTipButton, [this, index](NUiPane* sender) { OnTipUp(index, sender); });
    if (tipButton) tipButton->m_bPressLook = false;
    widgets.BindTap(kClaimButton, &NUiGamePopUpEventLogin::OnRewardUp, index);
}

void NUiGamePopUpEventLogin::OnTipUp(int index, NUiPane* sender) {
    const stEventLoginInfo* day = g_pNMyInfo->GetEventLoginInfoIdx(index);
    if (!day || !m_UiPaneTip) return;
    if (day->eItemType != eREWARD_TYPE::Item) return Hide(m_UiPaneTip);
    // A second tap on the same day toggles the bubble, whose place and text still stand from the
    // first.
    if (index == m_nTipDay) return Show(m_UiPaneTip, !m_UiPaneTip->isVisible());

    // The point goes from the button's space through world space into that of the bubble's parent,
    // because setPosition counts from the parent.
    m_UiPaneTip->setPosition(m_UiPaneTip->getParent()->convertToNodeSpace(sender->convertToWorldSpace(kTipPoint)));
    Show(m_UiPaneTip);
    m_nTipDay = index;
    NUiHelper::SetShopTip(m_UiTextTipName, m_UiTextTipVal, eREWARD_TYPE::Item, day->nItemID);
}

void NUiGamePopUpEventLogin::OnRewardUp(int index) {
    const stEventLoginInfo* day = g_pNMyInfo->GetEventLoginInfoIdx(index);
    // The request carries the day's own id, not its index in the list.
    if (day && day->eState == EventLoginState::Claimable) g_Http->SendRecvEventLoginRewardReq(day->nID);
}
