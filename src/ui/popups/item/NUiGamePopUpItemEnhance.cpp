/*
 * Lists the chosen materials, adds up their gold and, if the player can pay, sends the enhance
 * request for the worn or the listed item. The sum made while filling is kept in `m_nNeedGold`,
 * and `OnDoneUp` compares it with the player's money. The popup closes right after confirming and
 * does not wait for the reply.
 */
#include "ui/popups/item/NUiGamePopUpItemEnhance.h"

#include "core/NLobby.h"
#include "data/ItemTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/popups/item/ItemPopUpWidgets.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kFirstMaterialRow = 32 };
enum Text { kEnhance = 207, kCostOfMaterials = 214, kAskEnhance = 256 };

// Each material row has its own block of six tags. Row 2 starts at 32 + 2 * 6 = 44, so its icon,
// tag 2 within the row, is tag 46 of the layout and its grade, tag 5, is 49.
constexpr int kMaterialRowStep = 6;

}  // namespace

void NUiGamePopUpItemEnhance::CustomizeByType() {
    SetItemPopUpCaptions(*this, kEnhance, kEnhance, kCostOfMaterials);
    SetTextTable(FindText(kItemPopUpInfo), kAskEnhance, std::to_string(ChosenMaterialCount()));
    BindTap(kItemPopUpCancel, &NUiGamePopUpItemEnhance::OnCancelUp);
    BindTap(kItemPopUpDone, &NUiGamePopUpItemEnhance::OnDoneUp);
    const stItemInfo* target = WorkbenchTarget();
    if (!target) return;

    ShowItemPicture(*this, {.icon = 26, .levelBackground = 30, .level = 31, .grade = 29}, target);
    // The loop below adds to this field, so a second fill would count the old sum again without
    // the reset.
    m_nNeedGold = 0;
    for (int index = 0; index < NLobby::kMaxEnhanceMaterials; ++index) {
        const stItemInfo* material = ChosenMaterial(index);
        const WidgetScope row = Shifted(kFirstMaterialRow + index * kMaterialRowStep);
        // Rows without a material are hidden, not left as the layout has them.
        Show(row.Find(0), material != nullptr);
        if (!material) continue;
        ShowItemPicture(row, {.icon = 2, .grade = 5}, material);
        // A material that the chart lacks adds nothing to the cost, though its row stays visible.
        if (const TblItem* chart = g_pNTblItem->GetRecord(material->nID)) m_nNeedGold += chart->materialGold;
    }
    SetCommaNumber(FindText(kItemPopUpCost), m_nNeedGold);
}

void NUiGamePopUpItemEnhance::OnDoneUp() {
    // Having exactly the cost is enough: with 500 gold a cost of 500 goes through and 501 does
    // not.
    if (m_nNeedGold > g_pNMyInfo->m_nMoney) {
        ShowNotEnoughGold(eLOBBY_UI_TYPE::Inven);
        // The popup gives way only if the offer to visit the shop is really open; otherwise it
        // stays.
        if (g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::AskGoShop)) Close();
        return;
    }
    const NUiGameInven* inventory = InventoryScreen();
    if (ChosenMaterialCount() > 0 && inventory) {
        // The mode decides which selection counts. Slots start at 0, so only a negative slot means
        // that none is selected.
        if (inventory->IsEquipMode() && g_pNLobby->GetSelectEquipItemSlot() >= 0) {
            g_Http->SendEnhanceItemEquipReq();
        } else if (!inventory->IsEquipMode() && g_pNLobby->GetSelectItemSID() >= 0) {
            g_Http->SendEnhanceItemInvenReq();
        }
    }
    Close();
}
