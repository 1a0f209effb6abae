#include "ui/popups/item/NUiGamePopUpItemSum.h"

#include "state/NMyInfo.h"
#include "ui/popups/item/ItemPicture.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kTitle = 10, kCancelButton = 11, kCancelCaption = 13, kDoneButton = 14, kDoneCaption = 16, kInfo = 17 };
enum Text { kCancel = 14, kMerge = 215, kCostOfMaterials = 214, kAskMerge = 257 };

constexpr int kGoldPerMaterial = 153;

}  // namespace

void NUiGamePopUpItemSum::CustomizeByType() {
    SetCaptions({{kTitle, kMerge}, {kDoneCaption, kMerge}, {18, kCostOfMaterials}, {kCancelCaption, kCancel}});
    const int count = ChosenMaterialCount();
    SetTextTable(FindText(kInfo), kAskMerge, std::to_string(count + 1));
    BindTap(kCancelButton, &NUiGamePopUpItemSum::Close);
    BindTap(kDoneButton, &NUiGamePopUpItemSum::Close);
    SetCommaNumber(FindText(20), count * kGoldPerMaterial);
    ShowItemPicture(*this, {.icon = 26, .levelBackground = 30, .level = 31, .grade = 29},
                    g_pNMyInfo->GetItemSelectInfo());
    ShowItemPicture(*this, {.icon = 34, .levelBackground = 38, .level = 39, .grade = 37}, ChosenMaterial(0));
}
