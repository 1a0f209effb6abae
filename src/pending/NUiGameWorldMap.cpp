/*
 * Holds method bodies that do nothing: the void methods return at once and leave their arguments
 * unread. The two methods with a result give a constant false, so GetCityInfoVisible stays false
 * even after SetCityInfoVisible(true, 1), and Init gives false for whatever node it gets.
 */
#include "ui/lobby/NUiGameWorldMap.h"

bool NUiGameWorldMap::GetCityInfoVisible() const {
    return false;
}
void NUiGameWorldMap::UpdateSpecailCityTime() {}
void NUiGameWorldMap::UpdateCityItem(int) {}
void NUiGameWorldMap::UpdateCityEventIcon(int) {}
void NUiGameWorldMap::UpdateCityIcon(int, bool) {}
void NUiGameWorldMap::UpdateMyCityCount() {}
void NUiGameWorldMap::UpdateTaxAllBtn() {}
void NUiGameWorldMap::PlayTaxGet(int, int) {}
void NUiGameWorldMap::SetCityInfoVisible(bool, int) {}
void NUiGameWorldMap::UpdateMyCityInfo(int) {}
void NUiGameWorldMap::UpdateEnemyCityInfoByServer(const stCharInfo*, int) {}
void NUiGameWorldMap::UpdateWorldMapPieceCountMapID(int, int) {}
void NUiGameWorldMap::UpdateSweepCount() {}
void NUiGameWorldMap::PlayInvadeSearch(bool) {}
bool NUiGameWorldMap::Init(engine::Node*) {
    return false;
}
void NUiGameWorldMap::UpdateShieldTime() {}
void NUiGameWorldMap::UpdateBottomInfo() {}
void NUiGameWorldMap::UpdateCityItem(const std::vector<stCityInfo>*) {}
void NUiGameWorldMap::OffInvadeSearch() {}
void NUiGameWorldMap::SetEventInfo() {}
