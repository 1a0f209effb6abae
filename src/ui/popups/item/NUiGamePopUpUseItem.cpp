#include "ui/popups/item/NUiGamePopUpUseItem.h"

#include "core/NHelper.h"
#include "core/NLobby.h"
#include "data/GameText.h"
#include "data/ItemTables.h"
#include "engine/actions/Actions.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/lists/items/NUiScrollUseItemInfo.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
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

// From a quick slot's button, and from an arrow's button.
enum QuickSlotTag { kSlotButton = 0, kSlotCaption = 2, kSlotImage = 3, kSlotCount = 4 };
enum EquipSelectTag { kSelectButton = 0, kSelectArrow = 2 };

enum Text { kChoosePotion = 1839 };

constexpr int kQuickSlotTagStep = 5;
constexpr int kEquipSelectTagStep = 3;
constexpr int kQuickSlotCaptions[kPotionSlotCount] = {43, 44};
constexpr float kStatGap = 10;
constexpr float kStatLineWidth = 240;
constexpr float kArrowBob = 10;
constexpr float kArrowBobSeconds = 0.25f;

// A potion that the quick slots take: one that heals or refreshes in battle.
bool IsBattlePotion(const TblItem* row) {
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

const TblItem* RowOf(const stItemInfo* item) {
    return item ? g_pNTblItem->GetRecord(item->nID) : nullptr;
}

}  // namespace

NUiGamePopUpUseItem::NUiGamePopUpUseItem() = default;
NUiGamePopUpUseItem::~NUiGamePopUpUseItem() = default;

void NUiGamePopUpUseItem::CustomizeByType() {
    m_UiScrollItem = CreateList<NUiScrollUseItemInfo>(*this, kPotionView);
    m_UiTextItemName = FindText(kItemName);
    m_UiTextItemInfo = FindText(kStatName);
    m_UiTextItemValse = FindText(kStatValue);
    for (int slot = 0; slot < kPotionSlotCount; ++slot) {
        const WidgetScope select = Shifted(kFirstEquipSelect + slot * kEquipSelectTagStep);
        m_EquipSelects[slot] = {select.FindButton(kSelectButton), select.Find(kSelectArrow)};
        Hide(m_EquipSelects[slot].m_UiBtn);
        select.BindTap(m_EquipSelects[slot].m_UiBtn, &NUiGamePopUpUseItem::OnEquipSelectUp, slot);

        const WidgetScope quick = Shifted(kFirstQuickSlot + slot * kQuickSlotTagStep);
        m_UseSlots[slot] = {quick.FindButton(kSlotButton), quick.Find(kSlotImage), quick.FindText(kSlotCount),
                            quick.FindText(kSlotCaption)};
        SetTextTable(m_UseSlots[slot].m_UiTextBg, kQuickSlotCaptions[slot]);
    }
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
    BindTap(kOptionButton, &NUiGamePopUpUseItem::OnOptionUp);
    SetTextTable(FindText(kHint), kChoosePotion);
}

NUiScrollUseItemInfo* NUiGamePopUpUseItem::getUiScrollItem() const {
    return m_UiScrollItem;
}

void NUiGamePopUpUseItem::SetUiVisible(bool show, engine::Node* parent) {
    NUiGamePopUpBase::SetUiVisible(show, parent);
    if (!show) return SetVisibleEquipSelectUi(false);
    if (!IsBattlePotion(RowOf(g_pNMyInfo->GetItemInfoSID(g_pNLobby->GetSelectItemSID())))) {
        const stItemInfo* first =
            g_pNMyInfo->GetItemInfoIdxWithType(0, ItemKind::Consumable, ItemListMode::QuickPotion);
        g_pNLobby->SetSelectItemSID(first ? first->nSID : 0);
    }
    UpdateList();
    UpdateSlot();
}

void NUiGamePopUpUseItem::UpdateList() {
    if (m_UiScrollItem) m_UiScrollItem->UpdateList();
}

void NUiGamePopUpUseItem::ReUpdateList() {
    if (m_UiScrollItem) m_UiScrollItem->ReUpdateList();
}

void NUiGamePopUpUseItem::UpdateSlot() {
    const stItemInfo* picked = g_pNMyInfo->GetItemInfoSID(g_pNLobby->GetSelectItemSID());
    const TblItem* row = RowOf(picked);
    const bool tells = HasStatToTell(row);
    if (tells) {
        SetText(m_UiTextItemName, ItemName(row->itemId));
        SetText(m_UiTextItemInfo, NHelper::GetStatusName(row->statType));
        SetText(m_UiTextItemValse, NHelper::GetStatusEnValeString(row->statType, row->itemId, picked->nPlus, true));
        if (m_UiTextItemInfo && m_UiTextItemValse) {
            const float nameWidth = GetTextSize(m_UiTextItemInfo).width;
            SetPositionX(m_UiTextItemValse, m_UiTextItemInfo->getPositionX() + nameWidth + kStatGap);
            SetWidth(m_UiTextItemValse, kStatLineWidth - (nameWidth + kStatGap));
        }
    }
    SetVisibleEquipSelectUi(tells);

    for (int slot = 0; slot < kPotionSlotCount; ++slot) {
        const stItemInfo* potion = g_pNMyInfo->GetItemSlotInfo(slot);
        const int count = potion ? potion->nCount : 0;
        const stUiInvenUseSlot& view = m_UseSlots[slot];
        NUiHelper::SetEquipItemImg(view.m_UiPaneIcon, potion ? potion->nID : 0, view.m_UiTextBg, true);
        Show(view.m_UiTextCount, count > 0);
        if (count > 0) SetCommaNumber(view.m_UiTextCount, count);
    }
}

void NUiGamePopUpUseItem::SetVisibleEquipSelectUi(bool show) {
    using namespace engine::act;
    for (const stUiEquipSelect& select : m_EquipSelects) {
        if (!select.m_UiBtn) continue;
        if (IsVisible(select.m_UiBtn) == show) return;
        // The arrow goes and comes with its button.
        Show({select.m_UiBtn.get(), select.m_UiPaneArrow.get()}, show);
        if (!select.m_UiPaneArrow) continue;
        select.m_UiPaneArrow->stopAllActions();
        if (!show) continue;
        SetPositionY(select.m_UiPaneArrow, GetPosition(select.m_UiBtn).y - kArrowBob);
        select.m_UiPaneArrow->runAction(RepeatForever(
            Sequence(MoveBy(kArrowBobSeconds, {0, kArrowBob}), MoveBy(kArrowBobSeconds, {0, -kArrowBob}))));
    }
}

void NUiGamePopUpUseItem::OnEquipSelectUp(int slot) {
    SetVisibleEquipSelectUi(false);
    g_Http->SendSetPotionReq(slot, g_pNLobby->GetSelectItemSID());
}

void NUiGamePopUpUseItem::OnOptionUp() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Option);
}
