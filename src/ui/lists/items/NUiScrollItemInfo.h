// The grid of items, six to a row: the bag on the inventory, the catalogue in the codex.
#pragma once

#include "data/ItemKind.h"
#include "ui/lists/NUiScrollBase.h"

class NUiScrollItemInfo : public NUiScrollBase {
public:
    enum class ListType { None = -1, Inventory = 0, Codex = 1 };

    explicit NUiScrollItemInfo(ListType type) : m_eListType(type) {}

    int GetMaxUiItemCount() const override;

    // The kind shown; `ItemKind::Any` for all.
    ItemKind m_eItemKind = ItemKind::Any;

private:
    ListType m_eListType;
};
