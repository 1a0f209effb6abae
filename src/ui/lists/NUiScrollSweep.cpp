/*
 * Shows the results of a sweep, one row per record, and reveals the rows one after another.
 * SetItemInfo fills each row but leaves it collapsed and hidden. OnShowOpenAction then starts a
 * chain of timed callbacks: a row stretches open, its contents and sparks appear, the list moves
 * up, and the next row begins. m_nOpenStep is the row in turn, m_bOpening blocks a second start,
 * and m_Busy is held from the first row to the end of the last.
 */
#include "ui/lists/NUiScrollSweep.h"

#include <algorithm>

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "engine/actions/Actions.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/animation/NParticle.h"

using namespace engine::act;

namespace {

enum Tag {
    kMain = 14,
    kContents = 17,
    kGoldGroup = 18,
    kGold = 19,
    kCaption = 20,
    kExpGroup = 21,
    kExp = 22,
    kRewardStrip = 23,
    kReward = 24,
    kEventMark = 33,
    kNoReward = 34,
    kLevelUp = 35,
    kGoldBonus = 36,
    kExpBonus = 39,
};

enum Text { kRunNumber = 1907, kNothingFound = 1908, kSweepBonus = 1909 };

constexpr stUiRewardSlot::Tags kRewardTags{
    .pane = kReward, .background = 25, .portrait = 28, .icon = 29, .grade = 31, .count = 32};
// The rewards of one row take up the usual step.
constexpr int kRewardTagStep = WidgetScope::kRowTagStep;
// The reward slots inside a row are already spread over several usual row steps, so the rows
// themselves need a much larger one to keep their tags apart.
constexpr int kSweepRowTagStep = 10000;
constexpr int kSparksTagOffset = 1000;

constexpr float kRewardGap = 8;
constexpr int kEventMarkZ = 100;
constexpr float kCollapsedScale = 0.1f;
// The first row opens this far down, and the list rises by as much for the closing row.
constexpr float kHeadroom = 100;
constexpr float kOpenSeconds = 0.2f;
constexpr float kLookSeconds = 0.5f;
constexpr float kMoveSeconds = 0.3f;

float GetRewardStep(const NUiPane& slot) {
    return slot.getContentSize().width + kRewardGap;
}

void CopyRewardSlot(const WidgetScope& widgets) {
    NUiPane* first = widgets.Find(kReward);
    if (!first) return;
    for (int k = 1; k < kMaxSweepRewards; ++k) {
        // With a slot 60 wide the step is 68, so the third slot stands 136 to the right of the
        // first.
        SetPositionX(widgets.AddRow(first, k, kRewardTagStep).GetRootPane(),
                     first->getPositionX() + static_cast<float>(k) * GetRewardStep(*first));
    }
}

// Returns the last slot that shows hero pieces, or null.
const stUiRewardSlot* ShowRewards(const stUiSweepList& row, const stSweepInfoList& run) {
    if (const NUiPane* first = row.m_Rewards.front().m_UiPane) {
        // The strip is as wide as the rewards shown: three at a step of 68 make 204.
        SetWidth(row.m_UiPaneReward, static_cast<float>(run.nRewardNum) * GetRewardStep(*first));
    }
    SetTextTable(row.m_UiTextNotGet, kNothingFound);
    Show(row.m_UiTextNotGet, run.nRewardNum <= 0);

    const stUiRewardSlot* pieces = nullptr;
    for (int k = 0; k < kMaxSweepRewards; ++k) {
        const stUiRewardSlot& slot = row.m_Rewards[k];
        Show(slot.m_UiPane, k < run.nRewardNum);
        // Slots past the run's count are only hidden, and no reward is read for them.
        if (k >= run.nRewardNum) continue;
        NUiHelper::SetRewardItemInfo(slot, run.nRewardType[k], run.nRewardID[k], run.nRewardValue[k], false);
        if (run.nRewardType[k] == eREWARD_TYPE::HeroPieces) pieces = &slot;
    }
    return pieces;
}

void UpdateEventMark(NUiPane* mark, const stUiRewardSlot* pieces) {
    // Hidden before the checks, so that a refilled row does not keep a mark from its last record.
    Hide(mark);
    const int cityId = g_pNStage->GetMapID();
    if (!mark || !pieces || cityId <= 0 || !g_pNMyInfo->GetIsEventWorldMap(cityId)) return;
    mark->setPosition(GetPosition(pieces->m_UiPane));
    mark->setLocalZOrder(kEventMarkZ);
    ShowPieceEventMark(mark);
}

}  // namespace

NUiScrollSweep::NUiScrollSweep() {
    // Set in the constructor, because the step has to be known before the rows are bound.
    m_nRowTagStep = kSweepRowTagStep;
}

int NUiScrollSweep::GetMaxUiItemCount() const {
    // Every shown record has a row of its own, so the server's count of runs is not taken as it comes.
    return std::min(SizeOf(g_pNMyInfo->m_vecSweepList), WidgetScope::kMaxRows);
}

void NUiScrollSweep::BindRow(stUiSweepList& row, const WidgetScope& widgets) {
    row.m_UiTextMoney = widgets.FindText(kGold);
    row.m_UiTextEXP = widgets.FindText(kExp);
    row.m_UiTextCount = widgets.FindText(kCaption);
    row.m_UiPaneLvUP = widgets.Find(kLevelUp);
    row.m_UiPaneReward = widgets.Find(kRewardStrip);
    row.m_UiPaneEXP = widgets.Find(kExpGroup);
    row.m_UiPaneMoney = widgets.Find(kGoldGroup);
    row.m_UiTextNotGet = widgets.FindText(kNoReward);
    row.m_UiPaneMain = widgets.Find(kMain);
    row.m_UiPanevisible = widgets.Find(kContents);
    row.m_GoldBonus.Bind(widgets, kGoldBonus);
    row.m_ExpBonus.Bind(widgets, kExpBonus);
    row.m_UiPaneHeroBonus = widgets.Find(kEventMark);

    // The later rows are copies of the first, and so have its seven slots.
    if (&row == &m_Rows.front()) CopyRewardSlot(widgets);
    // Slots after the first exist only once CopyRewardSlot has made them, so this loop must come
    // after it.
    for (int k = 0; k < kMaxSweepRewards; ++k) row.m_Rewards[k].Bind(widgets.Shifted(k * kRewardTagStep), kRewardTags);
}

void NUiScrollSweep::SetItemInfo(stUiSweepList& row, int index) {
    const stSweepInfoList* run = g_pNMyInfo->GetSweepListIdx(index);
    if (!run) return;
    // The last record is the sweep's bonus and not a run: of five records, index 4 gets the bonus
    // caption and shows neither gold nor experience.
    const bool closing = index == SizeOf(g_pNMyInfo->m_vecSweepList) - 1;

    Show({row.m_UiPaneEXP, row.m_UiPaneMoney, row.m_UiTextEXP, row.m_UiTextMoney}, !closing);
    Show(row.m_UiPaneLvUP, run->bLevelUp);
    SetText(row.m_UiTextCount, closing ? GameText(kSweepBonus) : GameText(kRunNumber, run->nRound));
    SetCommaNumber(row.m_UiTextMoney, run->nAddGold);
    SetNumber(row.m_UiTextEXP, run->nAddExp);
    UpdateEventMark(row.m_UiPaneHeroBonus, ShowRewards(row, *run));
    row.m_GoldBonus.Update(ResultBonus::Gold, !closing);
    row.m_ExpBonus.Update(ResultBonus::Exp, !closing);

    if (row.m_UiPaneMain && row.m_UiPanevisible) {
        // The starting state of the reveal: OnShowOpenAction shows the main pane and stretches it
        // from a tenth of its height, and OnItemOpenAction shows the contents. A row lacking
        // either part is left as it is.
        row.m_UiPaneMain->setScaleY(kCollapsedScale);
        Hide({row.m_UiPaneMain, row.m_UiPanevisible});
    }
}

void NUiScrollSweep::OnShowOpenAction() {
    // With no rows this returns before m_Busy is raised, which matters because only the end of a
    // last row lowers it again.
    if (m_bOpening || m_nOpenStep >= GetUiListCount()) return;
    m_bOpening = true;
    if (m_nOpenStep == 0) {
        m_Busy.Raise();
        getUiPaneItem()->setPositionY(getUiPaneItem()->getPositionY() - kHeadroom);
    }

    NUiPane* main = m_Rows[m_nOpenStep].m_UiPaneMain;
    // A row without the part that opens is passed over, so that the reveal still ends and input comes back.
    if (!main) {
        OnEndOpenAction();
        return;
    }
    main->setVisible(true);
    // The contents appear only at full height, and the pause after them gives time to read the row
    // before the list moves.
    main->runAction(Sequence(ScaleTo(kOpenSeconds, 1.0f), Call(this, &NUiScrollSweep::OnItemOpenAction),
                             Delay(kLookSeconds), Call(this, &NUiScrollSweep::OnEndOpenAction)));
}

void NUiScrollSweep::OnItemOpenAction() {
    const stUiSweepList& row = m_Rows[m_nOpenStep];
    Show(row.m_UiPanevisible);

    NUiPane& main = *row.m_UiPaneMain;
    const int sparksTag = main.getTag() + kSparksTagOffset;
    // Sparks left from an earlier opening carry the same tag and are removed before new ones are
    // added.
    main.removeChildByTag(sparksTag);
    if (NParticle* sparks = PlayParticles(&main, "PA_stagetitle.spar")) {
        sparks->setTag(sparksTag);
        sparks->setPosition({main.getContentSize().width / 2, main.getContentSize().height / 2});
    }
}

void NUiScrollSweep::OnEndOpenAction() {
    // The step advances before the count is taken. With three rows, the first end leaves 2 and
    // lifts the list by a row's height, the second leaves 1 and lifts it by the headroom of 100,
    // and the third leaves 0 and ends the reveal.
    const int rowsLeft = GetUiListCount() - ++m_nOpenStep;
    if (rowsLeft == 0) {
        m_Busy.Lower();
        return;
    }
    // An action moves the container behind the view's back, so it is neither clamped nor recycled.
    const float rise = rowsLeft == 1 ? kHeadroom : GetSize(m_Rows.front().m_UiPaneMain).height;
    getUiPaneItem()->runAction(Sequence(MoveBy(kMoveSeconds, {0, rise}), Call(this, &NUiScrollSweep::OnEndMoveAction)));
}

void NUiScrollSweep::OnEndMoveAction() {
    // Must be cleared first, or the guard in OnShowOpenAction would stop the chain after one row.
    m_bOpening = false;
    OnShowOpenAction();
}
