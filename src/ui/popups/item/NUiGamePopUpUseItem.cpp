/*
 * Lets the player pick a potion in a list and put it into a quick slot. The pick is not kept here
 * but in the lobby's selected serial, which showing the popup first makes sure is a battle potion
 * or 0. `UpdateSlot` then turns the pick into words and arrows, and tapping an arrow sends the
 * slot and the serial to the server.
 */
#include "ui/popups/item/NUiGamePopUpUseItem.h"

#include "core/NHelper.h"
#include "core/NLobby.h"
#include "data/GameText.h"
#include "data/ItemTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/lists/items/NUiScrollUseItemInfo.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kCloseButton = 3,
    kPotionView = 6,
    kItemName = 51,
    kOptionButton = 52,
    kHint = 54,
    kStatName = 56,
    kStatValue = 57,
    kFirstQuickSlot = 59,
    kFirstEquipSelect = 69,
};

enum Text { kChoosePotion = 1839 };

constexpr float kStatGap = 10;
constexpr float kStatLineWidth = 240;

// A potion that the quick slots take: one that heals or refreshes in battle.
bool IsBattlePotion(const TblItem* row) {
    // A null row is simply no potion, so callers can pass the result of `RowOf` unchecked.
    if (!row || row->kind != ItemKind::Consumable) return false;
    switch (row->statType) {
        case StatType::MaxHp:
        case StatType::MaxSp:
        case StatType::PartyHpPercent:
        case StatType::PartySpPercent: return true;
        default: return false;
    }
}

// A consumable with a stat of its own to tell, which leaves out the experience potions and the bonus charms.
bool HasStatToTell(const TblItem* row) {
    if (!row || row->kind != ItemKind::Consumable) return false;
    return row->statType != StatType::ExpPotion && row->statType != StatType::GoldBonus &&
           row->statType != StatType::ExpBonus;
}

// Null stands both for a missing item and for an item that the chart lacks.
const TblItem* RowOf(const stItemInfo* item) {
    return item ? g_pNTblItem->GetRecord(item->nID) : nullptr;
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// `NUiScrollUseItemInfo`, while this file has its full type for the retained member.
NUiGamePopUpUseItem::NUiGamePopUpUseItem() = default;
NUiGamePopUpUseItem::~NUiGamePopUpUseItem() = default;

void NUiGamePopUpUseItem::CustomizeByType() {
    m_UiScrollItem = CreateList<NUiScrollUseItemInfo>(*this, kPotionView);
    m_UiTextItemName = FindText(kItemName);
    m_UiTextItemInfo = FindText(kStatName);
    m_UiTextItemValse = FindText(kStatValue);
    m_PotionSlots.Bind(*this, {.firstSlot = kFirstQuickSlot, .firstSelect = kFirstEquipSelect},
                       &NUiGamePopUpUseItem::OnEquipSelectUp);
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
    BindTap(kOptionButton, &NUiGamePopUpUseItem::OnOptionUp);
    SetTextTable(FindText(kHint), kChoosePotion);
}

NUiScrollUseItemInfo* NUiGamePopUpUseItem::getUiScrollItem() const {
    return m_UiScrollItem;
}

void NUiGamePopUpUseItem::SetUiVisible(bool show, engine::Node* parent) {
    NUiGamePopUpBase::SetUiVisible(show, parent);
    // Hiding the popup also takes the arrows away, and the selection is left as it is.
    if (!show) return SetVisibleEquipSelectUi(false);
    // The selection is shared with other screens and may be any item. A battle potion is kept;
    // anything else, such as a piece of equipment, gives way to the first potion of the quick-slot
    // listing, or to 0 when there is none.
    if (!IsBattlePotion(RowOf(g_pNMyInfo->GetItemInfoSID(g_pNLobby->GetSelectItemSID())))) {
        const stItemInfo* first =
            g_pNMyInfo->GetItemInfoIdxWithType(0, ItemKind::Consumable, ItemListMode::QuickPotion);
        g_pNLobby->SetSelectItemSID(first ? first->nSID : 0);
    }
    // The selection has to be settled before these two calls, since `UpdateSlot` reads it.
    UpdateList();
    UpdateSlot();
}

void NUiGamePopUpUseItem::UpdateList() {
    // The list exists only once `CustomizeByType` has made it, so an earlier call does nothing.
    if (m_UiScrollItem) m_UiScrollItem->UpdateList();
}

void NUiGamePopUpUseItem::ReUpdateList() {
    if (m_UiScrollItem) m_UiScrollItem->ReUpdateList();
}

void NUiGamePopUpUseItem::UpdateSlot() {
    const stItemInfo* picked = g_pNMyInfo->GetItemInfoSID(g_pNLobby->GetSelectItemSID());
    const TblItem* row = RowOf(picked);
    // True only with a chart row, which in turn needs an item, so `row` and `picked` can be used
    // below without further checks.
    const bool tells = HasStatToTell(row);
    if (tells) {
        SetText(m_UiTextItemName, ItemName(row->itemId));
        SetText(m_UiTextItemInfo, NHelper::GetStatusName(row->statType));
        SetText(m_UiTextItemValse, NHelper::GetStatusEnValeString(row->statType, row->itemId, picked->nPlus, true));
        if (m_UiTextItemInfo && m_UiTextItemValse) {
            const float nameWidth = GetTextSize(m_UiTextItemInfo).width;
            // The value follows the stat's name on the same line. With a name 80 wide it starts 80
            // + 10 = 90 to the right of the name's position and gets the remaining 240 - 90 = 150
            // as its width.
            SetPositionX(m_UiTextItemValse, m_UiTextItemInfo->getPositionX() + nameWidth + kStatGap);
            SetWidth(m_UiTextItemValse, kStatLineWidth - (nameWidth + kStatGap));
        }
    }
    // The arrows appear only for a potion with a stat to tell, while the contents of the two slots
    // are filled in either case.
    SetVisibleEquipSelectUi(tells);
    m_PotionSlots.Fill();
}

void NUiGamePopUpUseItem::SetVisibleEquipSelectUi(bool show) {
    m_PotionSlots.ShowSelects(show);
}

void NUiGamePopUpUseItem::OnEquipSelectUp(int slot) {
    // The arrows go before the request is sent, so a second tap cannot send the same choice again.
    SetVisibleEquipSelectUi(false);
    g_Http->SendSetPotionReq(slot, g_pNLobby->GetSelectItemSID());
}

void NUiGamePopUpUseItem::OnOptionUp() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Option);
}
