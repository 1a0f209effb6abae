/*
 * Shows the target beside its one material, checks the gold and sends the over-enhance request for
 * the worn or the listed item. After a success `PlayOverAni` runs the effect, and its end calls
 * `OnAniEnd`, which refreshes the inventory, swaps this popup for the result card and handles an
 * item that has reached the highest step. The price is not stored: filling and confirming each
 * read it from the target's chart row.
 */
#include "ui/popups/item/NUiGamePopUpItemOverEn.h"

#include "core/NLobby.h"
#include "core/ToInt.h"
#include "data/ItemTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/popups/hero/NUiGamePopUpUpgradeResult.h"
#include "ui/popups/item/ItemPopUpWidgets.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kAnimation = 41, kParticles = 42 };
enum Text { kCostCaptionText = 214, kOverEnhance = 221, kAskOverEnhance = 262 };

}  // namespace

void NUiGamePopUpItemOverEn::CustomizeByType() {
    SetItemPopUpCaptions(*this, kOverEnhance, kOverEnhance, kCostCaptionText);
    SetTextTable(FindText(kItemPopUpInfo), kAskOverEnhance, std::to_string(ChosenMaterialCount()));
    BindTap(kItemPopUpCancel, &NUiGamePopUpItemOverEn::Close);
    BindTap(kItemPopUpDone, &NUiGamePopUpItemOverEn::OnDoneUp);
    // The effect's pane stays hidden until `PlayUpgradeEffect` shows it.
    Hide(Find(kAnimation));
    const stItemInfo* target = WorkbenchTarget();
    if (!target) return;

    ShowItemPicture(*this, {.icon = 26, .levelBackground = 30, .level = 31, .grade = 29}, target);
    // Over-enhancing takes a single material, so only the first chosen one is shown. With none
    // chosen this is null, and its picture stays as the layout has it.
    const stItemInfo* material = ChosenMaterial(0);
    ShowItemPicture(*this, {.icon = 34, .levelBackground = 38, .level = 39, .grade = 37}, material);
    const TblItem* row = g_pNTblItem->GetRecord(target->nID);
    // The cost depends on the target alone, but it is written only when the material is known too;
    // otherwise the field is left untouched.
    if (row && material && g_pNTblItem->GetRecord(material->nID))
        SetCommaNumber(FindText(kItemPopUpCost), row->overEnhanceGold);
}

void NUiGamePopUpItemOverEn::OnDoneUp() {
    const NUiGameInven* inventory = InventoryScreen();
    const stItemInfo* target = WorkbenchTarget();
    const TblItem* row = target ? g_pNTblItem->GetRecord(target->nID) : nullptr;
    // Without the inventory there is no mode to choose the request by, and without a chart row
    // there is no price to check.
    if (!inventory || !row) return;
    // Having exactly the price is enough to go on.
    if (row->overEnhanceGold > g_pNMyInfo->m_nMoney) {
        ShowNotEnoughGold(eLOBBY_UI_TYPE::Inven);
        if (g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::AskGoShop)) Close();
        return;
    }
    // The popup waits for the reply, which plays the success or closes it.
    if (inventory->IsEquipMode() && g_pNLobby->GetSelectEquipItemSlot() >= 0) {
        // The request carries no arguments here, so the selection in the lobby must still be the
        // one that was shown when the player confirms.
        g_Http->SendOverEnhanceItemEquipReq();
    } else if (!inventory->IsEquipMode() && g_pNLobby->GetSelectItemSID() >= 0) {
        g_Http->SendOverEnhanceItemInvenReq();
    }
}

void NUiGamePopUpItemOverEn::PlayOverAni() {
    PlayUpgradeEffect(*this, kAnimation, kParticles, m_EffectHold, m_AniSuccess,
                      {this, &NUiGamePopUpItemOverEn::OnAniEnd});
}

void NUiGamePopUpItemOverEn::OnAniEnd() {
    // This answers the Raise in `PlayUpgradeEffect` and has to happen on every path, so it comes
    // before the check for the inventory.
    m_EffectHold.Lower();
    NUiGameInven* inventory = InventoryScreen();
    if (inventory) {
        // The inventory is brought up to date before the card opens, so that the screen behind the
        // card already shows the raised item.
        inventory->RefreshItem();
        inventory->UpdateStatusInfo(false);
        inventory->UpdateSum_OverEnhanceInfo(false);
        inventory->UpdateItemInfo_OverEnhance();
    }
    Close();
    auto* card = g_pNPopUpMgr->AddPopUp<NUiGamePopUpUpgradeResult>();
    if (card && inventory) {
        card->SetType(NUiGamePopUpUpgradeResult::eUPGRADE_RESULT_TYPE::ItemOverEnhance, WorkbenchTarget());
    }
    // The target is looked up afresh, because its `nPlus` after the raise decides the next step.
    const stItemInfo* target = WorkbenchTarget();
    // Only an inventory still in its over-enhance state, with the item at the highest step, gets
    // this call; below that step the state is left alone. It comes after `SetType`, so the card
    // has been given its item before the inventory changes state.
    if (inventory && inventory->GetSubState() == NUiGameInven::eSUB_STATE::OverEn && target &&
        target->nPlus >= kHighestOverEnhance) {
        inventory->OnSellOrCancellUp();
    }
}
