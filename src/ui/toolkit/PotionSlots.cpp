/*
 * Looks up the widgets of the potion slots and their arrow buttons by tags computed from the slot
 * index, then draws on them. BindSlot stores what it finds in two arrays with the same index, and
 * the other methods work on those arrays, so binding comes first. Fill reads the player's slots
 * from g_pNMyInfo on each call and remembers nothing, so it has to run again after a slot changes.
 */
#include "ui/toolkit/PotionSlots.h"

#include "core/Containers.h"
#include "engine/actions/Actions.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

// From a slot's button, and from an arrow's button.
enum SlotTag { kSlotButton = 0, kSlotCaption = 2, kSlotImage = 3, kSlotCount = 4 };
enum SelectTag { kSelectButton = 0, kSelectArrow = 2 };

constexpr int kSlotTagStep = 5;
constexpr int kSelectTagStep = 3;
constexpr int kSlotCaptions[kPotionSlotCount] = {43, 44};
constexpr float kArrowBob = 10;
constexpr float kArrowBobSeconds = 0.25f;

}  // namespace

void PotionSlots::BindSlot(const WidgetScope& scope, const Tags& tags, int slot) {
    // With a first tag of 20, slot 1 has its button at 25, its icon at 28 and its count at 29.
    const WidgetScope widgets = scope.Shifted(tags.firstSlot + slot * kSlotTagStep);
    m_Slots[slot] = {widgets.FindButton(kSlotButton), widgets.Find(kSlotImage), widgets.FindText(kSlotCount),
                     widgets.FindText(kSlotCaption)};
    SetTextTable(m_Slots[slot].m_UiTextBg, kSlotCaptions[slot]);

    const WidgetScope select = scope.Shifted(tags.firstSelect + slot * kSelectTagStep);
    m_Selects[slot] = {select.FindButton(kSelectButton), select.Find(kSelectArrow)};
    // Both are hidden together because ShowSelects takes the button's visibility as the state of
    // the pair.
    Hide({m_Selects[slot].m_UiBtn.get(), m_Selects[slot].m_UiPaneArrow.get()});
}

void PotionSlots::Fill() const {
    for (int slot = 0; slot < kPotionSlotCount; ++slot) {
        const stItemInfo* potion = g_pNMyInfo->GetItemSlotInfo(slot);
        const int count = potion ? potion->nCount : 0;
        const stUiInvenUseSlot& view = m_Slots[slot];
        // A slot without a record is passed on as item 0.
        NUiHelper::SetEquipItemImg(view.m_UiPaneIcon, potion ? potion->nID : 0, view.m_UiTextBg, true);
        Show(view.m_UiTextCount, count > 0);
        if (count > 0) SetCommaNumber(view.m_UiTextCount, count);
    }
}

void PotionSlots::ShowSelects(bool show) const {
    using namespace engine::act;
    // Each row on its own, so that a row without its button leaves the other to change.
    for (const stUiEquipSelect& select : m_Selects) {
        // A call that changes nothing stops here, so an arrow that already bobs is not started
        // afresh.
        if (!select.m_UiBtn || IsVisible(select.m_UiBtn) == show) continue;
        Show({select.m_UiBtn.get(), select.m_UiPaneArrow.get()}, show);
        if (!select.m_UiPaneArrow) continue;
        select.m_UiPaneArrow->stopAllActions();
        if (!show) continue;
        // The height comes from the button, since an arrow stopped in mid-bob may stand anywhere
        // on its path. With the button at 100 it starts at 90, rises to 100 and returns, and the
        // two equal moves keep it from drifting.
        SetPositionY(select.m_UiPaneArrow, GetPosition(select.m_UiBtn).y - kArrowBob);
        select.m_UiPaneArrow->runAction(RepeatForever(
            Sequence(MoveBy(kArrowBobSeconds, {0, kArrowBob}), MoveBy(kArrowBobSeconds, {0, -kArrowBob}))));
    }
}

NUiButton* PotionSlots::GetSelectButton(int slot) const {
    const stUiEquipSelect* select = AtOrNull(m_Selects, slot);
    return select ? select->m_UiBtn.get() : nullptr;
}
