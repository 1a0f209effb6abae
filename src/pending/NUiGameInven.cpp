/*
 * Reports an inventory screen with equip mode off, no slot selected and no panes or item list. The
 * refresh and animation calls change none of this, so they can come in any order.
 */
#include "ui/screens/inventory/NUiGameInven.h"

bool NUiGameInven::IsEquipMode() const {
    return false;
}
// None is a real answer that callers must handle before using the result as a slot index.
EquipSlot NUiGameInven::GetSelectEquipItemIdx() const {
    return EquipSlot::None;
}
void NUiGameInven::RefreshHero() {}
void NUiGameInven::RefreshItem() {}
void NUiGameInven::UpdateStatusInfo(bool) {}
void NUiGameInven::UpdateSkillInfo() {}
void NUiGameInven::UpdateItemInfo() {}
void NUiGameInven::UpdateItemSlotCount() {}
// The slot is ignored, so EquipSlot::None can be passed straight from GetSelectEquipItemIdx.
void NUiGameInven::UpdateNewEquipItemSlot(EquipSlot) {}
void NUiGameInven::OnClearEquipItem() {}
// Null, like the status wing and item list getters further down; check before attaching a child or
// reading a position.
NUiPane* NUiGameInven::getUiPaneLeftHeroLayout() const {
    return nullptr;
}
bool NUiGameInven::Init(engine::Node*) {
    return false;
}
void NUiGameInven::Update(float) {}
void NUiGameInven::OnSellOrCancellUp() {}
void NUiGameInven::UpdateStatus() {}
void NUiGameInven::UpdateLeftItemInfo() {}
NUiScrollBase* NUiGameInven::getUiScrollItem() const {
    return nullptr;
}
NUiPane* NUiGameInven::getUiPaneStatusWing() const {
    return nullptr;
}
void NUiGameInven::UpdateBattlePower() {}
void NUiGameInven::UpdateCharNew() {}
void NUiGameInven::UpdateSkillNew() {}
void NUiGameInven::UpdateItemUseSlot() {}
void NUiGameInven::PlaySkillUp(int) {}
void NUiGameInven::PlaySkillAttrUp(int) {}
void NUiGameInven::PlayHeroGradeUp(int) {}
void NUiGameInven::PlayItemEnhanceAni(bool) {}
