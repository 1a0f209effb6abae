/*
 * Shows what is about to be sold and its total price, then sends the sale and closes without
 * waiting for the reply. Whether materials are chosen decides between two panels: the list of
 * chosen items, or the single item selected in the inventory list. Prices are worked out in 64
 * bits and cut to an int as they are added up.
 */
#include "ui/popups/item/NUiGamePopUpItemSell.h"

#include <cstdint>

#include "core/Saturate.h"
#include "data/ItemTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/popups/item/ItemPopUpWidgets.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kSinglePanel = 21, kListPanel = 30, kFirstRow = 31 };
enum Text { kOk = 13, kSellTotal = 206, kSellTitle = 312, kAskSellOne = 313, kAskSellMany = 314 };

// Row 3 starts at tag 31 + 3 * 6 = 49, so its icon, tag 2 within the row, is tag 51 of the layout.
constexpr int kRowStep = 6;
constexpr int kRowCount = 10;

// A stack's count comes from the server, so the price of the stack stops at what an int holds.
std::int64_t PriceOf(const stItemInfo* item) {
    const TblItem* row = item ? g_pNTblItem->GetRecord(item->nID) : nullptr;
    // The price is widened before it is multiplied. At 50,000 each, a stack of 100,000 comes to
    // 5,000,000,000, which an int product could not hold. An item without a chart row is worth 0.
    return row ? std::int64_t{row->sellPrice} * item->nCount : 0;
}

}  // namespace

void NUiGamePopUpItemSell::CustomizeByType() {
    SetItemPopUpCaptions(*this, kSellTitle, kOk, kSellTotal);
    BindTap(kItemPopUpCancel, &NUiGamePopUpItemSell::Close);
    BindTap(kItemPopUpDone, &NUiGamePopUpItemSell::OnDoneUp);

    const int count = ChosenMaterialCount();
    // Exactly one of the two panels is visible: the single one for a count of 0, the list for
    // anything above.
    Show(Find(kSinglePanel), count == 0);
    Show(Find(kListPanel), count > 0);
    int total = 0;
    if (count > 0) {
        for (int index = 0; index < kRowCount; ++index) {
            const stItemInfo* item = ChosenMaterial(index);
            const WidgetScope row = Shifted(kFirstRow + index * kRowStep);
            Show(row.Find(0), item != nullptr);
            if (!item) continue;
            ShowItemPicture(row, {.icon = 2, .grade = 5}, item);
            // The 64-bit price widens the sum, and the result is cut back at each row, so the
            // running total stays at the int limit instead of wrapping round.
            total = SaturatedInt(total + PriceOf(item));
        }
        SetTextTable(FindText(kItemPopUpInfo), kAskSellMany, std::to_string(count));
    } else {
        const stItemInfo* item = g_pNMyInfo->GetItemSelectInfo();
        // With nothing sellable selected, the question and the total are left unwritten.
        if (!item || !g_pNTblItem->GetRecord(item->nID)) return;
        total = SaturatedInt(PriceOf(item));
        ShowItemPicture(*this, {.icon = 24, .levelBackground = 28, .level = 29, .grade = 27}, item);
        SetTextTable(FindText(kItemPopUpInfo), kAskSellOne);
    }
    SetCommaNumber(FindText(kItemPopUpCost), total);
}

void NUiGamePopUpItemSell::OnDoneUp() {
    // The total is for display only and is not passed along with the request.
    g_Http->SendSellItemReq();
    Close();
}
