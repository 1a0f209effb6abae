#include "ui/screens/inventory/NUiGameInven.h"

bool NUiGameInven::IsEquipMode() const {
    return false;
}
EquipSlot NUiGameInven::GetSelectEquipItemIdx() const {
    return EquipSlot::None;
}
void NUiGameInven::RefreshHero() {}
void NUiGameInven::RefreshItem() {}
void NUiGameInven::UpdateStatusInfo(bool) {}
void NUiGameInven::UpdateSkillInfo() {}
void NUiGameInven::UpdateItemInfo() {}
void NUiGameInven::UpdateItemSlotCount() {}
void NUiGameInven::UpdateNewEquipItemSlot(EquipSlot) {}
void NUiGameInven::OnClearEquipItem() {}
NUiPane* NUiGameInven::getUiPaneLeftHeroLayout() const {
    return nullptr;
}
