/*
 * Sorts the main shop's products into shelves, marks offers of the rotating shops as bought, and
 * picks a rotating shop's table by kind.
 */
#include "data/ShopTables.h"

#include "data/ItemTables.h"
#include "state/records/ShopRecords.h"

NTblShop::Shelf NTblShop::ShelfOf(const TblShop& product) {
    switch (product.productType) {
        case ProductType::Money: return Shelf::Money;
        case ProductType::Cash: return Shelf::Cash;
        case ProductType::Stamina: return Shelf::Stamina;
        case ProductType::CityDefence: return Shelf::CityDefence;
        case ProductType::Item:
            // The item chart must be filled before the shelves are first asked for: a product
            // whose item is not found lands on no shelf.
            if (const TblItem* item = g_pNTblItem->GetRecord(product.itemId)) {
                return item->kind == ItemKind::Wing ? Shelf::Wing : Shelf::Item;
            }
    }
    return Shelf::None;
}

const stRowSpan& NTblShop::Products(Shelf shelf) const {
    // The span is kept until ResetCaches. Shelf::None equals the array's size, so it must not be
    // passed as an index.
    return FindRowsOnce(m_Shelves[static_cast<int>(shelf)],
                        [shelf](const TblShop& product) { return ShelfOf(product) == shelf; });
}

void RotatingShopTable::MarkBought(int offerId) {
    if (TblEventShop* offer = EditRecord(offerId)) offer->bought = true;
}

RotatingShopTable& GetRotatingShopTable(ShopKind kind) {
    switch (kind) {
        case ShopKind::PvP: return *g_pNTblPvPShop;
        case ShopKind::Guild: return *g_pNTblGuildShop;
        case ShopKind::Colloseum: return *g_pNTblColloseumShop;
        case ShopKind::SoulStone: return *g_pNTblSoutStoneShop;
        case ShopKind::Raid: return *g_pNTblRaidShop;
        default: return *g_pNTblEventShop;
    }
}
