// A single result comes out of its chest on the screen; many go to the result board.
#include "core/NLobby.h"
#include "data/GameText.h"
#include "state/NChatInfo.h"
#include "ui/popups/reward/NUiGamePopUpGotchaResult.h"
#include "ui/screens/gacha/NUiGameGotcha.h"
#include "ui/screens/shop/Purchase.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Text { kSoulStonesGained = 763 };
enum ChestMotion { kClosedMotion = 0, kOpenMotion = 1 };
enum ChestEvent { kShowReward = 1 };

void OpenResultBoard(bool cash) {
    if (auto* board = g_pNPopUpMgr->AddPopUp<NUiGamePopUpGotchaResult>()) board->SetType(cash);
}

}  // namespace

void NUiGameGotcha::UpdateResult(bool cash, int soulStoneGain) {
    m_nSoulStoneGain = soulStoneGain;
    if (g_pNLobby->GetGotchaResultCount() > 1) {
        OpenResultBoard(GetSelectMenu() == kCashMenu);
        UpdateNew();
        return;
    }
    PlayDraw(&m_Chests[cash ? kCashSingle : kGoldSingle]);
    UpdateNew();
}

// A draw sent as the screen goes, by a second finger on the way out, opens its chest after the screen has left the
// stage, where the chest stands still. It goes on when the screen comes back, without holding the touches again.
void NUiGameGotcha::onExit() {
    m_Busy.Lower();
    NUiGame::onExit();
}

void NUiGameGotcha::PlayDraw(stUiGotchaEquip* chest) {
    // A reveal that is still running keeps its chest; the new result shows in its place.
    RestoreChest();
    // A draw answered after the screen went, from the question to send it again that stays over the hub, opens its
    // chest off the stage, where it stands still until the screen comes back: there is nothing to hold the touches for.
    if (isRunning()) m_Busy.Raise();
    m_pPlaying = chest;
    m_bAwaitTrigger = true;
    if (chest->m_UiPaneAni && chest->m_UiPaneBgAni && chest->m_AniItem) {
        Hide(chest->m_UiPaneBgAni);
        chest->m_AniItem.Play(kOpenMotion);
        if (chest->m_AniItem.GetMotion() == kOpenMotion) return;
        Show(chest->m_UiPaneBgAni);
    }
    // Without its chest, or its opening, nothing would ever trigger the reveal, and input would stay locked.
    RevealResult();
}

void NUiGameGotcha::OnAniTrigger(int event) {
    if (event != kShowReward || !m_bAwaitTrigger) return;
    // Only a draw of heroes goes on to the board of many; equipment and wings show their first result here.
    const bool heroDraw = m_pPlaying == &m_Chests[kCashSingle] || m_pPlaying == &m_Chests[kGoldSingle];
    if (heroDraw && g_pNLobby->GetGotchaResultCount() > 1) {
        m_bAwaitTrigger = false;
        m_Busy.Lower();
        OpenResultBoard(GetSelectMenu() == kCashMenu);
        return;
    }
    RevealResult();
}

// An opening that ends without its trigger still shows what was won.
void NUiGameGotcha::OnAniEnd() {
    if (m_bAwaitTrigger) RevealResult();
}

void NUiGameGotcha::RevealResult() {
    m_bAwaitTrigger = false;
    const NLobby::stGotchaResult* result = g_pNLobby->GetGotchaResult(0);
    NUiPane* root = m_Reward.m_UiPane;
    if (!result || !root) {
        OnLastActionEnd();
        return;
    }
    NUiHelper::SetRewardItemInfo(m_Reward, result->eType, result->nID, result->nCount, true);
    NUiHelper::SetShopTip(m_UiTextSingleTipName, m_UiTextSingleTipVal, result->eType, result->nID);
    Hide(m_UiPaneSingleTip);

    const NUiPane* chest = m_pPlaying ? m_pPlaying->m_UiPaneAni.get() : nullptr;
    if (chest && root->getParent()) {
        root->setPosition(root->getParent()->convertToNodeSpace(chest->getWorldPosition()));
    }
    NUiHelper::PlayItemShowAction(root, [this] { OnLastActionEnd(); });
}

void NUiGameGotcha::OnLastActionEnd() {
    m_Busy.Lower();
    // Only beside a result on show: one that is missing, or was closed during its pop-in, has nothing to explain.
    if (IsVisible(m_Reward.m_UiPane)) OpenShopTip(m_UiPaneSingleTip);
    g_pNChatInfo->CheckGotchaResult();
    if (m_nSoulStoneGain > 0) ShowMessage(GameText(kSoulStonesGained, m_nSoulStoneGain));
}

void NUiGameGotcha::RestoreChest() {
    if (!m_pPlaying) return;
    m_pPlaying->m_AniItem.Play(kClosedMotion);
    Show(m_pPlaying->m_UiPaneBgAni);
    m_pPlaying = nullptr;
    m_bAwaitTrigger = false;
    m_Busy.Lower();
}

void NUiGameGotcha::CloseSingleResult() {
    m_nSoulStoneGain = 0;
    if (!IsVisible(m_Reward.m_UiPane)) return;
    Hide({m_Reward.m_UiPane, m_UiPaneSingleTip});
    RestoreChest();
}

void NUiGameGotcha::UpdateResultClose() {
    RestoreChest();
}
