/*
 * Answers questions about heroes, items and parties with constants, whatever the arguments. Every
 * "able" test says no, so a caller that filters heroes by them ends up with none.
 */
#include "core/NHelper.h"

#include "state/records/HeroRecords.h"

int NHelper::GetCharMaxPieceCount(int) {
    return 1;
}
// No kind of item maps to a slot, so callers have to handle EquipSlot::None.
EquipSlot NHelper::GetItemTypeToEquipSlot(ItemKind) {
    return EquipSlot::None;
}
int NHelper::GetMaxPartyCount() {
    return kPartySize;
}
bool NHelper::GetAbleBattleHero(HeroCondition, int, int) {
    return false;
}
bool NHelper::GetAbleHellGateHero(int, int) {
    return false;
}
bool NHelper::GetAbleDayPvPHero(int) {
    return false;
}
bool NHelper::GetSingleAbleHero(int) {
    return false;
}
