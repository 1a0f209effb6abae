/*
 * Fills the widgets that the item confirmation popups have in common, looks up the items they work
 * on and plays the shared upgrade effect. The lookups keep nothing between calls: they read the
 * lobby's selection and the player's items anew, so a result holds only for the moment of the
 * call. The effect raises the caller's hold and gives control back through the caller's callback,
 * which has to lower it.
 */
#include "ui/popups/item/ItemPopUpWidgets.h"

#include "battle/stage/NStage.h"
#include "core/BusyHold.h"
#include "core/Containers.h"
#include "core/NLobby.h"
#include "data/ItemTables.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/animation/NParticle.h"
#include "ui/toolkit/animation/UiAnimation.h"

void SetItemPopUpCaptions(const WidgetScope& scope, int titleId, int doneId, int costCaptionId) {
    constexpr int kCancel = 14;
    scope.SetCaptions({{kItemPopUpTitle, titleId},
                       {kItemPopUpDoneCaption, doneId},
                       {kItemPopUpCostCaption, costCaptionId},
                       {kItemPopUpCancelCaption, kCancel}});
}

void ShowItemPicture(const WidgetScope& scope, const ItemPictureTags& tags, const stItemInfo* item) {
    const TblItem* row = item ? g_pNTblItem->GetRecord(item->nID) : nullptr;
    if (!row) return;
    NUiHelper::SetEquipItemImg(scope.Find(tags.icon), item->nID);
    // The level widgets are touched only when a level tag is given. The material rows of the
    // enhance and sell popups pass just an icon and a grade, so they show no badge.
    if (tags.level != engine::kNoTag) {
        NUiHelper::SetEquipItemEnLevel(scope.Find(tags.levelBackground), scope.FindText(tags.level), item->nPlus);
    }
    if (tags.grade != engine::kNoTag) NUiHelper::SetGradeIcon({scope.Find(tags.grade)}, row->grade, row->gradeStep);
}

NUiGameInven* InventoryScreen() {
    return screens::LobbyInventory();
}

stItemInfo* WorkbenchTarget() {
    const NUiGameInven* inventory = InventoryScreen();
    return inventory ? inventory->GetTargetItem() : nullptr;
}

const stItemInfo* ChosenMaterial(int index) {
    const int serial = g_pNLobby->GetSelectItemSID(index);
    // A serial of 0 or below stands for an empty place and gives null without a search of the
    // items.
    return serial > 0 ? g_pNMyInfo->GetItemInfoSID(serial) : nullptr;
}

int ChosenMaterialCount() {
    return SizeOf(g_pNLobby->GetSelectItemSIDs());
}

void PlayUpgradeEffect(const WidgetScope& scope, int animationTag, int particleTag, BusyHold& hold,
                       UiAnimation& animation, const NVrCallback& onEnd) {
    constexpr int kUpgradeMotion = 2;
    g_pNStage->PlayEffectSound("FX_Upgrade");
    // The hold goes up before anything that could run `onEnd`. Without the motion the callback
    // runs inside this very call, and its Lower must find the hold already raised.
    hold.Raise();
    NUiPane* pane = scope.Find(animationTag);
    animation.Play(pane, "EF_itemlvup.nani", kUpgradeMotion, {.onEnd = onEnd});
    Show(pane);
    NUiPane* particlePane = scope.Find(particleTag);
    // When no particles come back, only their placing is skipped; the sound and the animation go
    // on.
    if (NParticle* particles = PlayParticles(particlePane, "PA_ui_itemlvup3.spar", true)) {
        particles->setPosition(particlePane->getAnchorPointInPoints());
    }
    // Without its effect the card comes at once, and input is not left locked.
    if (!animation.HasMotion(kUpgradeMotion)) onEnd.RunFun({});
}
