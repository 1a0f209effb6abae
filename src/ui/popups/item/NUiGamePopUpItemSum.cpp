/*
 * Fills a merge confirmation from the item selected in the list and the first chosen material,
 * with a cost that grows by a fixed amount per material.
 */
#include "ui/popups/item/NUiGamePopUpItemSum.h"

#include "state/NMyInfo.h"
#include "ui/popups/item/ItemPopUpWidgets.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Text { kMerge = 215, kCostOfMaterials = 214, kAskMerge = 257 };

constexpr int kGoldPerMaterial = 153;

}  // namespace

void NUiGamePopUpItemSum::CustomizeByType() {
    SetItemPopUpCaptions(*this, kMerge, kMerge, kCostOfMaterials);
    const int count = ChosenMaterialCount();
    // The selected item is merged along with its materials, so it adds one to the number in the
    // question but nothing to the cost. One material reads as 2 items for 153 gold, three as 4
    // items for 459.
    SetTextTable(FindText(kItemPopUpInfo), kAskMerge, std::to_string(count + 1));
    BindTap(kItemPopUpCancel, &NUiGamePopUpItemSum::Close);
    BindTap(kItemPopUpDone, &NUiGamePopUpItemSum::Close);
    SetCommaNumber(FindText(kItemPopUpCost), count * kGoldPerMaterial);
    ShowItemPicture(*this, {.icon = 26, .levelBackground = 30, .level = 31, .grade = 29},
                    g_pNMyInfo->GetItemSelectInfo());
    ShowItemPicture(*this, {.icon = 34, .levelBackground = 38, .level = 39, .grade = 37}, ChosenMaterial(0));
}
