/*
 * Prices a craft by the target's grade and grade step, sends the request and, after a success,
 * leads on to the result card. Confirming does not close the popup, because `PlayOverAni` needs
 * its widgets for the effect. The end of the effect calls `OnAniEnd`, which lowers the hold,
 * refreshes the inventory, closes the popup and opens the card.
 */
#include "ui/popups/item/NUiGamePopUpItemCraft.h"

#include "core/NHelper.h"
#include "core/NLobby.h"
#include "data/ItemTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/popups/hero/NUiGamePopUpUpgradeResult.h"
#include "ui/popups/item/ItemPopUpWidgets.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kAnimation = 46, kParticles = 47 };
enum Text { kCraft = 1936, kCostCaptionText = 1940, kAskCraft = 1941 };

// Pairs a text widget with the currency whose needed amount it shows.
struct Material {
    int tag;
    eREWARD_TYPE type;
};
// Gold is not in this table because its amount goes to the cost field that the item popups share.
constexpr Material kMaterials[] = {{33, eREWARD_TYPE::GolemStones},
                                   {37, eREWARD_TYPE::Honor},
                                   {41, eREWARD_TYPE::SoulStones},
                                   {45, eREWARD_TYPE::PvPPoints}};

}  // namespace

void NUiGamePopUpItemCraft::CustomizeByType() {
    SetItemPopUpCaptions(*this, kCraft, kCraft, kCostCaptionText);
    SetCaptions({{kItemPopUpInfo, kAskCraft}});
    // The buttons are bound before the target is checked, so a popup without a target or a chart
    // row can still be closed.
    BindTap(kItemPopUpCancel, &NUiGamePopUpItemCraft::Close);
    BindTap(kItemPopUpDone, &NUiGamePopUpItemCraft::OnDoneUp);
    // The effect's pane stays hidden until `PlayUpgradeEffect` shows it.
    Hide(Find(kAnimation));
    const stItemInfo* target = WorkbenchTarget();
    const TblItem* row = target ? g_pNTblItem->GetRecord(target->nID) : nullptr;
    if (!row) return;

    ShowItemPicture(*this, {.icon = 24, .levelBackground = 28, .level = 29, .grade = 27}, target);
    for (const Material& material : kMaterials) {
        SetCommaNumber(FindText(material.tag), NHelper::GetNeedCraftSource(row->grade, row->gradeStep, material.type));
    }
    m_nNeedGold = NHelper::GetNeedCraftSource(row->grade, row->gradeStep, eREWARD_TYPE::Gold);
    SetCommaNumber(FindText(kItemPopUpCost), m_nNeedGold);
}

// The server refuses what cannot be paid.
void NUiGamePopUpItemCraft::OnDoneUp() {
    const NUiGameInven* inventory = InventoryScreen();
    if (!inventory) return;
    if (inventory->IsEquipMode()) {
        // A worn item is named by its hero and its place on that hero, one in the list by its own
        // serial. In list mode a serial of 0 or below means nothing is selected, and no request
        // goes out.
        g_Http->SendItemCraftEquipReq(g_pNMyInfo->m_nSelectHeroNID, inventory->GetSelectEquipItemIdx());
    } else if (g_pNLobby->GetSelectItemSID() > 0) {
        g_Http->SendItemCraftInvenReq(g_pNLobby->GetSelectItemSID());
    }
}

void NUiGamePopUpItemCraft::PlayOverAni() {
    PlayUpgradeEffect(*this, kAnimation, kParticles, m_EffectHold, m_AniSuccess,
                      {this, &NUiGamePopUpItemCraft::OnAniEnd});
}

void NUiGamePopUpItemCraft::OnAniEnd() {
    // This answers the one Raise in `PlayUpgradeEffect`. It comes before the inventory check, so
    // touches return even when the inventory screen is gone.
    m_EffectHold.Lower();
    NUiGameInven* inventory = InventoryScreen();
    if (inventory) {
        inventory->RefreshItem();
        inventory->UpdateStatusInfo(false);
        inventory->OnSellOrCancellUp();
    }
    // From here on the method uses only globals and free functions, none of this popup's members.
    Close();
    if (auto* card = g_pNPopUpMgr->AddPopUp<NUiGamePopUpUpgradeResult>()) {
        // The target is looked up again here, after the refresh, instead of being kept from when
        // the popup was filled.
        card->SetType(NUiGamePopUpUpgradeResult::eUPGRADE_RESULT_TYPE::ItemCraft, WorkbenchTarget());
    }
}
