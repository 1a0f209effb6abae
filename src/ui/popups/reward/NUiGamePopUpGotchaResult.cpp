/*
 * Shows the results of a gacha draw as a board of chests that open one after another, then offers
 * the same kind of draw again. SetType builds the cells from the results in g_pNLobby and starts
 * the first chest; the events of a chest's animation show its reward and open the next chest, and
 * the end of the last reward's action leads to FinishReveal. m_Busy stays raised from SetType
 * until then, which keeps the back key from closing the board. A new draw is requested once this
 * popup has closed.
 */
#include "ui/popups/reward/NUiGamePopUpGotchaResult.h"

#include <algorithm>
#include <utility>

#include "core/NLobby.h"
#include "engine/actions/Actions.h"
#include "net/web/NHttpConnector.h"
#include "state/NChatInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/reward/GachaPrices.h"
#include "ui/screens/gacha/NUiGameGotcha.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/TemplateRows.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

enum Tag {
    kDimmer = 1,
    kBoard = 2,
    kDoneButton = 9,
    kDoneCaption = 11,
    kAgainButton = 12,
    kCurrency = 14,
    kPrice = 15,
    kDrawCount = 16,
    kTitle = 19,
    kCell = 20,
    kChest = 21,
    kGlow = 23,
    kTip = 24,
    kTipName = 27,
    kTipValue = 28,
    kTipButton = 36,
};

enum Text { kOk = 13, kDrawTen = 383, kTimes = 386, kSoulStonesGained = 763, kGiftInMail = 2022 };
enum ChestMotion { kClosedMotion = 0, kOpenMotion = 1 };
enum ChestEvent { kShowReward = 1, kOpenNext = 2 };

constexpr stUiRewardSlot::Tags kRewardTags{
    .pane = 22, .background = 29, .portrait = 31, .icon = 32, .grade = 34, .count = 35};
constexpr int kGlowMotion = 24;
constexpr int kColumns = 5;
// The board is a ten-draw's: up to ten cells, five a row in two rows. Results past the tenth, which the reply has
// already paid into the account, get no cell.
constexpr int kMostCells = kManyDraws;
constexpr engine::Vec2 kCellStep(206, -170);
constexpr float kPriceGap = 5;
constexpr float kTipSeconds = 0.25f;
constexpr float kFoldedTipScale = 0.1f;

// A bubble may still be on its way out when it is asked for again, and would then be hidden at the end of that.
void OpenTip(NUiPane* tip) {
    if (!tip) return;
    tip->stopAllActions();
    tip->setVisible(true);
    tip->setScale(kFoldedTipScale);
    tip->runAction(EaseBackOut(ScaleTo(kTipSeconds, 1.0f)));
}

void OnTipActionEnd(engine::Node* tip) {
    Hide(tip);
}

// Restores full scale first, so a bubble caught half open folds from its full size. The fold
// squeezes y to 0.1 and leaves x at 1, and the bubble is hidden when it ends.
void CloseTip(NUiPane* tip) {
    if (!tip) return;
    tip->stopAllActions();
    tip->setScale(1.0f);
    tip->runAction(Sequence(EaseBackIn(ScaleTo(kTipSeconds, 1.0f, kFoldedTipScale)), CallWithNode(OnTipActionEnd)));
}

}  // namespace

void NUiGamePopUpGotchaResult::SetType(bool cash) {
    // Each draw has a board of its own.
    if (!m_vecCell.empty()) return;
    // Set before ShowPrice and AddCell, which choose the price, the currency frame and the chest
    // by it.
    m_bCash = cash;
    m_Busy.Raise();
    Show(Find(kBoard));
    if (NUiPane* dimmer = Find(kDimmer)) dimmer->SetFill(true);
    SetCaptions({{kTitle, kDrawTen}, {kDoneCaption, kOk}});
    BindTap(kDoneButton, &NUiGamePopUpGotchaResult::OnDoneUp);
    BindTap(kAgainButton, &NUiGamePopUpGotchaResult::OnAgainUp);
    ShowPrice();

    TemplateRows cells(*this, kCell);
    cells.SetCount(std::min(g_pNLobby->GetGotchaResultCount(), kMostCells));
    cells.Arrange(kCellStep, kColumns);
    for (int i = 0; i < cells.GetCount(); ++i) AddCell(cells[i]);

    // Without cells no chest would ever lead to FinishReveal, and m_Busy would stay raised.
    m_vecCell.empty() ? FinishReveal() : PlayManyItemOpen();
}

void NUiGamePopUpGotchaResult::ShowPrice() {
    NUiText* price = FindText(kPrice);
    SetCommaNumber(price, m_bCash ? kManyDrawsCashPrice : kManyDrawsGoldPrice);
    SetFrame(Find(kCurrency), m_bCash ? kCashFrame : kGoldFrame);

    NUiText* draws = FindText(kDrawCount);
    SetTextTable(draws, kTimes, kManyDraws);
    // Needs the price text already set, since the draw count follows its width: a price at x 100
    // that is 60 wide puts the count at 165.
    SetPositionX(draws, GetPosition(price).x + GetTextSize(price).width + kPriceGap);
}

void NUiGamePopUpGotchaResult::AddCell(const WidgetScope& widgets) {
    // The size before the new cell is added is that cell's index, which also picks its result. The
    // handlers carry this index and not the cell's address, because the vector may move its cells
    // as it grows.
    const int index = SizeOf(m_vecCell);
    const NLobby::stGotchaResult& result = *g_pNLobby->GetGotchaResult(index);
    stUiGotchaResult& cell = m_vecCell.emplace_back();

    cell.m_Ani.Play(widgets.Find(kChest), m_bCash ? "ui_shop_get_crystal01.nani" : "ui_shop_get_gold01.nani",
                    kClosedMotion, {.onTrigger = {this, &NUiGamePopUpGotchaResult::OnAniTrigger}});
    PlayAnimation(widgets.Find(kGlow), "lobby_shop.nani", kGlowMotion);

    cell.m_Reward.Bind(widgets, kRewardTags);
    NUiHelper::SetRewardItemInfo(cell.m_Reward, result.eType, result.nID, result.nCount, true);
    NUiHelper::SetShopTip(widgets.FindText(kTipName), widgets.FindText(kTipValue), result.eType, result.nID);
    cell.m_UiPaneTip = widgets.Find(kTip);
    Hide({cell.m_Reward.m_UiPane, cell.m_UiPaneTip});

    cell.m_UiBtnTip = widgets.BindTap(kTipButton, &NUiGamePopUpGotchaResult::OnTipBtnUp, index);
    // Stays off until OnLastActionEnd, so no tip can open over a reward that is still hidden.
    SetTouchEnabled(cell.m_UiBtnTip, false);
}

// Moves m_nNextCell on before the chest plays, so the cell being opened is m_nNextCell - 1. Past
// the last cell it does nothing, which ends the chain.
void NUiGamePopUpGotchaResult::PlayManyItemOpen() {
    stUiGotchaResult* cell = AtOrNull(m_vecCell, m_nNextCell++);
    if (!cell) return;
    if (cell->m_Ani) {
        cell->m_Ani.Play(kOpenMotion);
        return;
    }
    // Without a chest nothing would send its events.
    OnAniTrigger(kShowReward);
    OnAniTrigger(kOpenNext);
}

// The event does not say which chest sent it, so a chest has to send kShowReward before kOpenNext.
// While cell 0 opens, m_nNextCell is 1 and the reward shown is 0; after kOpenNext it is 2, and the
// same event would show cell 1.
void NUiGamePopUpGotchaResult::OnAniTrigger(int event) {
    if (event == kShowReward) PlayItemShowAction(m_nNextCell - 1);
    if (event == kOpenNext) PlayManyItemOpen();
}

void NUiGamePopUpGotchaResult::PlayItemShowAction(int cell) {
    const stUiGotchaResult* ui = AtOrNull(m_vecCell, cell);
    if (!ui) return;
    if (ui->m_Reward.m_UiPane) {
        NUiHelper::PlayItemShowAction(ui->m_Reward.m_UiPane, [this, cell] { OnLastActionEnd(cell); });
    } else {
        // A cell without a reward pane has no action to wait for, yet must still end its turn, or
        // a last cell like that would leave the reveal unfinished.
        OnLastActionEnd(cell);
    }
}

void NUiGamePopUpGotchaResult::OnLastActionEnd(int cell) {
    SetTouchEnabled(m_vecCell[cell].m_UiBtnTip, true);
    // The chests start in order, so the end of the last cell stands for the whole board: with ten
    // cells, that is cell 9.
    if (cell == SizeOf(m_vecCell) - 1) FinishReveal();
}

void NUiGamePopUpGotchaResult::FinishReveal() {
    // Lowered before the early return below, so the board can be closed even when there is no
    // gacha screen.
    m_Busy.Lower();
    g_pNChatInfo->CheckGotchaResult();

    NUiGameGotcha* gacha = screens::Switchboard().getUiGameGotcha();
    if (!gacha) return;
    // The gift takes precedence, so at most one of the two messages is shown.
    if (gacha->TakeGift()) {
        ShowMessage(kGiftInMail);
    } else if (gacha->GetSoulStoneGain() > 0) {
        ShowMessage(GameText(kSoulStonesGained, gacha->GetSoulStoneGain()));
    }
}

void NUiGamePopUpGotchaResult::OnTipBtnUp(int cell) {
    // Keeps at most one tip open. With tip 1 open, a tap on cell 3 closes 1 and opens 3; another
    // tap on cell 3 makes m_nOpenTip kNoTip and just closes it.
    const int before = std::exchange(m_nOpenTip, cell == m_nOpenTip ? kNoTip : cell);
    if (before != kNoTip) CloseTip(m_vecCell[before].m_UiPaneTip);
    if (m_nOpenTip != kNoTip) OpenTip(m_vecCell[m_nOpenTip].m_UiPaneTip);
}

void NUiGamePopUpGotchaResult::OnAgainUp() {
    // Set before Close, because OnCompleteClose reads it to tell this button from the done button.
    m_bAgain = true;
    Close();
}

void NUiGamePopUpGotchaResult::SetUiVisible(bool show, engine::Node* parent) {
    NUiGameGotcha* gacha = screens::Switchboard().getUiGameGotcha();
    // The gacha screen is told of the closing before the base class hides the popup.
    if (!show && gacha) gacha->UpdateResultClose();
    NUiGamePopUpBase::SetUiVisible(show, parent);
}

// Only now, so that the reply opens a new board.
void NUiGamePopUpGotchaResult::OnCompleteClose() {
    if (m_bAgain) DrawAgain();
    NUiGamePopUpBase::OnCompleteClose();
}

// Repeats the draw in the currency of this board. A balance equal to the price is enough; a
// smaller one sends no request and brings up the matching notice instead.
void NUiGamePopUpGotchaResult::DrawAgain() const {
    if (m_bCash && g_pNMyInfo->m_nCash < kManyDrawsCashPrice) {
        ShowNotEnoughCash(eLOBBY_UI_TYPE::Gotcha);
    } else if (m_bCash) {
        g_Http->SendGotChaCashReq(kManyDraws);
    } else if (g_pNMyInfo->m_nMoney < kManyDrawsGoldPrice) {
        ShowNotEnoughGold(eLOBBY_UI_TYPE::Gotcha);
    } else {
        g_Http->SendGotChaGoldReq(kManyDraws);
    }
}
